#pragma once

#include "engine/diagrams/GridView.h"

namespace veltaro {

// Each grid cell is split into 3 x 3 parts; sub-point (3i, 3j) is grid point (i, j).
inline constexpr int kSubDivisions = 3;

// The illuminance at sub-point (s, t), interpolated at 0.3333 and 0.6666 of the way between grid
// points (0.3333 rather than a third, so pictures match earlier versions). Sub-points
// outside the sub-grid are taken at its nearest edge.
double SubPointValue(const GridView& grid, int s, int t);

}  // namespace veltaro
