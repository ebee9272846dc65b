#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veltaro {

// The value of a dialog field's text: an optional sign, digits and at most one point (the texts
// IsNumericText accepts) with at least one digit. Nothing else converts, so a field that passed
// IsNumericText but holds no digit ("-", ".") is refused here rather than read as 0.
std::optional<double> ParseDecimalText(std::string_view text);

// A value as plain decimal digits with at most `maxDecimals` decimals and no trailing zeros
// ("2675", "1234.5"), for fields whose figures go back into a calculation: unlike the
// three-figure display, reading it back does not change the value.
std::string FormatPlainNumber(double value, int maxDecimals = 3);

// The error shown when a field's text does not convert to a real.
std::string NotAFloatText(std::string_view text);

}  // namespace veltaro
