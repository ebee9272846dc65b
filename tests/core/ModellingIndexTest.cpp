#include "engine/core/ModellingIndex.h"

#include <gtest/gtest.h>

#include <memory>

namespace veltaro {
namespace {

TEST(ModellingIndex, IsTheRatioAtThePointsWithHorizontalLight) {
  auto ez = std::make_unique<LuxGrid>();
  auto eh = std::make_unique<LuxGrid>();
  // 2 x 2 points: ratios 0.5, 2 and 0.25; the fourth point has no horizontal light.
  ez->At(0, 0) = 10.0f, eh->At(0, 0) = 20.0f;
  ez->At(0, 1) = 30.0f, eh->At(0, 1) = 15.0f;
  ez->At(1, 0) = 1.0f, eh->At(1, 0) = 4.0f;
  ez->At(1, 1) = 5.0f, eh->At(1, 1) = 0.0f;
  ez->At(2, 0) = 99.0f, eh->At(2, 0) = 1.0f;  // outside the grid's rows
  const GridStatistics m = ModellingIndex(*ez, *eh, 2, 2);
  EXPECT_EQ(m.Max, 2.0f);
  EXPECT_EQ(m.Min, 0.25f);
  EXPECT_FLOAT_EQ(m.Average, (0.5f + 2.0f + 0.25f) / 3.0f);
}

}  // namespace
}  // namespace veltaro
