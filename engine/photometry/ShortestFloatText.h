#pragma once

#include <string>

namespace veltaro {

// A value as plain decimal digits (no exponent, a point whatever the locale) with the fewest
// significant figures that read back within one single-precision step of it: the figures a
// single-precision table holds, without the noise of its binary form, so that a value written
// and read again by the photometric writers keeps the text it was first written with. Values
// below 1e-12 in magnitude are written as 0.
std::string ShortestFloatText(double value);

}  // namespace veltaro
