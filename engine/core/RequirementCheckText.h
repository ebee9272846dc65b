#pragma once

#include <string>

#include "engine/core/RequirementCheck.h"

namespace veltaro {

// The texts of a requirement's row, the same in the result windows, the command line and the
// printed pages.

// "512 lx", "0.600", or "-" for a row that was not checked.
std::string RequirementReachedText(const RequirementCheck& row);
// "≥ 500 lx", "≤ 19.0".
std::string RequirementRequiredText(const RequirementCheck& row);
// "Pass", "FAIL", or "not checked".
std::string RequirementVerdictText(const RequirementCheck& row);
// The row on one line: "Em: 512 lx ≥ 500 lx Pass (Horizontal illuminance on the work plane at
// 0.80 m)", or "Ez ≥ 150 lx not checked: <why> (<checked on>)".
std::string RequirementLine(const RequirementCheck& row);

}  // namespace veltaro
