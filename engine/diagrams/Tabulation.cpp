#include "engine/diagrams/Tabulation.h"

#include <string>

#include "engine/core/TextRoutines.h"
#include "engine/diagrams/DiagramProgress.h"
#include "engine/diagrams/GridInterpolation.h"
#include "engine/diagrams/GridView.h"
#include "engine/diagrams/PixelRounding.h"
#include "engine/diagrams/RatioText.h"

namespace veltaro {

namespace {

constexpr int kTableFontHeight = 11;
constexpr int kSummaryFontHeight = 13;
constexpr int kRatioFigures = 5;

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
  for (int i = 0; i < kTabulationSize; ++i) {
    const double y = TableRowY(i, grid.ly);
    const int rowTop = top0 + i * rowPitch;
    const std::string rowHeading = FormatThreeFigures(y);
    canvas.TextOut(left0 - 5 - canvas.TextWidth(rowHeading), rowTop, rowHeading);
    for (int j = 0; j < kTabulationSize; ++j) {
      const double x = TableColumnX(j, grid.lx);
      const int columnLeft = left0 + j * columnPitch;
      if (i == 0) {
        const int raise = staggered && j % 2 == 0 ? kTableFontHeight : 0;
        canvas.TextOut(columnLeft, top0 - headerOffset - raise, FormatThreeFigures(x));
      }
      canvas.TextOut(columnLeft, rowTop, FormatThreeFigures(InterpolateAt(grid, x, y)));
    }
    ReportDrawing(progress, RoundHalfEven(i * 100.0 / (kTabulationSize - 1)));
  }
}

void DrawSummary(Canvas& canvas, const GridStatistics& stats, int w, int h) {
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
  DrawSummary(canvas, result.Statistics, layoutWidth, layoutHeight);
  return true;
}

}  // namespace veltaro
