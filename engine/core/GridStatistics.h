#pragma once

#include "engine/core/LuxGrid.h"
#include "engine/core/Message.h"
#include "engine/core/PointMask.h"

namespace veltaro {

// Max, Min and Average over the first yCalcs rows and xCalcs columns. Max starts at 0 and Min at
// the first value. The sum is kept in double precision, so that neither rounding nor an overflow
// of single precision can put the Average outside [Min, Max].
GridStatistics ComputeGridStatistics(const LuxGrid& grid, int xCalcs, int yCalcs);

// The same over the points of `area` only, so that what lies beside the area (the corners
// between the arms of a cross road) neither lowers the minimum nor moves the average. An area
// without a point gives zeros.
GridStatistics ComputeGridStatistics(const LuxGrid& grid, int xCalcs, int yCalcs,
                                     const PointMask& area);

// Whether every value of the first yCalcs rows and xCalcs columns is a finite number.
bool GridValuesFinite(const LuxGrid& grid, int xCalcs, int yCalcs);

// The refusal of a calculation whose illuminance somewhere is beyond single precision: no
// infinite or undefined value is ever shown, drawn or written.
Message IlluminanceBeyondRangeMessage();

}  // namespace veltaro
