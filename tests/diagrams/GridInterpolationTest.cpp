#include "engine/diagrams/GridInterpolation.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/CalculationResult.h"
#include "engine/diagrams/GridView.h"

namespace veltaro {
namespace {

// A 3 x 3 grid whose point (r, c) holds 10 r + c, over 6 m x 3 m.
CalculationResult Ramp() {
  CalculationResult result;
  auto grid = std::make_shared<LuxGrid>();
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) grid->At(r, c) = static_cast<float>(10 * r + c);
  result.Grid = grid;
  result.xCalcs = 3;
  result.yCalcs = 3;
  result.GridWidth = 6.0f;
  result.GridHeight = 3.0f;
  return result;
}

TEST(InterpolateCell, IsBilinearHoldsTheLastRowAndColumnAndStatesItsCorner) {
  const CalculationResult result = Ramp();
  const GridView grid = *DrawableGrid(result);
  const struct {
    int row, column;
    double across, down;
    GridCorner corner;
    double expected;
  } cases[] = {
      {0, 0, 0.25, 0.5, GridCorner::LastPoint, 5.25},  // 0.25 + 0.5 x 10
      {0, 0, 0.25, 0.5, GridCorner::LastCell, 5.25},
      {1, 1, 0.5, 0.5, GridCorner::LastPoint, 16.5},  // the middle of 11, 12, 21, 22
      {1, 1, 0.5, 0.5, GridCorner::LastCell, 22.0},   // the whole last cell is the last point
      {2, 0, 0.5, 0.5, GridCorner::LastPoint, 20.5},  // the last row: held, only across counts
      {0, 2, 0.5, 0.5, GridCorner::LastPoint, 7.0},   // the last column: only down counts
      {2, 2, 0.5, 0.5, GridCorner::LastPoint, 22.0},
      {2, 2, 0.0, 0.0, GridCorner::LastCell, 22.0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(InterpolateCell(grid, c.row, c.column, c.across, c.down, c.corner), c.expected)
        << c.row << " " << c.column << " " << static_cast<int>(c.corner);
}

}  // namespace
}  // namespace veltaro
