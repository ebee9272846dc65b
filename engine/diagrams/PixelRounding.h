#pragma once

#include <climits>
#include <cmath>

namespace veltaro {

// Nearest integer, halves to the even neighbour, as every diagram position is rounded. Values
// beyond the int range (or NaN) are pinned so that a wild input cannot overflow a conversion.
inline int RoundHalfEven(double value) {
  if (!(value == value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace veltaro
