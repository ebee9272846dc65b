#include "engine/photometry/PointQuantities.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltaro {
namespace {

// 1000 cd of an isotropic source 2 m above and 2 m beside the point (along +x): D^2 = 8 and the
// light comes in at 45 degrees.
TEST(PointQuantities, IsotropicSourceAtFortyFiveDegrees) {
  PointQuantities facing;
  facing.Add(1000.0, 2.0, 0.0, 2.0, 0.0);
  EXPECT_NEAR(facing.Eh, 88.388, 5e-4);
  EXPECT_NEAR(facing.Ev, 88.388, 5e-4);
  EXPECT_NEAR(facing.Ez, 28.135, 5e-4);
  EXPECT_NEAR(facing.Esc, 56.270, 5e-4);
  EXPECT_NEAR(facing.Ehs, 53.347, 5e-4);

  PointQuantities away;
  away.Add(1000.0, 2.0, 0.0, 2.0, 180.0);
  EXPECT_EQ(away.Ev, 0.0);
  EXPECT_NEAR(away.Esc, 0.0, 1e-12);
  EXPECT_NEAR(away.Eh, 88.388, 5e-4);  // the facing does not change what is not facing
  EXPECT_NEAR(away.Ez, 28.135, 5e-4);

  // Facing across (90 degrees): Ev gets nothing, Esc half of its facing value.
  PointQuantities across;
  across.Add(1000.0, 2.0, 0.0, 2.0, 90.0);
  EXPECT_NEAR(across.Ev, 0.0, 1e-12);
  EXPECT_NEAR(across.Esc, 28.135, 5e-4);

  const PointQuantities maintained = facing.Scaled(0.8);
  EXPECT_NEAR(maintained.Eh, 0.8 * 88.388, 5e-4);
  EXPECT_NEAR(maintained.Esc, 0.8 * 56.270, 5e-4);
}

// A plane square to the light takes I / D^2; one turned by theta from it I cos(theta) / D^2; one
// facing away nothing.
TEST(PointQuantities, FacingPlaneTakesTheCosineOfItsAngleToTheLight) {
  const double s = std::sqrt(0.5);
  EXPECT_NEAR(FacingPlaneIlluminance(1000.0, 2.0, 0.0, 2.0, s, 0.0, s), 125.0, 1e-9);
  EXPECT_NEAR(FacingPlaneIlluminance(1000.0, 2.0, 0.0, 2.0, 1.0, 0.0, 0.0), 88.388, 5e-4);
  EXPECT_NEAR(FacingPlaneIlluminance(1000.0, 2.0, 0.0, 2.0, 0.0, 0.0, 1.0), 88.388, 5e-4);
  EXPECT_EQ(FacingPlaneIlluminance(1000.0, 2.0, 0.0, 2.0, -1.0, 0.0, 0.0), 0.0);
  EXPECT_EQ(FacingPlaneIlluminance(1000.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0), 0.0);
}

}  // namespace
}  // namespace veltaro
