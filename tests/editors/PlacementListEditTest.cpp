#include <gtest/gtest.h>

#include "engine/editors/PlacementListEdit.h"

namespace veltaro {
namespace {

LuminairePlacement At(float x, std::uint8_t type = 1) {
  LuminairePlacement p;
  p.x = x;
  p.Slot = type;
  return p;
}

TEST(PlacementListEdit, AppendStopsAtTheCapacity) {
  PlacementList list;
  for (int i = 0; i < PlacementList::kCapacity; ++i) ASSERT_TRUE(AppendPlacement(list, At(i)));
  EXPECT_FALSE(AppendPlacement(list, At(999)));
  EXPECT_EQ(list.Count, 100);
  EXPECT_FLOAT_EQ(list[99].x, 99.0f);
}

TEST(PlacementListEdit, EraseClosesTheGapInOrder) {
  PlacementList list;
  for (float x : {1.0f, 2.0f, 3.0f, 4.0f}) AppendPlacement(list, At(x));
  ErasePlacement(list, 1);
  ASSERT_EQ(list.Count, 3);
  EXPECT_FLOAT_EQ(list[0].x, 1.0f);
  EXPECT_FLOAT_EQ(list[1].x, 3.0f);
  EXPECT_FLOAT_EQ(list[2].x, 4.0f);
  ErasePlacement(list, 2);
  ErasePlacement(list, 5);  // no such placement: nothing happens
  EXPECT_EQ(list.Count, 2);
  ErasePlacement(list, 0);
  ErasePlacement(list, 0);
  EXPECT_EQ(list.Count, 0);
}

TEST(PlacementListEdit, ClicksPlaceInsideThePlanEdgesIncluded) {
  const PlanFrame f = ComputePlanFrame(4.0, 6.0, 610, 310);  // 0.02 m per pixel at (205, 5)
  const ClickPlacement corner = PlacementAtPixel(f, f.left, f.top, 4.0f, 6.0f, 2.7f, 3);
  ASSERT_TRUE(corner.inside);
  EXPECT_FLOAT_EQ(corner.placement.x, 0.0f);
  EXPECT_FLOAT_EQ(corner.placement.y, 0.0f);
  EXPECT_FLOAT_EQ(corner.placement.MountingHeight, 2.7f);
  EXPECT_FLOAT_EQ(corner.placement.Orientation, 0.0f);
  EXPECT_FLOAT_EQ(corner.placement.Tilt, 0.0f);
  EXPECT_EQ(corner.placement.Slot, 3);

  const ClickPlacement inner = PlacementAtPixel(f, 255, 105, 4.0f, 6.0f, 2.7f, 1);
  EXPECT_FLOAT_EQ(inner.placement.x, 1.0f);
  EXPECT_FLOAT_EQ(inner.placement.y, 2.0f);

  EXPECT_FALSE(PlacementAtPixel(f, f.left - 1, f.top, 4.0f, 6.0f, 2.7f, 1).inside);
  EXPECT_FALSE(PlacementAtPixel(f, f.left, f.bottom + 1, 4.0f, 6.0f, 2.7f, 1).inside);
}

TEST(PlacementListEdit, FarWallClickStaysInTheRoom) {
  // 5 m x 7 m in 500 x 300 pixels: 214 x 300, an averaged scale of 0.02335 m per pixel puts the
  // right wall line at 4.997 m and the bottom one at 7.005 m.
  const PlanFrame f = ComputePlanFrame(5.0, 7.0, 510, 310);
  ASSERT_GT(f.ToMetresY(f.bottom), 7.0f);
  const ClickPlacement c = PlacementAtPixel(f, f.right, f.bottom, 5.0f, 7.0f, 3.0f, 1);
  ASSERT_TRUE(c.inside);
  EXPECT_LE(c.placement.x, 5.0f);
  EXPECT_FLOAT_EQ(c.placement.y, 7.0f);
}

TEST(PlacementListEdit, CountsTypesOneToFourOnly) {
  PlacementList list;
  for (std::uint8_t t : {1, 3, 3, 4, 0, 200, 3}) AppendPlacement(list, At(0, t));
  TypeCounts counts;
  counts[2] = 9;
  CountPointTypes(list, counts);
  EXPECT_EQ(counts[1], 1);
  EXPECT_EQ(counts[2], 0);
  EXPECT_EQ(counts[3], 3);
  EXPECT_EQ(counts[4], 1);
  EXPECT_EQ(counts[5], 1);
}

}  // namespace
}  // namespace veltaro
