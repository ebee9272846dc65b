#include "engine/road/RoadLuminance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/road/ThresholdIncrement.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

using testing::Lum;

SlotPhotometry Isotropic() {
  return testing::MakeRotational(testing::AngleRange(0, 180, 5), [](double) { return 1000.0; });
}

RoadSurface R3() {
  return LoadRoadSurface("R3", 0.0).value();
}

RoadLuminaires One(const SlotPhotometry& slot, const LuminairePlacement& p, double mf = 1.0) {
  RoadLuminaires l;
  l.placements = {p};
  l.slot = &slot;
  l.options.MaintainanceFactor = mf;
  return l;
}

TEST(RoadLuminance, StraightBelowAnIsotropicSourceForEveryObserver) {
  const SlotPhotometry slot = Isotropic();
  const RoadSurface r3 = R3();
  const RoadLuminaires l = One(slot, Lum(30, 5, 10));
  // 1000 x r(0, 0) x 1e-4 / 10^2, wherever the observer stands.
  for (double oy : {0.5, 5.0, 9.5})
    EXPECT_NEAR(RoadPointLuminance(r3, l, 30, 5, -30, oy), 0.294, 1e-12) << oy;
  EXPECT_NEAR(RoadPointLuminance(r3, One(slot, Lum(30, 5, 10), 0.8), 30, 5, -30, 5), 0.8 * 0.294,
              1e-12);
}

TEST(RoadLuminance, BetaIsZeroWithTheLuminaireBeyondThePointInLine) {
  const SlotPhotometry slot = Isotropic();
  const RoadSurface r3 = R3();
  // tan epsilon 1: 1000 x r(beta, 1) x 1e-4 / 100.
  EXPECT_NEAR(RoadPointLuminance(r3, One(slot, Lum(40, 5, 10)), 30, 5, -30, 5), 0.362, 1e-12);
  EXPECT_NEAR(RoadPointLuminance(r3, One(slot, Lum(20, 5, 10)), 30, 5, -30, 5),
              10.0 * *r3.Coefficient(180.0, 1.0) * 1e-4, 1e-12);
  EXPECT_NEAR(RoadPointLuminance(r3, One(slot, Lum(30, 15, 10)), 30, 5, -30, 5),
              10.0 * *r3.Coefficient(90.0, 1.0) * 1e-4, 1e-12);
  // Beyond tan epsilon 12 a luminaire does not count.
  EXPECT_EQ(RoadPointLuminance(r3, One(slot, Lum(151, 5, 10)), 30, 5, -30, 5), 0.0);
}

TEST(RoadLuminance, FiguresOfAGrid) {
  // Two rows of three: Uo over the whole, Ul along the centre row only.
  const std::vector<double> grid = {1.0, 2.0, 3.0, 2.0, 4.0, 6.0};
  const LuminanceFigures f = SummariseLuminance(grid, 3, 1);
  EXPECT_DOUBLE_EQ(f.average, 3.0);
  EXPECT_DOUBLE_EQ(f.uo, 1.0 / 3.0);
  EXPECT_DOUBLE_EQ(f.ul, 2.0 / 6.0);
  EXPECT_DOUBLE_EQ(SummariseLuminance(grid, 3, 0).ul, 1.0 / 3.0);
}

TEST(ThresholdIncrement, VeilingLuminanceAndTheAgeFactor) {
  EXPECT_NEAR(VeilingConstant(23.0), 10.0019, 5e-5);
  EXPECT_NEAR(VeilingLuminance(1.0, 5.0, 23.0), 0.40008, 5e-6);
  EXPECT_GT(VeilingConstant(60.0), VeilingConstant(23.0));
  EXPECT_NEAR(ThresholdIncrementPercent(0.1, 1.0), 6.5, 1e-12);
  EXPECT_NEAR(ThresholdIncrementPercent(0.1, 2.0), 3.733, 5e-4);
  EXPECT_TRUE(ThresholdIncrementHolds(1.0));
  EXPECT_FALSE(ThresholdIncrementHolds(6.0));
  EXPECT_FALSE(ThresholdIncrementHolds(0.01));
}

TEST(ThresholdIncrement, LuminairesAheadBelowTheScreeningPlaneWithinTheCone) {
  const SlotPhotometry slot = Isotropic();
  // Eye at (0, 0, 1.5) looking 1 degree down along +x; a luminaire 50 m ahead at 10 m stands
  // atan(8.5 / 50) above the horizontal, so theta is that plus 1 degree.
  const double d2 = 50.0 * 50.0 + 8.5 * 8.5;
  const double theta = std::atan(8.5 / 50.0) / testing::kRad + 1.0;
  const double e = 1000.0 * std::cos(theta * testing::kRad) / d2;
  EXPECT_NEAR(VeilingLuminanceAt(One(slot, Lum(50, 0, 10)), 0, 0, 23.0).luminance,
              VeilingConstant(23.0) * e / (theta * theta), 1e-9);
  // Above the 20 degree plane (8.5 m up 20 m ahead), behind the eye, beyond 500 m: nothing.
  EXPECT_EQ(VeilingLuminanceAt(One(slot, Lum(20, 0, 10)), 0, 0, 23.0).luminance, 0.0);
  EXPECT_EQ(VeilingLuminanceAt(One(slot, Lum(-50, 0, 10)), 0, 0, 23.0).luminance, 0.0);
  EXPECT_EQ(VeilingLuminanceAt(One(slot, Lum(501, 0, 10)), 0, 0, 23.0).luminance, 0.0);
  // Far to the side: more than 60 degrees off the line of sight.
  EXPECT_EQ(VeilingLuminanceAt(One(slot, Lum(30, 60, 10)), 0, 0, 23.0).luminance, 0.0);
  // The maintenance factor does not enter: TI takes initial values.
  EXPECT_EQ(VeilingLuminanceAt(One(slot, Lum(50, 0, 10), 0.5), 0, 0, 23.0).luminance,
            VeilingLuminanceAt(One(slot, Lum(50, 0, 10)), 0, 0, 23.0).luminance);
}

}  // namespace
}  // namespace veltaro
