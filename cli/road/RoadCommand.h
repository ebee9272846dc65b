#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltaro::cli {

// veltaro-cli road PROJECT: the road lighting evaluation of a project's roadway.
int RunRoadCommand(const std::vector<std::string>& args);
std::string_view RoadHelp();

}  // namespace veltaro::cli
