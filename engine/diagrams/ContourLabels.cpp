#include "engine/diagrams/ContourLabels.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/diagrams/GlyphText.h"
#include "engine/diagrams/IsoLuxLevels.h"

namespace veltaro {

void WriteContourLabels(Canvas& canvas, LabelPlacement& placement, const ContourLevels& levels,
                        const LabelPositions& positions, const ContourLabelFrame& frame) {
  canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
  canvas.SetTextBackground(TextBackground::Opaque);
  std::vector<Point> spots;
  for (int k = 0; k < kContourLevelCount; ++k) {
    if (!positions.Has(k)) continue;
    const std::string text = LevelText(levels, k);
    const int halfWidth = canvas.TextWidth(text) / 2;
    spots.clear();
    for (const Point crossing : positions.Candidates(k))
      spots.push_back({frame.origin.x + crossing.x - halfWidth,
                       frame.origin.y + crossing.y - frame.fontHeight / 2});
    const std::optional<Point> at = placement.Find(canvas, text, spots, frame.inside);
    if (!at) continue;
    placement.Take(canvas, *at, text);
    if (frame.shading)
      DrawGlyphText(canvas, k, frame.fontHeight, at->x, at->y, text);
    else
      canvas.TextOut(at->x, at->y, text);
  }
}

}  // namespace veltaro
