#include "engine/diagrams/Tabulation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/core/TextRoutines.h"
#include "engine/diagrams/DiagramProgress.h"
#include "engine/diagrams/GridInterpolation.h"
#include "engine/diagrams/GridView.h"
#include "engine/diagrams/PixelRounding.h"
#include "engine/diagrams/RatioText.h"
#include "engine/diagrams/SurfaceAveragesText.h"

namespace veltaro {

namespace {

constexpr int kTableFontHeight = 11;
constexpr int kSummaryFontHeight = 13;
constexpr int kRatioFigures = 5;

// The font height of each column: the table's own, or for a column whose widest value (five
// figures and more) would run into the next column's, the largest smaller one that leaves a gap.
std::array<int, kTabulationSize> ColumnFontHeights(Canvas& canvas, const GridView& grid,
                                                   int columnPitch) {
  constexpr int kGap = 3;
  constexpr int kSmallest = 6;
  std::array<int, kTabulationSize> heights;
  heights.fill(kTableFontHeight);
  for (int j = 0; j < kTabulationSize; ++j) {
    const double x = TableColumnX(j, grid.lx);
    std::array<std::string, kTabulationSize> values;
    for (int i = 0; i < kTabulationSize; ++i)
      values[static_cast<size_t>(i)] =
          FormatThreeFigures(InterpolateAt(grid, x, TableRowY(i, grid.ly)));
    const auto widest = [&canvas, &values] {
      int w = 0;
      for (const std::string& v : values) w = std::max(w, canvas.TextWidth(v));
      return w;
    };
    int height = kTableFontHeight;
    while (height > kSmallest && widest() > columnPitch - kGap)
      canvas.SetFont(ArialFont(--height, true));
    heights[static_cast<size_t>(j)] = height;
    if (height != kTableFontHeight) canvas.SetFont(ArialFont(kTableFontHeight, true));
  }
  return heights;
}

void DrawTable(Canvas& canvas, const GridView& grid, int w, int h, ProgressSink* progress) {
  canvas.SetFont(ArialFont(kTableFontHeight, true));
  canvas.SetPen({colours::kBlack, 1, PenMode::Copy});
  const int top0 = (h * 4) / 28;
  const int left0 = (w * 3) / 44;
  const int rowPitch = h / 28;
  const int columnPitch = w / 22;
  const int headerOffset = (h * 3) / 56;

  canvas.MoveTo(RoundHalfEven(w * 21.0 / 22.0), top0 - 3);
  canvas.LineTo(left0 - 3, top0 - 3);
  canvas.LineTo(left0 - 3, RoundHalfEven(h * 23.0 / 28.0));

  // Wide numbers of neighbouring columns would overlap from 10 m on, so every other heading is
  // raised by a line.
  const bool staggered = grid.lx >= 10.0;
  const std::array<int, kTabulationSize> columnFonts = ColumnFontHeights(canvas, grid, columnPitch);
  for (int i = 0; i < kTabulationSize; ++i) {
    const double y = TableRowY(i, grid.ly);
    const int rowTop = top0 + i * rowPitch;
    const std::string rowHeading = FormatThreeFigures(y);
    canvas.TextOut(left0 - 5 - canvas.TextWidth(rowHeading), rowTop, rowHeading);
    for (int j = 0; j < kTabulationSize; ++j) {
      const double x = TableColumnX(j, grid.lx);
      const int columnLeft = left0 + j * columnPitch;
      const int font = columnFonts[static_cast<size_t>(j)];
      if (font != kTableFontHeight) canvas.SetFont(ArialFont(font, true));
      if (i == 0) {
        const int raise = staggered && j % 2 == 0 ? kTableFontHeight : 0;
        canvas.TextOut(columnLeft, top0 - headerOffset - raise, FormatThreeFigures(x));
      }
      canvas.TextOut(columnLeft, rowTop, FormatThreeFigures(InterpolateAt(grid, x, y)));
      if (font != kTableFontHeight) canvas.SetFont(ArialFont(kTableFontHeight, true));
    }
    ReportDrawing(progress, RoundHalfEven(i * 100.0 / (kTabulationSize - 1)));
  }
}

void DrawSummary(Canvas& canvas, const GridStatistics& stats, const std::string& glare, int w,
                 int h, const std::optional<SurfaceIlluminances>& surfaces) {
  const int fh = kSummaryFontHeight;
  canvas.SetFont(ArialFont(fh, true));
  const int upper = h - fh * 9 / 2;
  const int lower = h - fh * 7 / 2;
  canvas.TextOut(w / 3, upper,
                 "Average: " + FormatThreeFigures(stats.Average) +
                     " lx         Maximum: " + FormatThreeFigures(stats.Max) +
                     " lx         Minimum: " + FormatThreeFigures(stats.Min) + " lx");
  if (stats.Min != 0.0f) {
    const double min = stats.Min;
    canvas.TextOut(w / 3, lower,
                   "Max / Min: " + FormatRatio(stats.Max / min, kRatioFigures) +
                       "         Ave / Min: " + FormatRatio(stats.Average / min, kRatioFigures));
  } else {
    canvas.TextOut(w / 3, lower, "Max / Min: Undefinable         Ave / Min: Undefinable");
  }
  if (surfaces) canvas.TextOut(w / 3, lower + fh, SurfaceAveragesText(*surfaces));
  if (!glare.empty()) {
    // Under the ratios (and the surfaces), moved left as far as a long line of observers needs.
    const int left = std::max(2, std::min(w / 3, w - canvas.TextWidth(glare) - 4));
    canvas.TextOut(left, lower + fh + (surfaces ? fh : 0), glare);
  }
  const std::string distance = "Distance (m)    ";
  canvas.TextOut(w - canvas.TextWidth(distance), fh / 2 - fh / 4, distance);
  canvas.TextOut(2, upper, "Distance");
  canvas.TextOut(2, lower, "m");
}

}  // namespace

bool DrawTabulation(Canvas& canvas, const CalculationResult& result, int layoutWidth,
                    int layoutHeight, ProgressSink* progress) {
  const auto grid = DrawableGrid(result);
  if (!grid || layoutWidth <= 0 || layoutHeight <= 0) return false;
  canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
  canvas.SetTextBackground(TextBackground::Opaque);
  DrawTable(canvas, *grid, layoutWidth, layoutHeight, progress);
  DrawSummary(canvas, result.Statistics, result.GlareSummary, layoutWidth, layoutHeight,
              result.Surfaces);
  return true;
}

}  // namespace veltaro
