#include "engine/diagrams/LabelPositions.h"

namespace veltaro {

std::vector<Point> LabelPositions::Candidates(int k) const {
  const std::vector<Point>& found = Crossings[static_cast<std::size_t>(k)];
  return {found.rbegin(), found.rend()};
}

void RecordLevelCrossing(double previous, double current, int px, int py,
                         const ContourLevels& levels, LabelPositions& positions) {
  for (int k = 0; k < kContourLevelCount; ++k) {
    const double level = levels.Level(k);
    if ((current > level && previous < level) || (current < level && previous > level)) {
      const auto at = static_cast<std::size_t>(k);
      positions.X[at] = px;
      positions.Y[at] = py;
      positions.Crossings[at].push_back({px, py});
      return;
    }
  }
}

}  // namespace veltaro
