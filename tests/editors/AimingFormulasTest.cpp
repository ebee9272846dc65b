#include "engine/editors/AimingFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace veltaro {
namespace {

struct OrientationCase {
  AimingRules rules;
  float ax, ay;  // from (10, 20)
  float expected;
};

TEST(OrientationTowards, QuartersHalvesAndTheOriginOnBothPlans) {
  const OrientationCase cases[] = {
      // On the ground y grows upwards: 0 points up the plan.
      {AimingRules::Ground, 10, 30, 0.0f},
      {AimingRules::Ground, 10, 10, 180.0f},
      {AimingRules::Ground, 15, 20, 90.0f},
      {AimingRules::Ground, 5, 20, -90.0f},
      {AimingRules::Ground, 10, 20, 0.0f},  // aimed at its own foot
      {AimingRules::Ground, 15, 25, 45.0f},
      {AimingRules::Ground, 5, 15, -135.0f},
      // Before a wall y is the distance from it: 0 points at the wall, where y shrinks.
      {AimingRules::Wall, 10, 0, 0.0f},
      {AimingRules::Wall, 10, 30, 180.0f},
      {AimingRules::Wall, 15, 20, 90.0f},
      {AimingRules::Wall, 5, 20, -90.0f},
      {AimingRules::Wall, 10, 20, 0.0f},
      {AimingRules::Wall, 15, 15, 45.0f},
      {AimingRules::Wall, 5, 25, -135.0f},
  };
  for (const OrientationCase& c : cases)
    EXPECT_FLOAT_EQ(OrientationTowards(c.rules, 10, 20, c.ax, c.ay), c.expected)
        << (c.rules == AimingRules::Ground ? "ground " : "wall ") << c.ax << ", " << c.ay;
}

TEST(TiltTowards, ArcTangentOfDistanceOverHeight) {
  // 10 m high, aimed 10 m away: 45 degrees.
  EXPECT_FLOAT_EQ(TiltTowards(0, 0, 6, 8, 10.0f), 45.0f);
  // 5 m before a 10 m wall, aimed straight at it.
  EXPECT_NEAR(TiltTowards(5, 5, 5, 0, 10.0f), std::atan(0.5) * 180.0 / std::numbers::pi, 1e-5);
  EXPECT_FLOAT_EQ(TiltTowards(3, 4, 3, 4, 8.0f), 0.0f);
  // No height to measure over: straight out, and at its own foot still 0.
  EXPECT_FLOAT_EQ(TiltTowards(0, 0, 1, 0, 0.0f), 90.0f);
  EXPECT_FLOAT_EQ(TiltTowards(0, 0, 0, 0, 0.0f), 0.0f);
}

}  // namespace
}  // namespace veltaro
