#pragma once

#include <array>

#include "engine/diagrams/ContourLevels.h"

namespace veltaro {

// Where each contour level's label goes, in pixels from the plot's top-left corner; -1 while no
// crossing of that level has been found.
struct LabelPositions {
  std::array<int, kContourLevelCount> X;
  std::array<int, kContourLevelCount> Y;

  LabelPositions() { Clear(); }
  void Clear() {
    X.fill(-1);
    Y.fill(-1);
  }
  bool Has(int k) const {
    return X[static_cast<std::size_t>(k)] != -1 && Y[static_cast<std::size_t>(k)] != -1;
  }
};

// Records (px, py) for the highest level that lies strictly between two neighbouring scanned
// values. A value equal to a level is no crossing; a later crossing overwrites an earlier one.
void RecordLevelCrossing(double previous, double current, int px, int py,
                         const ContourLevels& levels, LabelPositions& positions);

}  // namespace veltaro
