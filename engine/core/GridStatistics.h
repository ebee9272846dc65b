#pragma once

#include "engine/core/LuxGrid.h"

namespace veltaro {

// Max, Min and Average over the first yCalcs rows and xCalcs columns. Max starts at 0 and Min at
// the first value, and the sum is single precision, so results match earlier versions exactly.
GridStatistics ComputeGridStatistics(const LuxGrid& grid, int xCalcs, int yCalcs);

}  // namespace veltaro
