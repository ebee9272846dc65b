#include "engine/diagrams/Tabulation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/core/TextRoutines.h"
#include "engine/diagrams/DiagramProgress.h"
#include "engine/diagrams/GridInterpolation.h"
#include "engine/diagrams/GridView.h"
#include "engine/diagrams/LabelPlacement.h"
#include "engine/diagrams/PixelRounding.h"
#include "engine/diagrams/RatioText.h"
#include "engine/diagrams/SurfaceAveragesText.h"

namespace veltaro {

std::array<int, kTabulationSize> TabulationColumnFonts(Canvas& canvas, const GridView& grid,
                                                       double columnPitch, int fontHeight,
                                                       int smallest) {
  const Font saved = canvas.GetFont();
  std::array<int, kTabulationSize> heights;
  heights.fill(fontHeight);
  std::array<std::string, kTabulationSize> values;
  for (int j = 0; j < kTabulationSize; ++j) {
    const double x = TableColumnX(j, grid.lx);
    for (int i = 0; i < kTabulationSize; ++i)
      values[static_cast<size_t>(i)] =
          FormatThreeFigures(InterpolateAt(grid, x, TableRowY(i, grid.ly)));
    const auto fits = [&](int height) {
      canvas.SetFont(ArialFont(height, true));
      int widest = 0;
      for (const std::string& v : values) widest = std::max(widest, canvas.TextWidth(v));
      // Beside the next column's values, which start a pitch further on.
      return widest + 2 * LabelPlacement::MarginOf(canvas.TextHeight("0")) <= columnPitch;
    };
    int height = fontHeight;
    while (height > smallest && !fits(height)) --height;
    heights[static_cast<size_t>(j)] = height;
  }
  canvas.SetFont(saved);
  return heights;
}

namespace {

constexpr int kTableFontHeight = 11;
constexpr int kSummaryFontHeight = 13;
constexpr int kSmallestTableFont = 6;
constexpr int kRatioFigures = 5;

void DrawTable(Canvas& canvas, const GridView& grid, int w, int h, LabelPlacement& placement,
               ProgressSink* progress) {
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
  const std::array<int, kTabulationSize> columnFonts =
      TabulationColumnFonts(canvas, grid, columnPitch, kTableFontHeight, kSmallestTableFont);
  for (int i = 0; i < kTabulationSize; ++i) {
    const double y = TableRowY(i, grid.ly);
    const int rowTop = top0 + i * rowPitch;
    const std::string rowHeading = FormatThreeFigures(y);
    placement.Write(canvas, left0 - 5 - canvas.TextWidth(rowHeading), rowTop, rowHeading);
    for (int j = 0; j < kTabulationSize; ++j) {
      const double x = TableColumnX(j, grid.lx);
      const int columnLeft = left0 + j * columnPitch;
      const int font = columnFonts[static_cast<size_t>(j)];
      if (font != kTableFontHeight) canvas.SetFont(ArialFont(font, true));
      if (i == 0) {
        const int raise = staggered && j % 2 == 0 ? kTableFontHeight : 0;
        placement.Write(canvas, columnLeft, top0 - headerOffset - raise, FormatThreeFigures(x));
      }
      placement.Write(canvas, columnLeft, rowTop, FormatThreeFigures(InterpolateAt(grid, x, y)));
      if (font != kTableFontHeight) canvas.SetFont(ArialFont(kTableFontHeight, true));
    }
    ReportDrawing(progress, RoundHalfEven(i * 100.0 / (kTabulationSize - 1)));
  }
}

void DrawSummary(Canvas& canvas, const GridStatistics& stats, const std::string& glare, int w,
                 int h, const std::optional<SurfaceIlluminances>& surfaces,
                 LabelPlacement& placement) {
  const int fh = kSummaryFontHeight;
  canvas.SetFont(ArialFont(fh, true));
  const int upper = h - fh * 9 / 2;
  const int lower = h - fh * 7 / 2;
  placement.Write(canvas, w / 3, upper,
                  "Average: " + FormatThreeFigures(stats.Average) +
                      " lx         Maximum: " + FormatThreeFigures(stats.Max) +
                      " lx         Minimum: " + FormatThreeFigures(stats.Min) + " lx");
  if (stats.Min != 0.0f) {
    const double min = stats.Min;
    placement.Write(canvas, w / 3, lower,
                    "Max / Min: " + FormatRatio(stats.Max / min, kRatioFigures) +
                        "         Ave / Min: " + FormatRatio(stats.Average / min, kRatioFigures));
  } else {
    placement.Write(canvas, w / 3, lower, "Max / Min: Undefinable         Ave / Min: Undefinable");
  }
  if (surfaces) placement.Write(canvas, w / 3, lower + fh, SurfaceAveragesText(*surfaces));
  if (!glare.empty()) {
    // Under the ratios (and the surfaces), moved left as far as a long line of observers needs.
    const int left = std::max(2, std::min(w / 3, w - canvas.TextWidth(glare) - 4));
    placement.Write(canvas, left, lower + fh + (surfaces ? fh : 0), glare);
  }
  const std::string distance = "Distance (m)    ";
  placement.Write(canvas, w - canvas.TextWidth(distance), fh / 2 - fh / 4, distance);
  placement.Write(canvas, 2, upper, "Distance");
  placement.Write(canvas, 2, lower, "m");
}

}  // namespace

bool DrawTabulation(Canvas& canvas, const CalculationResult& result, int layoutWidth,
                    int layoutHeight, ProgressSink* progress) {
  const auto grid = DrawableGrid(result);
  if (!grid || layoutWidth <= 0 || layoutHeight <= 0) return false;
  canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
  canvas.SetTextBackground(TextBackground::Opaque);
  LabelPlacement placement({0, 0, canvas.Width(), canvas.Height()});
  DrawTable(canvas, *grid, layoutWidth, layoutHeight, placement, progress);
  DrawSummary(canvas, result.Statistics, result.GlareSummary, layoutWidth, layoutHeight,
              result.Surfaces, placement);
  return true;
}

}  // namespace veltaro
