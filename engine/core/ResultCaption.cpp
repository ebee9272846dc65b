#include "engine/core/ResultCaption.h"

#include <algorithm>

namespace veltaro {

std::string UniqueResultCaption(std::string_view baseCaption,
                                const std::vector<std::string>& openCaptions) {
  const auto count = std::count_if(openCaptions.begin(), openCaptions.end(), [&](const auto& c) {
    return c.find(baseCaption) != std::string::npos;
  });
  if (count == 0) return std::string(baseCaption);
  for (auto n = count + 1;; ++n) {
    std::string caption = std::string(baseCaption) + " (" + std::to_string(n) + ")";
    if (std::find(openCaptions.begin(), openCaptions.end(), caption) == openCaptions.end())
      return caption;
  }
}

}  // namespace veltaro
