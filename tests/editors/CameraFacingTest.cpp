#include <gtest/gtest.h>

#include <cmath>

#include "engine/editors/CameraFacing.h"
#include "engine/editors/PlanFrame.h"

namespace veltaro {
namespace {

// 10 pixels to the metre, the plan's corner at pixel (10, 20), 200 x 100 pixels.
MetreFrame Frame(bool yUp) {
  return {10, 20, 200, 100, 0.1, 0.1, yUp, true};
}

TEST(CameraFacing, PixelsAreMetresFromThePlansCornerAlongItsAxes) {
  struct Case {
    bool yUp;
    int px, py;
    double x, y;
  };
  // Indoors y runs down from the top row; outdoors up from the bottom row (20 + 100).
  const Case cases[] = {
      {false, 10, 20, 0.0, 0.0},
      {false, 30, 45, 2.0, 2.5},
      {true, 10, 120, 0.0, 0.0},
      {true, 30, 45, 2.0, 7.5},
  };
  for (const Case& c : cases) {
    const MetreFrame f = Frame(c.yUp);
    const PlanPoint p = PlanPointAt(f, c.px, c.py);
    EXPECT_DOUBLE_EQ(p.x, c.x) << c.px;
    EXPECT_DOUBLE_EQ(p.y, c.y) << c.py;
    EXPECT_EQ(f.ToPixelX(p.x), c.px);
    EXPECT_EQ(f.ToPixelY(p.y), c.py);
  }
}

TEST(CameraFacing, ADragFacesCounterClockwiseFromPlusX) {
  struct Case {
    double dx, dy;
    bool coarse;
    double azimuth;
  };
  const Case cases[] = {
      {1, 0, false, 0},
      {0, 1, false, 90},
      {-1, 0, false, 180},
      {0, -1, false, 270},
      {1, 1, false, 45},
      {-1, 1, false, 135},
      // atan(0.05) = 2.862 degrees below +x: 357 on whole degrees.
      {2, -0.1, false, 357},
      // atan(0.5) = 26.57 degrees: 30 on steps of 15.
      {1, 0.5, true, 30},
      {1, 0.5, false, 27},
      // 0.06 and 5.7 degrees below +x land on 0, not on 360 nor on -0.
      {1, -0.001, false, 0},
      {1, -0.1, true, 0},
  };
  for (const Case& c : cases) {
    const std::optional<double> az = AzimuthOfDrag({3, 4}, {3 + c.dx, 4 + c.dy}, c.coarse);
    ASSERT_TRUE(az) << c.dx << "," << c.dy;
    EXPECT_DOUBLE_EQ(*az, c.azimuth) << c.dx << "," << c.dy;
    EXPECT_FALSE(std::signbit(*az));
  }
  EXPECT_FALSE(AzimuthOfDrag({3, 4}, {3, 4}, false));
}

TEST(CameraFacing, ADragUpTheScreenFacesPlusYOutdoorsAndMinusYIndoors) {
  for (const bool yUp : {false, true}) {
    const MetreFrame f = Frame(yUp);
    const std::optional<double> az =
        AzimuthOfDrag(PlanPointAt(f, 100, 100), PlanPointAt(f, 100, 50), false);
    ASSERT_TRUE(az);
    EXPECT_DOUBLE_EQ(*az, yUp ? 90.0 : 270.0);
  }
}

TEST(CameraFacing, ThePlacedCameraLandsOnTheGridAndKeepsItsHeight) {
  CalculationQuantity q;
  q.Kind = CalculatedQuantity::CameraIlluminance;
  const CalculationQuantity snapped = CameraPlacedAt(q, {12.34, 5.67}, 0.5f, 1.5);
  EXPECT_DOUBLE_EQ(snapped.CameraX, 12.5);
  EXPECT_DOUBLE_EQ(snapped.CameraY, 5.5);
  EXPECT_DOUBLE_EQ(snapped.CameraZ, 1.5);  // a camera never placed takes the default
  EXPECT_EQ(snapped.Kind, q.Kind);

  q.CameraZ = 8.0;
  const CalculationQuantity free = CameraPlacedAt(q, {12.34, 5.67}, 0.0f, 1.5);
  EXPECT_DOUBLE_EQ(free.CameraX, static_cast<double>(12.34f));
  EXPECT_DOUBLE_EQ(free.CameraY, static_cast<double>(5.67f));
  EXPECT_DOUBLE_EQ(free.CameraZ, 8.0);
}

TEST(CameraFacing, APressPlacesTheCameraAndADragTurnsTheFacing) {
  const FacingRules rules{1.0f, false, 1.5};
  CalculationQuantity camera;
  camera.Kind = CalculatedQuantity::CameraIlluminance;
  const CalculationQuantity pressed = FacingDraggedTo(camera, {4.2, 7.7}, {4.2, 7.7}, rules);
  EXPECT_DOUBLE_EQ(pressed.CameraX, 4.0);
  EXPECT_DOUBLE_EQ(pressed.CameraY, 8.0);
  const CalculationQuantity dragged = FacingDraggedTo(camera, {4.2, 7.7}, {10.6, -3.4}, rules);
  EXPECT_DOUBLE_EQ(dragged.CameraX, 11.0);
  EXPECT_DOUBLE_EQ(dragged.CameraY, -3.0);
  EXPECT_DOUBLE_EQ(dragged.CameraZ, 1.5);
  // Shift keeps the camera to the axis the pointer has moved further along from the press.
  const FacingRules shifted{1.0f, true, 1.5};
  const CalculationQuantity across = FacingDraggedTo(camera, {4.2, 7.7}, {10.6, 8.4}, shifted);
  EXPECT_DOUBLE_EQ(across.CameraX, 11.0);
  EXPECT_DOUBLE_EQ(across.CameraY, 8.0);  // 7.7, the press's, on the grid
  const CalculationQuantity up = FacingDraggedTo(camera, {4.2, 7.7}, {5.1, 1.0}, shifted);
  EXPECT_DOUBLE_EQ(up.CameraX, 4.0);
  EXPECT_DOUBLE_EQ(up.CameraY, 1.0);

  CalculationQuantity vertical;
  vertical.Kind = CalculatedQuantity::VerticalIlluminance;
  vertical.AzimuthDeg = 33.0;
  EXPECT_DOUBLE_EQ(FacingDraggedTo(vertical, {1, 1}, {1, 1}, rules).AzimuthDeg, 33.0);
  EXPECT_DOUBLE_EQ(FacingDraggedTo(vertical, {1, 1}, {1, 3}, rules).AzimuthDeg, 90.0);

  CalculationQuantity plain;
  plain.AzimuthDeg = 12.0;
  EXPECT_TRUE(FacingDraggedTo(plain, {0, 0}, {5, 5}, rules) == plain);
}

TEST(CameraFacing, EachQuantityHasItsTool) {
  using Q = CalculatedQuantity;
  EXPECT_EQ(FacingToolOf(Q::CameraIlluminance), FacingTool::Camera);
  for (Q q :
       {Q::VerticalIlluminance, Q::SemiCylindricalIlluminance, Q::FourWayCylindricalIlluminance})
    EXPECT_EQ(FacingToolOf(q), FacingTool::Azimuth);
  for (Q q : {Q::HorizontalIlluminance, Q::CylindricalIlluminance, Q::HemisphericalIlluminance})
    EXPECT_EQ(FacingToolOf(q), FacingTool::None);
  EXPECT_DOUBLE_EQ(FacingSetTo({}, 135.0).AzimuthDeg, 135.0);
}

TEST(CameraFacing, TheArrowPointsAlongTheAzimuthOnTheScreen) {
  // 40 pixels long; the barbs 40/3 long at 30 degrees: back 11.55 and aside 6.67 pixels.
  const FacingArrow east = FacingArrowOf(Frame(false), {100, 100}, 0.0, 40);
  EXPECT_EQ(east.head, (Point{140, 100}));
  EXPECT_EQ(east.barbs[0], (Point{128, 93}));
  EXPECT_EQ(east.barbs[1], (Point{128, 107}));
  EXPECT_EQ(FacingArrowOf(Frame(false), {100, 100}, 90.0, 40).head, (Point{100, 140}));
  EXPECT_EQ(FacingArrowOf(Frame(true), {100, 100}, 90.0, 40).head, (Point{100, 60}));
  // 45 degrees: 40 / sqrt(2) = 28.28 pixels along each axis.
  EXPECT_EQ(FacingArrowOf(Frame(true), {100, 100}, 45.0, 40).head, (Point{128, 72}));
}

}  // namespace
}  // namespace veltaro
