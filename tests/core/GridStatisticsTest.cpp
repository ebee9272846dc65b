#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GridStatistics.h"

namespace veltaro {
namespace {

TEST(ComputeGridStatistics, AllZeroGridHasNoRatios) {
  auto grid = std::make_unique<LuxGrid>();
  const GridStatistics s = ComputeGridStatistics(*grid, 20, 30);
  EXPECT_EQ(s.Max, 0.0f);
  EXPECT_EQ(s.Min, 0.0f);
  EXPECT_EQ(s.Average, 0.0f);
  EXPECT_FALSE(s.RatiosDefined());
}

TEST(ComputeGridStatistics, UsesOnlyTheMeaningfulPart) {
  auto grid = std::make_unique<LuxGrid>();
  for (int j = 0; j < LuxGrid::kSize; ++j)
    for (int i = 0; i < LuxGrid::kSize; ++i) grid->At(j, i) = 999.0f;  // older results
  for (int j = 0; j < 500; ++j)
    for (int i = 0; i < 10; ++i) grid->At(j, i) = static_cast<float>(1 + (i + j) % 4);
  const GridStatistics s = ComputeGridStatistics(*grid, 10, 500);
  EXPECT_EQ(s.Max, 4.0f);
  EXPECT_EQ(s.Min, 1.0f);
  EXPECT_FLOAT_EQ(s.Average, 2.5f);
  EXPECT_TRUE(s.RatiosDefined());
  EXPECT_FLOAT_EQ(s.MaxOverMin(), 4.0f);
  EXPECT_FLOAT_EQ(s.AveOverMin(), 2.5f);
}

TEST(ComputeGridStatistics, MaxStartsAtZeroAndMinAtTheFirstValue) {
  auto grid = std::make_unique<LuxGrid>();
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < 10; ++i) grid->At(j, i) = -5.0f;
  const GridStatistics s = ComputeGridStatistics(*grid, 10, 10);
  EXPECT_EQ(s.Max, 0.0f);
  EXPECT_EQ(s.Min, -5.0f);
}

}  // namespace
}  // namespace veltaro
