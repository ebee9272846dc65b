#include "engine/core/ModellingIndex.h"

#include <algorithm>

namespace veltaro {

GridStatistics ModellingIndex(const LuxGrid& cylindrical, const LuxGrid& horizontal, int xCalcs,
                              int yCalcs) {
  GridStatistics s;
  double sum = 0.0;
  long count = 0;
  for (int j = 0; j < yCalcs; ++j) {
    for (int i = 0; i < xCalcs; ++i) {
      const float eh = horizontal.At(j, i);
      if (!(eh > 0.0f)) continue;
      const float ratio = static_cast<float>(static_cast<double>(cylindrical.At(j, i)) / eh);
      s.Max = std::max(s.Max, ratio);
      s.Min = count == 0 ? ratio : std::min(s.Min, ratio);
      sum += ratio;
      ++count;
    }
  }
  s.Average = count > 0 ? static_cast<float>(sum / static_cast<double>(count)) : 0.0f;
  return s;
}

}  // namespace veltaro
