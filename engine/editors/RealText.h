#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veltaro {

// The value of a field's text when it is a complete decimal number: IsNumericText and at least
// one digit. A lone sign or point (a number still being typed) and anything else give nothing.
std::optional<double> ParseRealText(std::string_view text);

// A value as plain decimal digits with at most `maxDecimals` decimals and no trailing zeros
// ("2675", "1234.5"), for fields whose figures go back into a calculation: unlike the
// three-figure display, reading it back does not change the value.
std::string FormatPlainNumber(double value, int maxDecimals = 3);

}  // namespace veltaro
