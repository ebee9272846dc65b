#pragma once

#include "engine/core/LuxGrid.h"
#include "engine/core/Message.h"

namespace veltaro {

// Max, Min and Average over the first yCalcs rows and xCalcs columns. Max starts at 0 and Min at
// the first value. The sum is kept in double precision, so that neither rounding nor an overflow
// of single precision can put the Average outside [Min, Max].
GridStatistics ComputeGridStatistics(const LuxGrid& grid, int xCalcs, int yCalcs);

// Whether every value of the first yCalcs rows and xCalcs columns is a finite number.
bool GridValuesFinite(const LuxGrid& grid, int xCalcs, int yCalcs);

// The refusal of a calculation whose illuminance somewhere is beyond single precision: no
// infinite or undefined value is ever shown, drawn or written.
Message IlluminanceBeyondRangeMessage();

}  // namespace veltaro
