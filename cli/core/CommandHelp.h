#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltaro::cli {

// The text of `veltaro-cli COMMAND --help`; none for a command without one.
std::optional<std::string_view> CommandHelp(std::string_view command);

// The options and exit statuses of calc, which the overall usage text shows too.
std::string_view CalcOptionsHelp();
std::string_view CalcExitStatusHelp();

// Whether the arguments after the command word ask for its help: "--help" or "-h" ahead of
// any "--".
bool AsksForHelp(const std::vector<std::string>& args);

}  // namespace veltaro::cli
