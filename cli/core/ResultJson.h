#pragma once

#include <string>

#include "engine/core/CalculationResult.h"
#include "engine/core/ProjectModel.h"

namespace veltaro::cli {

// The result as a JSON object: the project, the kind and its caption, the statistics (the two
// ratios null when Min is 0), the calculation area, the grid size, the 20 x 20 tabulation with its
// column and row distances, and any warnings of the calculation.
std::string ResultJson(const CalculationResult& result, const ProjectModel& project);

}  // namespace veltaro::cli
