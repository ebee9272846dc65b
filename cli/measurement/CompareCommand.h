#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltaro::cli {

// veltaro-cli compare PROJECT --kind K --measured FILLED.csv: a filled measurement sheet against
// the design, point by point, with the statistics and the requirement verdict.
int RunCompareCommand(const std::vector<std::string>& args);
std::string_view CompareHelp();

}  // namespace veltaro::cli
