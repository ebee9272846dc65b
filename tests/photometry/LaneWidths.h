#pragma once

// The row kernels run on two, four or eight lanes, whichever the processor has; every width must
// give the same bits.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/photometry/RowDispatch.h"

namespace veltaro::testing {

// The lane widths this processor can run.
inline std::vector<int> LaneWidths() {
  std::vector<int> widths;
  for (int lanes : {2, 4, 8})
    if (lanes <= WidestLanes()) widths.push_back(lanes);
  return widths;
}

// Fills a row of `count` values with `row(out)` at every lane width, expects them equal bit for
// bit, and gives the row.
template <class Row>
std::vector<float> AtEveryLaneWidth(int count, Row row) {
  std::vector<float> first;
  for (int lanes : LaneWidths()) {
    std::vector<float> out(static_cast<size_t>(count));
    LimitLanes(lanes);
    row(out.data());
    if (first.empty())
      first = out;
    else
      EXPECT_EQ(std::memcmp(first.data(), out.data(), sizeof(float) * out.size()), 0)
          << lanes << " lanes";
  }
  LimitLanes(0);
  return first;
}

}  // namespace veltaro::testing
