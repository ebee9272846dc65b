#include "engine/diagrams/ContourSegments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace veltaro {
namespace {

// A plane E = 10 lx/m times the distance from the left edge, sampled at the centres of 1 m
// cells: each level L is crossed on the straight line x = L / 10 m, which runs from the first row
// of points to the last, one segment per cell between them.
TEST(ContourSegmentsTest, PlaneAlongXGivesStraightLinesAtKnownPositions) {
  auto grid = std::make_unique<LuxGrid>();
  const int nx = 11, ny = 5;
  for (int row = 0; row < ny; ++row)
    for (int column = 0; column < nx; ++column) grid->At(row, column) = 10.0f * (column + 0.5f);
  const GridView view{grid.get(), nx, ny, 11.0, 5.0};
  const ContourLevels levels(105.0);  // 94.5, 84, 73.5, 63, 52.5, 42
  const std::vector<ContourSegment> segments = ContourSegments(view, levels);
  ASSERT_EQ(segments.size(), static_cast<std::size_t>(kContourLevelCount * (ny - 1)));
  double length[kContourLevelCount] = {};
  for (const ContourSegment& s : segments) {
    const double x = levels.Level(s.level) / 10.0;
    EXPECT_NEAR(s.x0, x, 1e-9);
    EXPECT_NEAR(s.x1, x, 1e-9);
    EXPECT_GE(std::min(s.y0, s.y1), 0.5 - 1e-9);
    EXPECT_LE(std::max(s.y0, s.y1), 4.5 + 1e-9);
    length[s.level] += std::abs(s.y1 - s.y0);
  }
  for (int k = 0; k < kContourLevelCount; ++k) EXPECT_NEAR(length[k], 4.0, 1e-9) << k;
}

// A plane falling down the rows, E = 100 lx - 10 lx/m times y, on cells of 0.5 m by 1 m: level L
// lies on the horizontal line y = (100 - L) / 10 m, the six lines 0.95 m apart for a maximum of 95.
TEST(ContourSegmentsTest, PlaneDownTheRowsGivesEvenlySpacedHorizontalLines) {
  auto grid = std::make_unique<LuxGrid>();
  const int nx = 4, ny = 9;
  const double dy = 1.0;
  for (int row = 0; row < ny; ++row)
    for (int column = 0; column < nx; ++column)
      grid->At(row, column) = static_cast<float>(100.0 - 10.0 * (row + 0.5) * dy);
  const GridView view{grid.get(), nx, ny, 2.0, ny * dy};
  const ContourLevels levels(95.0);  // 85.5, 76, 66.5, 57, 47.5, 38
  const std::vector<ContourSegment> segments = ContourSegments(view, levels);
  ASSERT_EQ(segments.size(), static_cast<std::size_t>(kContourLevelCount * (nx - 1)));
  for (const ContourSegment& s : segments) {
    const double y = (100.0 - levels.Level(s.level)) / 10.0;
    EXPECT_NEAR(s.y0, y, 1e-5);
    EXPECT_NEAR(s.y1, y, 1e-5);
    EXPECT_NEAR(std::abs(s.x1 - s.x0), 0.5, 1e-9);
  }
}

TEST(ContourSegmentsTest, EvenGridHasNoLines) {
  auto grid = std::make_unique<LuxGrid>();
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) grid->At(row, column) = 50.0f;
  EXPECT_TRUE(ContourSegments(GridView{grid.get(), 3, 3, 3.0, 3.0}, ContourLevels(50.0)).empty());
}

}  // namespace
}  // namespace veltaro
