#pragma once

#include <string_view>

namespace veltaro {

// The application's title: the window system's name for it and the footer of every printed page.
inline constexpr std::string_view kApplicationTitle = "Veltaro v2.06";

}  // namespace veltaro
