#include "engine/diagrams/SubPointValue.h"

#include <algorithm>

#include "engine/diagrams/GridInterpolation.h"

namespace veltaro {

double SubPointValue(const GridView& grid, int s, int t) {
  s = std::clamp(s, 0, kSubDivisions * (grid.nx - 1));
  t = std::clamp(t, 0, kSubDivisions * (grid.ny - 1));
  const int c = s / kSubDivisions;
  const int fs = s % kSubDivisions;
  const int r = t / kSubDivisions;
  const int ft = t % kSubDivisions;
  // 0.3333 * 2 is exactly twice 0.3333, so the products are those of (d * 0.3333) * fs.
  return InterpolateCell(grid, r, c, 0.3333 * fs, 0.3333 * ft, GridCorner::LastPoint);
}

}  // namespace veltaro
