#include "engine/diagrams/OffAreaParts.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltaro {
namespace {

// A cross road on 31 x 31 points a metre apart: the roads are the columns and rows 10 to 20.
PointMask CrossRoad() {
  PointMask mask;
  mask.xCalcs = 31;
  mask.inside.resize(31 * 31);
  for (int j = 0; j < 31; ++j)
    for (int i = 0; i < 31; ++i)
      mask.inside[static_cast<size_t>(j * 31 + i)] = (i >= 10 && i <= 20) || (j >= 10 && j <= 20);
  return mask;
}

TEST(OffAreaParts, ACrossRoadsFourCornersReachHalfWayToTheRoads) {
  // The last corner point is 9, the first road point 10: the edge lies at 9.5 of 30 spacings.
  const double in = 9.5 / 30.0;
  const double out = 20.5 / 30.0;
  const std::vector<FractionRect> expected{
      {0.0, 0.0, in, in}, {out, 0.0, 1.0, in}, {0.0, out, in, 1.0}, {out, out, 1.0, 1.0}};
  EXPECT_EQ(OffAreaParts(CrossRoad(), 31, 31), expected);
}

TEST(OffAreaParts, AWholeGridOrAMaskOfAnotherGridHasNone) {
  EXPECT_TRUE(OffAreaParts(PointMask{}, 31, 31).empty());
  EXPECT_TRUE(OffAreaParts(CrossRoad(), 30, 31).empty());
  EXPECT_TRUE(OnArea(CrossRoad(), 30, 31, 0.0, 0.0));
}

TEST(OffAreaParts, APointIsOnTheAreaWhereItsNearestGridPointIs) {
  const PointMask mask = CrossRoad();
  EXPECT_FALSE(OnArea(mask, 31, 31, 0.0, 0.0));
  EXPECT_FALSE(OnArea(mask, 31, 31, 9.4 / 30, 5.0 / 30));  // nearest column 9
  EXPECT_TRUE(OnArea(mask, 31, 31, 9.6 / 30, 5.0 / 30));   // nearest column 10
  EXPECT_TRUE(OnArea(mask, 31, 31, 0.5, 0.02));
  EXPECT_FALSE(OnArea(mask, 31, 31, 1.0, 1.0));
}

}  // namespace
}  // namespace veltaro
