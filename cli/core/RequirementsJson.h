#pragma once

#include <string>

#include "engine/core/RequirementCheck.h"

namespace veltaro::cli {

// The rows of a result's requirements as a JSON array, each with its criterion, checkedOn, unit,
// source (the table and row, or "typed values"), reached (null when not checked), required, sense
// ("atLeast" or "atMost"), passed and, for a row not checked, notChecked with the reason.
std::string RequirementsJson(const RequirementChecks& rows);

}  // namespace veltaro::cli
