#include <gtest/gtest.h>

#include <cmath>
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

TEST(ComputeGridStatistics, TheAverageLiesWithinMinAndMax) {
  const struct {
    float value;
    int points;
  } cases[] = {
      {0.1f, 500},    // 250 000 equal values: a single-precision sum drifts away from them
      {3.0e38f, 10},  // each value a float, their sum not
      {-7.3f, 333},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    auto grid = std::make_unique<LuxGrid>();
    for (int j = 0; j < c.points; ++j)
      for (int i = 0; i < c.points; ++i) grid->At(j, i) = c.value;
    const GridStatistics s = ComputeGridStatistics(*grid, c.points, c.points);
    EXPECT_EQ(s.Min, c.value);
    EXPECT_EQ(s.Average, c.value);
  }
  // Unequal values: the mean of 1 and 3 million over a large grid.
  auto grid = std::make_unique<LuxGrid>();
  for (int j = 0; j < 500; ++j)
    for (int i = 0; i < 500; ++i) grid->At(j, i) = (i + j) % 2 ? 3.0e6f : 1.0f;
  const GridStatistics s = ComputeGridStatistics(*grid, 500, 500);
  EXPECT_EQ(s.Average, 1500000.5f);
}

TEST(GridStatistics, RatiosBeyondSinglePrecisionAreUndefined) {
  GridStatistics s;
  s.Max = 1.0e4f;
  s.Average = 10.0f;
  s.Min = 1.0e-36f;
  EXPECT_FALSE(s.RatiosDefined());
  s.Min = 1.0e-30f;
  EXPECT_TRUE(s.RatiosDefined());
  EXPECT_TRUE(std::isfinite(s.MaxOverMin()));
}

TEST(GridValuesFinite, LooksAtTheMeaningfulPartOnly) {
  auto grid = std::make_unique<LuxGrid>();
  EXPECT_TRUE(GridValuesFinite(*grid, 20, 30));
  grid->At(29, 20) = INFINITY;  // just outside
  EXPECT_TRUE(GridValuesFinite(*grid, 20, 30));
  for (const float bad : {INFINITY, -INFINITY, NAN}) {
    grid->At(29, 19) = bad;
    EXPECT_FALSE(GridValuesFinite(*grid, 20, 30));
  }
}

// A 3 x 3 grid with only its middle column and row in the area (a plus): the four corners' 0.01
// lx must not become the minimum. The plus's five points: 10, 20, 30, 40 and 50 lx, so Min 10,
// Max 50, Average 150 / 5 = 30.
TEST(ComputeGridStatistics, OverTheAreaOnlyWhenAMaskGivesIt) {
  auto grid = std::make_unique<LuxGrid>();
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) grid->At(j, i) = 0.01f;
  grid->At(0, 1) = 10.0f;
  grid->At(1, 0) = 20.0f;
  grid->At(1, 1) = 50.0f;
  grid->At(1, 2) = 40.0f;
  grid->At(2, 1) = 30.0f;
  PointMask plus{3, {false, true, false, true, true, true, false, true, false}};
  const GridStatistics s = ComputeGridStatistics(*grid, 3, 3, plus);
  EXPECT_EQ(s.Min, 10.0f);
  EXPECT_EQ(s.Max, 50.0f);
  EXPECT_FLOAT_EQ(s.Average, 30.0f);
  EXPECT_FLOAT_EQ(s.MaxOverMin(), 5.0f);

  const GridStatistics whole = ComputeGridStatistics(*grid, 3, 3, PointMask{});
  EXPECT_EQ(whole.Min, 0.01f);
  EXPECT_FLOAT_EQ(whole.Average, (150.0f + 4 * 0.01f) / 9.0f);
}

TEST(ComputeGridStatistics, AnAreaWithoutAPointGivesZeros) {
  auto grid = std::make_unique<LuxGrid>();
  grid->At(0, 0) = 7.0f;
  const GridStatistics s = ComputeGridStatistics(*grid, 1, 1, PointMask{1, {false}});
  EXPECT_EQ(s.Max, 0.0f);
  EXPECT_EQ(s.Min, 0.0f);
  EXPECT_EQ(s.Average, 0.0f);
}

}  // namespace
}  // namespace veltaro
