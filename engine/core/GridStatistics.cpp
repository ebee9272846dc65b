#include "engine/core/GridStatistics.h"

#include <algorithm>
#include <cmath>

namespace veltaro {

GridStatistics ComputeGridStatistics(const LuxGrid& grid, int xCalcs, int yCalcs) {
  GridStatistics s;
  s.Max = 0.0f;
  s.Min = grid.At(0, 0);
  double sum = 0.0;
  for (int j = 0; j < yCalcs; ++j) {
    const float* row = grid.Row(j);
    for (int i = 0; i < xCalcs; ++i) {
      const float v = row[i];
      if (v > s.Max) s.Max = v;
      if (v < s.Min) s.Min = v;
      sum += v;
    }
  }
  const double average = sum / (static_cast<double>(xCalcs) * static_cast<double>(yCalcs));
  // The mean of values within [Min, Max] lies there too; rounding to single precision keeps it.
  s.Average = static_cast<float>(average);
  if (std::isfinite(s.Average)) s.Average = std::clamp(s.Average, s.Min, s.Max);
  return s;
}

GridStatistics ComputeGridStatistics(const LuxGrid& grid, int xCalcs, int yCalcs,
                                     const PointMask& area) {
  if (area.Whole()) return ComputeGridStatistics(grid, xCalcs, yCalcs);
  GridStatistics s;
  bool first = true;
  double sum = 0.0;
  double count = 0.0;
  for (int j = 0; j < yCalcs; ++j) {
    const float* row = grid.Row(j);
    for (int i = 0; i < xCalcs; ++i) {
      if (!area.Contains(i, j)) continue;
      const float v = row[i];
      if (first || v > s.Max) s.Max = v;
      if (first || v < s.Min) s.Min = v;
      first = false;
      sum += v;
      count += 1.0;
    }
  }
  if (first) return GridStatistics{};
  s.Max = std::max(s.Max, 0.0f);
  s.Average = static_cast<float>(sum / count);
  if (std::isfinite(s.Average)) s.Average = std::clamp(s.Average, s.Min, s.Max);
  return s;
}

bool GridValuesFinite(const LuxGrid& grid, int xCalcs, int yCalcs) {
  for (int j = 0; j < yCalcs; ++j) {
    const float* row = grid.Row(j);
    for (int i = 0; i < xCalcs; ++i)
      if (!std::isfinite(row[i])) return false;
  }
  return true;
}

Message IlluminanceBeyondRangeMessage() {
  return Message::Error(
      "The illuminance is too large to be calculated at some points.  Please check the mounting "
      "heights, the room or area dimensions and the lumens.");
}

}  // namespace veltaro
