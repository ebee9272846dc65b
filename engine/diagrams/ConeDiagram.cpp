#include "engine/diagrams/ConeDiagram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/DecimalText.h"

namespace veltaro {

namespace {

constexpr Rgb kCone{255, 236, 150};

std::string Figure(double x) {
  return FormatPlainNumber(x, x < 10.0 ? 2 : 1);
}

}  // namespace

void DrawConeDiagram(Canvas& canvas, int left, int top, int right, int bottom,
                     const std::vector<ConeRow>& rows, const char* firstPlane,
                     const char* secondPlane, int labelFont) {
  canvas.SetFont(ArialFont(labelFont));
  canvas.SetTextBackground(TextBackground::Transparent);
  if (rows.empty()) return;
  const int coneWidth = (right - left) * 2 / 5;
  const int apexX = left + coneWidth / 2;
  // Below the title line and its descenders.
  const int apexY = top + labelFont * 3 / 2 + 4;
  const int rowGap = std::max(labelFont + 2, (bottom - apexY - 4) / static_cast<int>(rows.size()));
  double widest = 0.0;
  for (const ConeRow& r : rows)
    widest = std::max(widest, std::max(r.diameterFirst, r.diameterSecond));
  const double pixelsPerMetre = widest > 0.0 ? (coneWidth - 8) / widest : 0.0;
  const ConeRow& last = rows.back();
  const int lastY = apexY + rowGap * static_cast<int>(rows.size());
  const int halfLast = static_cast<int>(std::lround(0.5 * last.diameterFirst * pixelsPerMetre));
  const Point cone[] = {{apexX, apexY}, {apexX + halfLast, lastY}, {apexX - halfLast, lastY}};
  canvas.SetPen({kCone, 1});
  canvas.SetBrush({kCone, BrushStyle::Solid});
  canvas.Polygon(cone);
  canvas.SetPen({colours::kBlack, 1});
  canvas.SetBrush({colours::kBlack, BrushStyle::Solid});
  canvas.FillRect(apexX - 6, apexY - 4, apexX + 7, apexY);
  const int textX = left + coneWidth + 6;
  // Over the whole width: on a narrow sheet it would run past the labels' column.
  canvas.TextOut(left, top,
                 std::string("h, E under it, beam diameter ") + firstPlane + " / " + secondPlane);
  for (size_t k = 0; k < rows.size(); ++k) {
    const ConeRow& r = rows[k];
    const int y = apexY + rowGap * static_cast<int>(k + 1);
    const int half = static_cast<int>(std::lround(0.5 * r.diameterFirst * pixelsPerMetre));
    canvas.MoveTo(apexX - half, y);
    canvas.LineTo(apexX + half + 1, y);
    canvas.TextOut(textX, y - labelFont / 2,
                   Figure(r.height) + " m: " + Figure(r.centreLux) + " lx, " +
                       Figure(r.diameterFirst) + " m / " + Figure(r.diameterSecond) + " m");
  }
}

}  // namespace veltaro
