#pragma once

#include <string>

#include "core/CalculationResult.h"

namespace veltaro {

// The meaningful part of a result grid as comma-separated text: a heading row with the x of
// every column, then one row per grid row starting with its y, in metres, rows in the order they
// are drawn (top of the plan first). Points sit at the centres of the xCalcs x yCalcs cells;
// indoor plans measure y from the top wall downwards, outdoor plans from the lower edge upwards.
std::string GridCsv(const CalculationResult& result);

}  // namespace veltaro
