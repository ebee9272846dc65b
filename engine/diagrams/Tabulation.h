#pragma once

#include <array>
#include "engine/core/CalculationResult.h"
#include "engine/core/Progress.h"

#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/GridView.h"

namespace veltaro {

// The table always has 20 x 20 values, taken at the centres of a 20 x 20 division of the area.
inline constexpr int kTabulationSize = 20;

// Where table column j and row i lie, in metres from grid column 0 and row 0.
inline double TableColumnX(int j, double lx) {
  return (j + 0.5) * lx * 0.05;
}
inline double TableRowY(int i, double ly) {
  return (i + 0.5) * ly * 0.05;
}

// The font height of each table column: `fontHeight`, or for a column whose widest value (five
// figures and more on screen, four on paper) would come near the next column's, the largest
// smaller one, down to `smallest`, that keeps the label placement's margin clear. Measured in
// bold Arial on the canvas; its font is left as it was.
std::array<int, kTabulationSize> TabulationColumnFonts(Canvas& canvas, const GridView& grid,
                                                       double columnPitch, int fontHeight,
                                                       int smallest);

// Draws the illuminance tabulation of the result on the canvas: the headings, the 20 x 20 values
// and the statistics. The layout is computed from layoutWidth by layoutHeight, which the result
// window takes from its outer size rather than from the canvas. Returns false, drawing nothing,
// when the result holds no drawable grid or the layout has no area.
bool DrawTabulation(Canvas& canvas, const CalculationResult& result, int layoutWidth,
                    int layoutHeight, ProgressSink* progress = nullptr);

// The same, laid out for the canvas's own size.
inline bool DrawTabulation(Canvas& canvas, const CalculationResult& result,
                           ProgressSink* progress = nullptr) {
  return DrawTabulation(canvas, result, canvas.Width(), canvas.Height(), progress);
}

}  // namespace veltaro
