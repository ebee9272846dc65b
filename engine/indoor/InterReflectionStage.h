#pragma once

#include <string_view>

namespace veltaro {

// The progress stage of the reflected light, by either method.
inline constexpr std::string_view kInterReflectionStage = "Calculating Inter-Reflections";

}  // namespace veltaro
