#include <gtest/gtest.h>

#include "engine/editors/OutdoorAreaFrame.h"
#include "engine/editors/ZoomLevels.h"

namespace veltaro {
namespace {

TEST(ZoomLevels, StepsBetweenTheEndsAndStopsThere) {
  ZoomLevels outdoor(kOutdoorZoomFactors, kOutdoorStartZoom);
  EXPECT_EQ(outdoor.Level(), 5);
  EXPECT_DOUBLE_EQ(outdoor.Factor(), 0.7);
  for (int i = 0; i < 3; ++i) outdoor.ZoomIn();
  EXPECT_EQ(outdoor.Level(), 8);
  EXPECT_DOUBLE_EQ(outdoor.Factor(), 1.0);
  EXPECT_FALSE(outdoor.CanZoomIn());
  outdoor.ZoomIn();
  EXPECT_EQ(outdoor.Level(), 8);
  for (int i = 0; i < 10; ++i) outdoor.ZoomOut();
  EXPECT_EQ(outdoor.Level(), 0);
  EXPECT_DOUBLE_EQ(outdoor.Factor(), 0.2);
  EXPECT_FALSE(outdoor.CanZoomOut());
  EXPECT_TRUE(outdoor.CanZoomIn());

  ZoomLevels building(kBuildingZoomFactors, kBuildingStartZoom);
  EXPECT_DOUBLE_EQ(building.Factor(), 0.8);
  building.ZoomIn();
  building.ZoomIn();
  EXPECT_EQ(building.Level(), 10);
  EXPECT_FALSE(building.CanZoomIn());
  for (int i = 0; i < 10; ++i) building.ZoomOut();
  EXPECT_DOUBLE_EQ(building.Factor(), 0.05);
}

TEST(ResizeArea, FitsTheLimitingSideAndCentres) {
  // Two tennis courts (30 x 32.4 m) in 1000 x 700 pixels at 0.7: the height limits.
  const OutdoorAreaFrame tall = ResizeArea(30.0, 32.4, 1000, 700, 0.7);
  ASSERT_TRUE(tall.valid);
  EXPECT_EQ(tall.height, 490);
  EXPECT_EQ(tall.width, 454);  // 30 / 32.4 x 490 = 453.7
  EXPECT_EQ(tall.left, 273);
  EXPECT_EQ(tall.top, 105);
  EXPECT_EQ(tall.right, 727);
  EXPECT_EQ(tall.bottom, 595);
  EXPECT_FLOAT_EQ(tall.scale, static_cast<float>((32.4 / 490 + 30.0 / 454) / 2));

  // Football with running track (180 x 100 m) beside a 300 pixel panel and below a 60 one: the
  // width limits; the halves are taken in whole pixels.
  const OutdoorAreaFrame wide = ResizeArea(180.0, 100.0, 701, 500, 1.0, 300, 60);
  EXPECT_EQ(wide.width, 701);
  EXPECT_EQ(wide.height, 389);  // 701 / 1.8 = 389.4
  EXPECT_EQ(wide.left, 300);
  EXPECT_EQ(wide.top, 60 + 55);

  // y grows upwards from the bottom edge; a point maps back to its pixel.
  EXPECT_FLOAT_EQ(tall.ToMetresY(tall.bottom), 0.0f);
  EXPECT_FLOAT_EQ(tall.ToMetresX(tall.left), 0.0f);
  EXPECT_GT(tall.ToMetresY(tall.top), 32.0f);
  for (int px : {tall.left, tall.left + 1, tall.left + 200, tall.right})
    EXPECT_EQ(tall.ToPixelX(tall.ToMetresX(px)), px);
  for (int py : {tall.top, tall.top + 17, tall.bottom})
    EXPECT_EQ(tall.ToPixelY(tall.ToMetresY(py)), py);
  EXPECT_FLOAT_EQ(tall.SnapX(tall.ToMetresX(400) + 0.3f * tall.scale), tall.ToMetresX(400));

  EXPECT_FALSE(ResizeArea(0.0, 32.4, 1000, 700, 0.7).valid);
  EXPECT_FALSE(ResizeArea(30.0, 32.4, 0, 700, 0.7).valid);
}

}  // namespace
}  // namespace veltaro
