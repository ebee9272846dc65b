#pragma once

#include <string_view>

#include "engine/core/Message.h"

namespace veltaro {

inline constexpr std::string_view kLengthNotPositive = "Please make length greater than zero";
inline constexpr std::string_view kWidthNotPositive = "Please make width greater than zero";

// The custom area dialog's rule on the sides of an area (the wall's height stands in its length
// field): refused, with AreaNotPositive, unless both are greater than zero; the length first. The
// dialogs, the project reader and the calculation flow all hold an area to it.
Status CheckAreaSides(float length, float width);

}  // namespace veltaro
