#include "engine/diagrams/SubPointValue.h"

#include <algorithm>

namespace veltaro {

double SubPointValue(const GridView& grid, int s, int t) {
  s = std::clamp(s, 0, kSubDivisions * (grid.nx - 1));
  t = std::clamp(t, 0, kSubDivisions * (grid.ny - 1));
  const int c = s / kSubDivisions;
  const int fs = s % kSubDivisions;
  const int r = t / kSubDivisions;
  const int ft = t % kSubDivisions;
  if (r == grid.ny - 1 && c == grid.nx - 1) return grid.At(r, c);
  const GridCell g = CellAt(grid, r, c);
  const double a = g.g00 + (g.g01 - g.g00) * 0.3333 * fs;
  const double b = g.g10 + (g.g11 - g.g10) * 0.3333 * fs;
  return a + (b - a) * 0.3333 * ft;
}

}  // namespace veltaro
