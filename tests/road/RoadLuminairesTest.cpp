#include "engine/road/RoadLuminaires.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/outdoor/RoadwayEvaluator.h"
#include "engine/outdoor/RoadwayPointIlluminance.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

using testing::Lum;

TEST(RoadLuminaires, TheC0RotationTurnsThePlanesAboutTheAxis) {
  // I = 100 + C. A luminaire at the lower kerb (Orientation 180) with CIEOrient sees the point
  // ahead along +x at C = 180 and the point across the road at C = 90; turned by 90 degrees the
  // same points are seen 90 degrees lower.
  SlotPhotometry slot = testing::CompassTable();
  slot.LumenScale = 2.0f;
  RoadLuminaires l;
  l.placements = {Lum(0, 0, 10, 180)};
  l.slot = &slot;
  l.options.CIEOrient = true;
  EXPECT_NEAR(l.IntensityToward(0, 5, 0, 0), 2.0 * 280.0, 1e-9);
  EXPECT_NEAR(l.IntensityToward(0, 0, 5, 0), 2.0 * 190.0, 1e-9);
  l.c0Rotation = 90.0;
  EXPECT_NEAR(l.IntensityToward(0, 5, 0, 0), 2.0 * 190.0, 1e-9);
  EXPECT_NEAR(l.IntensityToward(0, 0, 5, 0), 2.0 * 100.0, 1e-9);
  // Without CIEOrient C0 points across the road, into it.
  l.c0Rotation = 0.0;
  l.options.CIEOrient = false;
  EXPECT_NEAR(l.IntensityToward(0, 0, 5, 0), 2.0 * 100.0, 1e-9);
  EXPECT_NEAR(l.IntensityToward(0, 5, 0, 0), 2.0 * 190.0, 1e-9);
}

TEST(RoadLuminaires, TheRoadIlluminanceIsTheIntensityOverTheDistanceSquared) {
  // RoadwayPointIlluminance is I cos^3(theta) / h^2 of the same intensity.
  const SlotPhotometry slot = testing::CompassTable();
  const LuminairePlacement p = Lum(0, 0, 8, 0, 10);
  const IlluminanceOptions options;
  for (const auto& [dx, dy] : {std::pair{3.0, -2.0}, std::pair{-4.0, 1.0}, std::pair{0.0, 0.0}}) {
    const double I = RoadwayIntensity(slot, p, dx, dy, 8.0, options);
    const double d2 = dx * dx + dy * dy + 64.0;
    const double expected = I * 8.0 / (d2 * std::sqrt(d2));
    EXPECT_NEAR(RoadwayPointIlluminance(slot, p, dx, dy, options), expected, 1e-5 * expected)
        << dx << ", " << dy;
  }
}

TEST(RoadLuminaires, AFloodlightsIntensityIsThatOfItsHorizontalIlluminance) {
  // Type B: the road takes the horizontal formula, E = I cos^3(theta) / h^2, aim and tilt
  // included.
  const SlotPhotometry slot = testing::FloodTable();
  const LuminairePlacement p = Lum(0, 0, 12, 30, 20);
  const IlluminanceOptions options;
  for (const auto& [dx, dy] : {std::pair{2.0, 6.0}, std::pair{-3.0, 4.0}, std::pair{1.0, 9.0}}) {
    const double I = RoadwayIntensity(slot, p, dx, dy, 12.0, options);
    const double d2 = dx * dx + dy * dy + 144.0;
    const double expected = I * 12.0 / (d2 * std::sqrt(d2));
    EXPECT_GT(I, 0.0) << dx << ", " << dy;
    EXPECT_NEAR(RoadwayPointIlluminance(slot, p, dx, dy, options), expected, 1e-5 * expected)
        << dx << ", " << dy;
  }
}

TEST(RoadLuminaires, TheRoadwayGridTurnsItsPlanesAsTheEvaluationDoes) {
  // The grid's evaluator and the literal formula take the same rotation; with I = 100 + C the
  // point ahead of a lower-kerb luminaire (CIEOrient) goes from C = 180 to C = 90.
  const SlotPhotometry slot = testing::CompassTable();
  const LuminairePlacement p = Lum(0, 0, 10, 180);
  IlluminanceOptions options;
  options.CIEOrient = true;
  const double cos3 = std::pow(10.0 / std::hypot(5.0, 10.0), 3.0);
  // Whole turns of rotation change nothing, however many: 1e12 + 90 is 90 as far as C goes.
  for (const auto& [rotation, C] :
       {std::pair{0.0, 180.0}, std::pair{90.0, 90.0}, std::pair{-270.0, 90.0},
        std::pair{720.0 + 90.0, 90.0}, std::pair{360.0 * 1e9 + 90.0, 90.0}}) {
    const double expected = (100.0 + C) * cos3 / 100.0;
    EXPECT_NEAR(RoadwayPointIlluminance(slot, p, 5, 0, options, rotation), expected, 1e-5)
        << rotation;
    EXPECT_NEAR(RoadwayEvaluator(slot, p, options, rotation).Evaluate(5, 0), expected, 1e-5)
        << rotation;
  }
}

}  // namespace
}  // namespace veltaro
