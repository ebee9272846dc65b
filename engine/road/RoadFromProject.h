#pragma once

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/road/RoadEvaluation.h"

namespace veltaro {

// The road evaluation of a project's roadway, as its description asks: the roadway's file
// (slot 26, which must outlive the input), the maintenance factor and CIEOrient of the project,
// the surface read from the data tables or its file, and the class table when a class is asked:
// the row the project kept as the roadway's requirement when it is of that class, else the table.
// Refused with the message of whatever cannot be read.
Result<RoadEvaluationInput> RoadEvaluationFromProject(const ProjectModel& model);

}  // namespace veltaro
