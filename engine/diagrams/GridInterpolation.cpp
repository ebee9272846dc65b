#include "engine/diagrams/GridInterpolation.h"

namespace veltaro {

namespace {

// The whole part of a grid coordinate, kept inside the grid: truncation already gives 0 within
// half a spacing of the first edge, and points further out extrapolate from the first cell too
// instead of reading before the grid.
int CellIndex(double position, int count) {
  if (!(position > 0.0)) return 0;
  if (position >= count - 1) return count - 1;
  return static_cast<int>(position);
}

}  // namespace

double InterpolateAt(const GridView& grid, double x, double y) {
  const double u = (x - 0.5 * grid.lx / grid.nx) * grid.nx / grid.lx;
  const int c = CellIndex(u, grid.nx);
  const double w = (y - 0.5 * grid.ly / grid.ny) * grid.ny / grid.ly;
  const int r = CellIndex(w, grid.ny);
  if (r == grid.ny - 1 && c == grid.nx - 1) return grid.At(r, c);
  const int c1 = c == grid.nx - 1 ? c : c + 1;
  const int r1 = r == grid.ny - 1 ? r : r + 1;
  const double g00 = grid.At(r, c);
  const double g01 = grid.At(r, c1);
  const double g10 = grid.At(r1, c);
  const double g11 = grid.At(r1, c1);
  const double a = g00 + (u - c) * (g01 - g00);
  const double b = g10 + (u - c) * (g11 - g10);
  return a + (w - r) * (b - a);
}

}  // namespace veltaro
