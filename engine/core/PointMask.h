#pragma once

#include <cstddef>
#include <vector>

namespace veltaro {

// Which points of an xCalcs x yCalcs grid belong to the calculated area, in the grid's order
// (row 0 the top of the plan). An empty mask is the whole grid: most areas are rectangles.
struct PointMask {
  int xCalcs = 0;
  std::vector<bool> inside;

  bool Whole() const { return inside.empty(); }
  bool Contains(int i, int j) const {
    return Whole() ||
           inside[static_cast<size_t>(j) * static_cast<size_t>(xCalcs) + static_cast<size_t>(i)];
  }
};

}  // namespace veltaro
