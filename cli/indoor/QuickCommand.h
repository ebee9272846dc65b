#pragma once

#include <string_view>

namespace veltaro::cli {

// The text of `veltaro-cli quick --help`.
std::string_view QuickCommandHelp();

}  // namespace veltaro::cli
