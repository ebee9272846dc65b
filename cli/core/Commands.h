#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltaro::cli {

// An output file named "-" is standard output.
inline constexpr std::string_view kStandardOutputName = "-";

// Each command takes its own arguments (after the command word) and returns the exit status.
int RunIesCommand(const std::vector<std::string>& args);
int RunProjectCommand(const std::vector<std::string>& args);
int RunCalcCommand(const std::vector<std::string>& args);
int RunConvertCommand(const std::vector<std::string>& args);
int RunQuickCommand(const std::vector<std::string>& args);

void PrintUsage(bool toError);

}  // namespace veltaro::cli
