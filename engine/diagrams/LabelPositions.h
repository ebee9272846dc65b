#pragma once

#include <array>
#include <vector>

#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/ContourLevels.h"

namespace veltaro {

// Where each contour level's label goes, in pixels from the plot's top-left corner; -1 while no
// crossing of that level has been found. Every crossing found is kept as well, so that a label
// that has no room where it belongs can move to another point of its line.
struct LabelPositions {
  std::array<int, kContourLevelCount> X;
  std::array<int, kContourLevelCount> Y;
  std::array<std::vector<Point>, kContourLevelCount> Crossings;  // in the order found

  LabelPositions() { Clear(); }
  void Clear() {
    X.fill(-1);
    Y.fill(-1);
    for (std::vector<Point>& c : Crossings) c.clear();
  }
  bool Has(int k) const {
    return X[static_cast<std::size_t>(k)] != -1 && Y[static_cast<std::size_t>(k)] != -1;
  }
  // The points to try for level k's label: the last crossing found first (where the label
  // belongs), then the earlier ones, latest first.
  std::vector<Point> Candidates(int k) const;
};

// Records (px, py) for the highest level that lies strictly between two neighbouring scanned
// values. A value equal to a level is no crossing; a later crossing overwrites an earlier one.
void RecordLevelCrossing(double previous, double current, int px, int py,
                         const ContourLevels& levels, LabelPositions& positions);

}  // namespace veltaro
