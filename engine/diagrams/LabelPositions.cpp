#include "engine/diagrams/LabelPositions.h"

namespace veltaro {

void RecordLevelCrossing(double previous, double current, int px, int py,
                         const ContourLevels& levels, LabelPositions& positions) {
  for (int k = 0; k < kContourLevelCount; ++k) {
    const double level = levels.Level(k);
    if ((current > level && previous < level) || (current < level && previous > level)) {
      positions.X[static_cast<std::size_t>(k)] = px;
      positions.Y[static_cast<std::size_t>(k)] = py;
      return;
    }
  }
}

}  // namespace veltaro
