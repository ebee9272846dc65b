#pragma once

#include <string>

#include "cli/core/JsonText.h"
#include "engine/core/SlotPhotometry.h"

namespace veltaro::cli {

// The exit status of `ies --check` when the file has findings.
inline constexpr int kExitFindings = 9;

// The data sheet's figures of a file as keys of `ies --json`: "Figures", "BUG" (rated as mounted
// level by the threshold table of the data folders; null with "BUGError" when that cannot be
// read) and "Findings".
void AppendFigureKeys(const SlotPhotometry& slot, JsonObject& json);

// The lines the text report of `ies` gains: the luminaire flux, the BUG rating and how many
// findings the check has, each label padded to `labelWidth`.
std::string FigureLines(const SlotPhotometry& slot, size_t labelWidth);

// `ies --check`: the findings a line each on standard output ("NadirPlanes: ..."); 0 when there
// are none, kExitFindings when there are.
int PrintFindings(const SlotPhotometry& slot);

}  // namespace veltaro::cli
