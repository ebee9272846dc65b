#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltaro::cli {

// veltaro-cli batch INVENTORY: the road lighting of every segment of a pole inventory.
int RunBatchCommand(const std::vector<std::string>& args);
std::string_view BatchHelp();

}  // namespace veltaro::cli
