#include "engine/printing/PrintedTabulation.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/TextRoutines.h"
#include "engine/diagrams/GridInterpolation.h"
#include "engine/diagrams/GridView.h"
#include "engine/diagrams/LabelPlacement.h"
#include "engine/diagrams/PixelRounding.h"
#include "engine/diagrams/RatioText.h"
#include "engine/diagrams/SurfaceAveragesText.h"
#include "engine/diagrams/Tabulation.h"
#include "engine/printing/PageFrame.h"

namespace veltaro {

namespace {
constexpr int kRulePen = 4;
constexpr int kRatioFigures = 5;
}  // namespace

void PrintTabulation(Canvas& canvas, const CalculationResult& result, PrintBox box) {
  const auto grid = DrawableGrid(result);
  if (!grid || box.Width <= 0 || box.Height <= 0) return;
  LabelPlacement placement(DiagramTextBounds(canvas, box));
  const int fh = canvas.Height() / 80;
  canvas.SetFont(ArialFont(fh, true, colours::kBlack));
  canvas.SetPen({colours::kBlack, kRulePen, PenMode::Copy});
  canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
  canvas.SetTextBackground(TextBackground::Opaque);
  box.Top += 2 * fh;

  const double cp = box.Width / 21.0;
  const double rp = box.Height * 0.04;
  const int rule = box.Left + RoundHalfEven(cp) - 15;
  canvas.MoveTo(box.Left + box.Width, box.Top + RoundHalfEven(3 * rp) - 10);
  canvas.LineTo(rule, box.Top + RoundHalfEven(3 * rp) - 10);
  canvas.LineTo(rule, box.Top + RoundHalfEven(23 * rp));

  // Wide numbers of neighbouring columns would overlap from 10 m on, so the headings alternate
  // half a line up and down; a column whose values are wider than its pitch is written smaller.
  const bool staggered = grid->lx >= 10.0;
  const std::array<int, kTabulationSize> columnFonts =
      TabulationColumnFonts(canvas, *grid, cp, fh, fh / 2);
  for (int i = 0; i < kTabulationSize; ++i) {
    const double y = TableRowY(i, grid->ly);
    const int rowY = box.Top + RoundHalfEven(rp * (i + 3));
    placement.Write(canvas, box.Left, rowY, FormatThreeFigures(y));
    for (int j = 0; j < kTabulationSize; ++j) {
      const double x = TableColumnX(j, grid->lx);
      const int columnX = box.Left + RoundHalfEven(cp * (j + 1));
      if (i == 0) {
        const int shift = !staggered ? 0 : j % 2 == 1 ? -(fh / 2) : fh / 2;
        placement.Write(canvas, columnX, box.Top + RoundHalfEven(2 * rp) + shift,
                        FormatThreeFigures(x));
      }
      const int font = columnFonts[static_cast<size_t>(j)];
      if (font != fh) canvas.SetFont(ArialFont(font, true, colours::kBlack));
      placement.Write(canvas, columnX, rowY, FormatThreeFigures(InterpolateAt(*grid, x, y)));
      if (font != fh) canvas.SetFont(ArialFont(fh, true, colours::kBlack));
    }
  }

  const int sh = (fh * 13) / 11;
  canvas.SetFont(ArialFont(sh, true, colours::kBlack));
  const GridStatistics& stats = result.Statistics;
  const std::string lead = QuantityWord(result.Quantity) + ":       ";
  placement.Write(canvas, box.Left, box.Top,
                  lead + "Average = " + FormatThreeFigures(stats.Average) +
                      " lx       Maximum = " + FormatThreeFigures(stats.Max) +
                      " lx       Minimum = " + FormatThreeFigures(stats.Min) + " lx");
  const int ratioX = box.Left + canvas.TextWidth(lead);
  if (stats.Min != 0.0f) {
    const double min = stats.Min;
    placement.Write(canvas, ratioX, box.Top + sh,
                    "Max / Min: " + FormatRatio(stats.Max / min, kRatioFigures) +
                        "         Ave / Min: " + FormatRatio(stats.Average / min, kRatioFigures));
  } else {
    placement.Write(canvas, ratioX, box.Top + sh,
                    "Max / Min: Undefinable         Ave / Min: Undefinable");
  }

  // Right-aligned to `right`, but never out of the frame on the left: a text wider than the
  // table's first column starts at the frame instead.
  const auto rightAligned = [&](int right, int y, const std::string& text, int moves = 0) {
    const int x = std::max(right - canvas.TextWidth(text), placement.Bounds().left);
    return placement.WriteMoving(canvas, x, y, {0, std::max(1, sh / 8)}, moves, text);
  };
  rightAligned(box.Left + box.Width, box.Top + RoundHalfEven(rp), "Distance (m)    ");
  // The room's glare under the ratios on the indoor pages, or where a long line of observers
  // would run into the distance title, under the table.
  if (!result.GlareSummary.empty()) {
    const Point spots[] = {{box.Left, box.Top + 2 * sh},
                           {box.Left, box.Top + RoundHalfEven(24.5 * rp) + sh}};
    placement.Write(canvas, spots, result.GlareSummary);
  }
  rightAligned(rule, box.Top + RoundHalfEven(23.5 * rp), "Distance");
  // Half a table row under "Distance", which a font's full line can be more than: then lower.
  rightAligned(rule, box.Top + RoundHalfEven(24 * rp), "(m)", 8);
  // Beside the lower distance label, in the statistics' font.
  if (result.Surfaces)
    placement.Write(canvas, ratioX, box.Top + RoundHalfEven(23.5 * rp),
                    SurfaceAveragesText(*result.Surfaces));
}

}  // namespace veltaro
