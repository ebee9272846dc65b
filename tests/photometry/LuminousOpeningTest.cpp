#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/photometry/LuminousOpening.h"
#include "tests/support/PhotometryTables.h"

namespace veltaro {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180.0;

SlotPhotometry WithOpening(float width, float length, float height) {
  SlotPhotometry d =
      testing::MakeRotational(testing::AngleRange(0, 90, 5), [](double) { return 1.0; });
  d.Width = width;
  d.Length = length;
  d.Height = height;
  return d;
}

TEST(LuminousOpening, ReadsTheShapesOfTheSignConvention) {
  using Shape = LuminousOpening::Shape;
  struct Case {
    float w, l, h;
    Shape shape;
    double bottom;
  };
  for (const Case c :
       {Case{0.6f, 1.2f, 0.0f, Shape::Rectangle, 0.72}, Case{0.0f, 0.0f, 0.0f, Shape::None, 0.0},
        Case{-0.2f, 0.0f, 0.0f, Shape::Ellipse, kPi * 0.01},
        Case{-0.2f, -0.2f, 0.0f, Shape::Ellipse, kPi * 0.01},
        Case{-0.2f, -0.4f, 0.0f, Shape::Ellipse, kPi * 0.02},
        Case{-0.2f, -0.2f, -0.2f, Shape::Spheroid, kPi * 0.01}}) {
    const LuminousOpening o = LuminousOpeningOf(WithOpening(c.w, c.l, c.h));
    EXPECT_EQ(o.shape, c.shape) << c.w << " " << c.l << " " << c.h;
    EXPECT_NEAR(o.BottomArea(), c.bottom, 1e-6) << c.w << " " << c.l << " " << c.h;
    EXPECT_EQ(o.HasArea(), c.bottom > 0.0);
  }
}

TEST(LuminousOpening, ProjectsTheBottomAndTheSidesFacingTheEye) {
  // 0.6 m along C0-C180 (width) by 1.2 m along C90-C270 (length), sides 0.1 m high.
  const LuminousOpening o = LuminousOpeningOf(WithOpening(0.6f, 1.2f, 0.1f));
  EXPECT_NEAR(o.ProjectedArea(0.0, 0.0), 0.72, 1e-6);
  // From gamma 60 in the C0 plane: 0.72 cos 60 + the long side 1.2 x 0.1 x sin 60.
  EXPECT_NEAR(o.ProjectedArea(60.0, 0.0), 0.72 * 0.5 + 0.12 * std::sin(60 * kRad), 1e-6);
  // In the C90 plane the short side shows: 0.6 x 0.1.
  EXPECT_NEAR(o.ProjectedArea(60.0, 90.0), 0.72 * 0.5 + 0.06 * std::sin(60 * kRad), 1e-6);
  // From the horizontal at C 45 two sides show, each by cos 45.
  EXPECT_NEAR(o.ProjectedArea(90.0, 45.0), (0.12 + 0.06) * std::cos(45 * kRad), 1e-6);
  // A flat opening shows nothing from the horizontal.
  EXPECT_NEAR(LuminousOpeningOf(WithOpening(0.6f, 0.6f, 0.0f)).ProjectedArea(90.0, 0.0), 0.0,
              1e-12);
}

TEST(LuminousOpening, RoundShapesShowTheirMantleOrStayTheSame) {
  // A vertical cylinder of diameter 0.2 m and height 0.3 m: from gamma 90 its mantle, 0.2 x 0.3.
  const LuminousOpening cylinder = LuminousOpeningOf(WithOpening(-0.2f, -0.2f, 0.3f));
  EXPECT_NEAR(cylinder.ProjectedArea(90.0, 30.0), 0.06, 1e-6);
  EXPECT_NEAR(cylinder.ProjectedArea(0.0, 0.0), kPi * 0.01, 1e-6);
  // A sphere shows the same disc from everywhere.
  const LuminousOpening sphere = LuminousOpeningOf(WithOpening(-0.2f, -0.2f, -0.2f));
  for (double gamma : {0.0, 35.0, 90.0, 150.0})
    EXPECT_NEAR(sphere.ProjectedArea(gamma, 70.0), kPi * 0.01, 1e-6) << gamma;
}

TEST(LuminousOpening, TakesAEulumdatAreaWithItsFourSideHeights) {
  SlotPhotometry d = WithOpening(0.0f, 0.0f, 0.0f);
  d.Format = "EULUMDAT";
  d.Eulumdat.LuminousLength = 1200.0f;
  d.Eulumdat.LuminousWidth = 300.0f;
  d.Eulumdat.LuminousHeights = {50.0f, 0.0f, 0.0f, 20.0f};
  const LuminousOpening o = LuminousOpeningOf(d);
  EXPECT_NEAR(o.BottomArea(), 0.36, 1e-9);
  // Toward C0 the side of 1.2 m x 0.05 m, toward C180 none; toward C270 0.3 m x 0.02 m.
  EXPECT_NEAR(o.ProjectedArea(90.0, 0.0), 0.06, 1e-9);
  EXPECT_NEAR(o.ProjectedArea(90.0, 180.0), 0.0, 1e-9);
  EXPECT_NEAR(o.ProjectedArea(90.0, 270.0), 0.006, 1e-9);
  // A width of 0 is a round area of the length's diameter.
  d.Eulumdat.LuminousWidth = 0.0f;
  d.Eulumdat.LuminousLength = 200.0f;
  d.Eulumdat.LuminousHeights = {0.0f, 0.0f, 0.0f, 0.0f};
  EXPECT_NEAR(LuminousOpeningOf(d).BottomArea(), kPi * 0.01, 1e-9);
}

}  // namespace
}  // namespace veltaro
