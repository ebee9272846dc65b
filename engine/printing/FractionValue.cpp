#include "engine/printing/FractionValue.h"

#include <algorithm>

#include "engine/diagrams/GridInterpolation.h"

namespace veltaro {

double FractionValue(const GridView& grid, double fx, double fy) {
  const int nx = grid.nx;
  const int ny = grid.ny;
  const double cx = fx * (nx - 1);
  const double cy = fy * (ny - 1);
  // Fractions come from the raster and stay within 0 to 1; clamping keeps a rounding slip (or a
  // caller's mistake) inside the grid.
  const int c = std::clamp(static_cast<int>(cx), 0, nx - 1);
  const int r = std::clamp(static_cast<int>(cy), 0, ny - 1);
  return InterpolateCell(grid, r, c, cx - c, cy - r, GridCorner::LastCell);
}

}  // namespace veltaro
