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
  return InterpolateCell(grid, r, c, u - c, w - r, GridCorner::LastPoint);
}

}  // namespace veltaro
