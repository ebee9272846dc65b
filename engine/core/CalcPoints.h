#pragma once

#include <algorithm>

namespace veltaro {

// The rule on the number of calculation points along each side of a grid, in one place: 10 to
// 500, as the configuration dialog offers them and as the project and settings readers keep what
// a file stores (100 where it stores nothing). A calculation request takes a count outside the
// rule as the readers would have read it.
inline constexpr int kMinCalcPoints = 10;
inline constexpr int kMaxCalcPoints = 500;
inline constexpr int kDefaultCalcPoints = 100;

constexpr int CalcPointsWithinRule(int n) {
  return std::clamp(n, kMinCalcPoints, kMaxCalcPoints);
}

}  // namespace veltaro
