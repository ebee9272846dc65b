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
  if (r >= ny - 2 && c >= nx - 2) return grid.At(ny - 1, nx - 1);
  const int c1 = c > nx - 2 ? nx - 1 : c + 1;
  const int r1 = r > ny - 2 ? ny - 1 : r + 1;
  const double a = grid.At(r, c) + (cx - c) * (grid.At(r, c1) - grid.At(r, c));
  const double b = grid.At(r1, c) + (cx - c) * (grid.At(r1, c1) - grid.At(r1, c));
  return a + (cy - r) * (b - a);
}

}  // namespace veltaro
