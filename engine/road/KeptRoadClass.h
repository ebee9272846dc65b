#pragma once

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/core/Requirements.h"
#include "engine/road/RoadClasses.h"

namespace veltaro {

// The one row a project kept of the class table, as a class table of its own, so that the
// class is checked (CheckRoadClass) on the values it was chosen with, whatever the table file
// says now. Its source names the table and the line the row came from.
RoadClassTable KeptRoadClassTable(const CalculationRequirements& kept);

// Whether `kept` holds the row of the class `className` (compared without case).
bool KeepsRoadClass(const CalculationRequirements& kept, std::string_view className);

// The roadway's requirement follows the class its road description names (Road.LightingClass),
// so that the road lighting and the calculation check the same: a class chosen anew is kept as
// the class table reads now, in place of what the roadway was required before; no class leaves
// it no class to meet. The table's message where it cannot be read, the requirement unchanged.
Status KeepRoadClassOf(ProjectModel& model);

}  // namespace veltaro
