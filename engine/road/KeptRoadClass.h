#pragma once

#include "engine/core/Requirements.h"
#include "engine/road/RoadClasses.h"

namespace veltaro {

// The one row a project kept of the class table, as a class table of its own, so that the
// class is checked (CheckRoadClass) on the values it was chosen with, whatever the table file
// says now. Its source names the table and the line the row came from.
RoadClassTable KeptRoadClassTable(const CalculationRequirements& kept);

// Whether `kept` holds the row of the class `className` (compared without case).
bool KeepsRoadClass(const CalculationRequirements& kept, std::string_view className);

}  // namespace veltaro
