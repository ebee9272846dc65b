#include "engine/printing/FractionValue.h"

#include <algorithm>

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
  // The whole last cell takes the value of the grid's last point, as printed pages always have.
  if (r >= ny - 2 && c >= nx - 2) return grid.At(ny - 1, nx - 1);
  const GridCell g = CellAt(grid, r, c);
  const double a = g.g00 + (cx - c) * (g.g01 - g.g00);
  const double b = g.g10 + (cx - c) * (g.g11 - g.g10);
  return a + (cy - r) * (b - a);
}

}  // namespace veltaro
