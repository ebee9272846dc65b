#pragma once

#include <string>

#include "engine/core/RequirementCheck.h"

namespace veltaro {

// The texts of a requirement's row, the same in the result windows, the command line and the
// printed pages.

// "512.34 lx", "0.6", or "-" for a row that was not checked.
std::string RequirementReachedText(const RequirementCheck& row);
// ">= 500 lx", "<= 19".
std::string RequirementRequiredText(const RequirementCheck& row);
// "pass", "FAIL", or "not checked".
std::string RequirementVerdictText(const RequirementCheck& row);
// The row on one line: "Em: 512.34 lx >= 500 lx pass (Horizontal illuminance on the work plane
// at 0.80 m)", or "Ez >= 150 lx not checked: <why> (<checked on>)".
std::string RequirementLine(const RequirementCheck& row);

}  // namespace veltaro
