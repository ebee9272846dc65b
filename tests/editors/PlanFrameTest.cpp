#include <gtest/gtest.h>

#include <cmath>

#include "engine/editors/PlanFrame.h"

namespace veltaro {
namespace {

TEST(PlanFrame, TallRoomFillsTheHeight) {
  // 4 m wide, 6 m long, 600 x 300 pixels free: 2 is not below 4/6, so the height decides.
  const PlanFrame f = ComputePlanFrame(4.0, 6.0, 610, 310);
  ASSERT_TRUE(f.valid);
  EXPECT_EQ(f.height, 300);
  EXPECT_EQ(f.width, 200);
  EXPECT_FLOAT_EQ(f.scale, 0.02f);
  EXPECT_EQ(f.left, 205);  // (610 - 210) / 2 + 5
  EXPECT_EQ(f.top, 5);
  EXPECT_EQ(f.right, 405);
  EXPECT_EQ(f.bottom, 305);
}

TEST(PlanFrame, PanelsShiftThePlanAndWideRoomsFillTheWidth) {
  // 12 m wide, 3 m long in 400 x 400 free pixels right of a 280 panel and below a 100 panel.
  const PlanFrame f = ComputePlanFrame(12.0, 3.0, 690, 510, 280, 100);
  ASSERT_TRUE(f.valid);
  EXPECT_EQ(f.width, 400);
  EXPECT_EQ(f.height, 100);
  EXPECT_EQ(f.left, 285);
  EXPECT_EQ(f.top, (510 - (100 + 100 + 10)) / 2 + 105);
  EXPECT_FLOAT_EQ(f.scale, 0.03f);
}

TEST(PlanFrame, TooSmallAreasAndEmptyRoomsDrawNothing) {
  EXPECT_FALSE(ComputePlanFrame(4.0, 6.0, 10, 300).valid);
  EXPECT_FALSE(ComputePlanFrame(4.0, 6.0, 300, 5, 0, 0).valid);
  EXPECT_FALSE(ComputePlanFrame(0.0, 6.0, 600, 300).valid);
  EXPECT_FALSE(ComputePlanFrame(4.0, 6.0, 600, 300, 600, 0).valid);
  EXPECT_FALSE(ComputePlanFrame(4.0, 6.0, 10, 300).Contains(0, 0));
  // A sliver of a room still gets a pixel across and a finite scale.
  const PlanFrame sliver = ComputePlanFrame(0.001, 100.0, 610, 310);
  ASSERT_TRUE(sliver.valid);
  EXPECT_EQ(sliver.width, 1);
  EXPECT_TRUE(std::isfinite(sliver.scale));
}

TEST(PlanFrame, ContainsIncludesTheWallLines) {
  const PlanFrame f = ComputePlanFrame(4.0, 6.0, 610, 310);
  EXPECT_TRUE(f.Contains(f.left, f.top));
  EXPECT_TRUE(f.Contains(f.right, f.bottom));
  EXPECT_FALSE(f.Contains(f.left - 1, f.top));
  EXPECT_FALSE(f.Contains(f.left, f.top - 1));
  EXPECT_FALSE(f.Contains(f.right + 1, f.bottom));
  EXPECT_FALSE(f.Contains(f.right, f.bottom + 1));
}

TEST(PlanFrame, PixelsAndMetresMapBothWays) {
  const PlanFrame f = ComputePlanFrame(4.0, 6.0, 610, 310);
  EXPECT_FLOAT_EQ(f.ToMetresX(255), 1.0f);
  EXPECT_FLOAT_EQ(f.ToMetresY(105), 2.0f);
  EXPECT_EQ(f.ToPixelX(1.0), 255);
  EXPECT_EQ(f.ToPixelY(2.0), 105);
  // Halves go to the even pixel (a scale of 0.25 m keeps the halves exact).
  const PlanFrame q = ComputePlanFrame(50.0, 75.0, 610, 310);
  ASSERT_FLOAT_EQ(q.scale, 0.25f);
  EXPECT_EQ(q.ToPixelX(0.375), q.left + 2);
  EXPECT_EQ(q.ToPixelX(0.625), q.left + 2);
  EXPECT_EQ(q.ToPixelY(-0.375), q.top - 2);
}

}  // namespace
}  // namespace veltaro
