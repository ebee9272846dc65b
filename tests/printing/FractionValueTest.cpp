#include "engine/printing/FractionValue.h"

#include <gtest/gtest.h>

#include "tests/support/ResultFixture.h"

namespace veltaro {
namespace {

// Three by three points, G[r][c] = 100 r + 10 c + 1.
TEST(FractionValue, InterpolatesBetweenTheFourPointsAroundTheFraction) {
  const CalculationResult result = testing::MakeResult(
      3, 3, 20.0f, 10.0f, [](int r, int c) { return 100.0f * r + 10.0f * c + 1.0f; });
  const GridView grid = *DrawableGrid(result);
  struct Case {
    double fx, fy, value;
  };
  const Case cases[] = {
      {0.0, 0.0, 1.0},     // column 0 on the left edge, row 0 on the top edge
      {0.25, 0.0, 6.0},    // half way to column 1
      {0.0, 0.25, 51.0},   // half way to row 1
      {0.25, 0.25, 56.0},  // bilinear in the first cell
      {1.0, 0.0, 21.0},    // the last column on the right edge
      {0.5, 0.25, 61.0},   // the corner of a cell, half way down
      // The whole last cell takes the last point's value rather than interpolating (166 at its
      // centre).
      {0.75, 0.75, 221.0},
      {1.0, 1.0, 221.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(FractionValue(grid, c.fx, c.fy), c.value) << c.fx << ", " << c.fy;
}

}  // namespace
}  // namespace veltaro
