// EN 12464-1's grid rule and how the sheet's points follow it.

#include "engine/measurement/MeasuringGrid.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltaro {
namespace {

TEST(MeasuringGrid, TheRuleSpacing) {
  // p = 0.2 x 5^log10(d): 0.2 m at 1 m, 1 m at 10 m, 5 m at 100 m.
  EXPECT_NEAR(GridRuleSpacing(1.0), 0.2, 1e-12);
  EXPECT_NEAR(GridRuleSpacing(10.0), 1.0, 1e-12);
  EXPECT_NEAR(GridRuleSpacing(100.0), 5.0, 1e-12);
  // 50 m: 0.2 x 5^1.69897 = 0.2 x e^2.73437 = 3.0801.
  EXPECT_NEAR(GridRuleSpacing(50.0), 3.0801, 1e-4);
}

TEST(MeasuringGrid, TheNearestOddNumberHalvesUp) {
  struct Case {
    double v;
    int odd;
  };
  for (const Case c : {Case{0.3, 1}, Case{1.0, 1}, Case{1.9, 1}, Case{2.0, 3}, Case{2.9, 3},
                       Case{4.0, 5}, Case{5.9, 5}, Case{6.1, 7}, Case{8.57, 9}, Case{10.0, 11}})
    EXPECT_EQ(NearestOdd(c.v), c.odd) << c.v;
}

TEST(MeasuringGrid, CountsAlongEachSide) {
  struct Case {
    double width, height;
    MeasuringChoice choice;
    int nx, ny;
  };
  const Case cases[] = {
      // 10 x 8 m: p = 1 m, 10 and 8 spacings, each the odd number nearest: 11 and 9.
      {10.0, 8.0, {}, 11, 9},
      {8.0, 10.0, {}, 9, 11},
      // 6 x 4 m: p = 0.2 x 5^0.778 = 0.700 m; 8.57 and 5.71: 9 and 5.
      {6.0, 4.0, {}, 9, 5},
      // Five along the longer side: 2 m apart, so 4 across, the odd nearest 5.
      {10.0, 8.0, {5, std::nullopt}, 5, 5},
      // 2.5 m apart: 4 and 3.2 spacings.
      {10.0, 8.0, {std::nullopt, 2.5}, 5, 3},
  };
  for (const Case& c : cases) {
    const MeasuringCounts n = CountsFor(c.width, c.height, c.choice, 500);
    EXPECT_EQ(n.nx, c.nx) << c.width << " x " << c.height;
    EXPECT_EQ(n.ny, c.ny) << c.width << " x " << c.height;
  }
  EXPECT_EQ(CountsFor(1000.0, 10.0, {600, std::nullopt}, 500).nx, 500);
}

}  // namespace
}  // namespace veltaro
