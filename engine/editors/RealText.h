#pragma once

#include <optional>
#include <string_view>

namespace veltaro {

// The value of a field's text when it is a complete decimal number: IsNumericText and at least
// one digit. A lone sign or point (a number still being typed) and anything else give nothing.
std::optional<double> ParseRealText(std::string_view text);

}  // namespace veltaro
