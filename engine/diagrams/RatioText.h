#pragma once

#include <string>

namespace veltaro {

// A uniformity ratio as the result texts show it: fixed-point with three decimals, the value first
// rounded to at most `significantDigits` figures (halves away from zero), the decimals padded with
// zeros. A value with more integer digits than that is written in exponent notation instead.
std::string FormatRatio(double value, int significantDigits);

}  // namespace veltaro
