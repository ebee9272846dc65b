#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltaro {

// The caption of a new result window: the base caption when no open window's caption contains
// it, otherwise the base followed by " (n)", where n is one more than the number of such
// windows. Closing a window in the middle of a series would let that number repeat, so it is
// raised further until no open window bears it.
std::string UniqueResultCaption(std::string_view baseCaption,
                                const std::vector<std::string>& openCaptions);

}  // namespace veltaro
