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
  const int c1 = c == grid.nx - 1 ? c : c + 1;
  const int r1 = r == grid.ny - 1 ? r : r + 1;
  const double g00 = grid.At(r, c);
  const double g01 = grid.At(r, c1);
  const double g10 = grid.At(r1, c);
  const double g11 = grid.At(r1, c1);
  const double a = g00 + (g01 - g00) * 0.3333 * fs;
  const double b = g10 + (g11 - g10) * 0.3333 * fs;
  return a + (b - a) * 0.3333 * ft;
}

}  // namespace veltaro
