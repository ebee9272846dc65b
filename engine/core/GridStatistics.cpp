#include "engine/core/GridStatistics.h"

namespace veltaro {

GridStatistics ComputeGridStatistics(const LuxGrid& grid, int xCalcs, int yCalcs) {
  GridStatistics s;
  s.Max = 0.0f;
  s.Min = grid.At(0, 0);
  float sum = 0.0f;
  for (int j = 0; j < yCalcs; ++j) {
    const float* row = grid.Row(j);
    for (int i = 0; i < xCalcs; ++i) {
      const float v = row[i];
      if (v > s.Max) s.Max = v;
      if (v < s.Min) s.Min = v;
      sum += v;
    }
  }
  s.Average = sum / static_cast<float>(xCalcs * yCalcs);
  return s;
}

}  // namespace veltaro
