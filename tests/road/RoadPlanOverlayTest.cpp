#include "engine/road/RoadPlanOverlay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/outdoor/RoadwayPointIlluminance.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

TEST(RoadPlanOverlay, TheC0DirectionIsWhereTheFileIsReadAtCZero) {
  // I = 100 + C: the direction drawn must be the one the road formula looks up at C = 0, and the
  // opposite one at C = 180, for every orientation, convention and rotation.
  const SlotPhotometry slot = testing::CompassTable();
  for (float orientation : {0.0f, 180.0f, 90.0f, -90.0f})
    for (bool cie : {false, true})
      for (double rotation : {0.0, 90.0, -45.0}) {
        const double a = C0PlanDirection(orientation, cie, rotation) * testing::kRad;
        IlluminanceOptions options;
        options.CIEOrient = cie;
        const LuminairePlacement p = testing::Lum(0, 0, 10, orientation);
        const double dx = 5.0 * std::cos(a), dy = 5.0 * std::sin(a);
        // C = 0 and C = 360 are the same plane; the table tells them apart (100 and 460).
        const double atZero = RoadwayIntensity(slot, p, dx, dy, 10.0, options, rotation);
        EXPECT_TRUE(std::fabs(atZero - 100.0) < 1e-6 || std::fabs(atZero - 460.0) < 1e-6)
            << orientation << " " << cie << " " << rotation << ": " << atZero;
        EXPECT_NEAR(RoadwayIntensity(slot, p, -dx, -dy, 10.0, options, rotation), 280.0, 1e-6)
            << orientation << " " << cie << " " << rotation;
      }
  // The generator's lower-kerb luminaire (180): along -x with CIEOrient, into the road (+y)
  // without it.
  EXPECT_NEAR(C0PlanDirection(180.0f, true, 0.0), 180.0, 1e-9);
  EXPECT_NEAR(C0PlanDirection(180.0f, false, 0.0), 90.0, 1e-9);
}

}  // namespace
}  // namespace veltaro
