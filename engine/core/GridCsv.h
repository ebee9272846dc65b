#pragma once

#include <string>

#include "engine/core/CalculationResult.h"

namespace veltaro {

// The result grid as comma-separated text: a first line of an empty cell and the x of every
// column, then one line per grid row, row 0 (the top of the drawn plan) first, each starting with
// the row's y, all in metres in the plan of the kind (indoor y grows from the room corner
// downwards, outdoor y upwards from the area's lower edge). Every number is the shortest text
// that reads back as the same single-precision value.
std::string GridCsv(const CalculationResult& result);

}  // namespace veltaro
