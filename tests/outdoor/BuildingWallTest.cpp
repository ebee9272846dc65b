#include "engine/outdoor/BuildingWall.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/outdoor/WallEvaluator.h"
#include "engine/outdoor/WallPointIlluminance.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

using testing::Cube;
using testing::kDeg;
using testing::kRad;
using testing::Lum;

void ExpectBoth(const SlotPhotometry& slot, const LuminairePlacement& lum, double u, double v,
                const IlluminanceOptions& options, double expected) {
  const double tolerance = 1e-6 * std::max(1.0, std::fabs(expected));
  EXPECT_NEAR(WallPointIlluminance(slot, lum, u, v, options), expected, tolerance)
      << "literal at (" << u << ", " << v << ")";
  EXPECT_NEAR(WallEvaluator(slot, lum, options).Evaluate(u, v), expected, tolerance)
      << "evaluator at (" << u << ", " << v << ")";
}

TEST(WallPointIlluminance, TypeCLooksUpFromItsDownwardAxis) {
  // On the ground 4 m in front of the wall, the point 4 m up straight ahead is at gamma
  // 90 + atan(4 / 4) = 135 and tau = 45.
  const LuminairePlacement lum = Lum(5, 4, 0);
  ExpectBoth(testing::RotationalTable(90), lum, 5, 4, {}, 0.0);
  ExpectBoth(testing::RotationalTable(180), lum, 5, 4, {},
             testing::RotationalIntensity(135) * Cube(std::cos(45 * kRad)) / 16.0);
  // Tilt does not enter a Type C calculation.
  ExpectBoth(testing::RotationalTable(180), Lum(5, 4, 0, 0, 60), 5, 4, {},
             testing::RotationalIntensity(135) * Cube(std::cos(45 * kRad)) / 16.0);
}

TEST(WallPointIlluminance, TypeCHorizontalAngleFollowsOrientation) {
  // I = 100 + C. Straight ahead C = O - 90 without CIEOrient; a point at smaller x is further
  // anticlockwise.
  const SlotPhotometry slot = testing::CompassTable();
  const double y = 5.0;
  const double straight = 1.0 / (y * y);
  ExpectBoth(slot, Lum(5, 5, 2, 0), 5, 2, {1.0, true}, 100.0 * straight);
  ExpectBoth(slot, Lum(5, 5, 2, 0), 5, 2, {}, (100.0 + 270.0) * straight);
  ExpectBoth(slot, Lum(5, 5, 2, 120), 5, 2, {}, (100.0 + 30.0) * straight);
  ExpectBoth(slot, Lum(5, 5, 2, 0), 0, 2, {1.0, true},
             (100.0 + 45.0) * Cube(std::cos(45 * kRad)) / 25.0);
}

TEST(WallPointIlluminance, TypeBAimsByOrientationAndTilt) {
  const SlotPhotometry slot = testing::FloodTable(80, 10);
  const double y = 10.0;
  // Tilt 90 aims horizontally: the point straight ahead at the luminaire's height is on the aim.
  ExpectBoth(slot, Lum(5, 10, 3, 0, 90), 5, 3, {}, testing::FloodIntensity(0, 0) / (y * y));
  // Tilt 45: the aim rises at 45 degrees and meets the wall at height 3 + 10.
  ExpectBoth(slot, Lum(5, 10, 3, 0, 45), 5, 13, {},
             testing::FloodIntensity(0, 0) * Cube(std::cos(45 * kRad)) / (y * y));
  // A point to the left (smaller x) has a positive horizontal angle.
  const double H = std::atan(2.0 / y) * kDeg;
  ExpectBoth(slot, Lum(5, 10, 3, 0, 90), 3, 3, {},
             testing::FloodIntensity(H, 0) * Cube(y / std::hypot(2.0, y)) / (y * y));
  // Turned by 30 the aim meets the wall at x + y tan 30.
  const double aimX = 5 + y * std::tan(30 * kRad);
  ExpectBoth(slot, Lum(5, 10, 3, 30, 90), aimX, 3, {},
             testing::FloodIntensity(0, 0) * Cube(std::cos(30 * kRad)) / (y * y));
  // Tilt changes a Type B result.
  EXPECT_NE(WallPointIlluminance(slot, Lum(5, 10, 3, 0, 80), 5, 3, {}),
            WallPointIlluminance(slot, Lum(5, 10, 3, 0, 90), 5, 3, {}));
}

TEST(WallPointIlluminance, TurnedAimCorrectsTheHeight) {
  // Above the turned aim's wall point the height difference is corrected before the angles.
  const SlotPhotometry slot = testing::FloodTable(80, 10);
  const double Ly = 10.0, O = 30 * kRad, dz = 3.0;
  const double u = 5 + Ly * std::tan(O);
  const double dzTurned = dz * (Ly * std::sin(O) + Ly / std::tan(O)) / (Ly / std::tan(O) + u - 5);
  const double g = std::atan2(dzTurned, Ly);
  const double H = 30 + std::atan2(std::cos(g) * (5 - u), Ly) * kDeg;
  const double V = g * kDeg;  // Tilt 90
  const double tau = std::atan(std::hypot(dz, 5 - u) / Ly);
  ExpectBoth(slot, Lum(5, 10, 3, 30, 90), u, 3 + dz, {},
             testing::FloodIntensity(H, V) * Cube(std::cos(tau)) / (Ly * Ly));
}

TEST(WallPointIlluminance, UndefinedGeometryGivesNoLight) {
  // A table lighting every direction, so that only the geometry can make a point dark.
  const SlotPhotometry flood = testing::FloodTable(180, 10);
  const SlotPhotometry rotational = testing::RotationalTable(180);
  for (const SlotPhotometry* slot : {&flood, &rotational}) {
    ExpectBoth(*slot, Lum(5, 0, 3, 0, 90), 5, 4, {}, 0.0);   // standing on the wall
    ExpectBoth(*slot, Lum(5, -2, 3, 0, 90), 5, 4, {}, 0.0);  // behind it
  }
  // Turned a quarter turn the correction divides by zero at the luminaire's own x.
  const LuminairePlacement side = Lum(5.5f, 4, 3, 90, 90);
  ExpectBoth(flood, side, 5.5, 6, {}, 0.0);
  EXPECT_GT(WallPointIlluminance(flood, side, 4.5, 6, {}), 0.0f);
  EXPECT_GT(WallEvaluator(flood, side, {}).Evaluate(6.5, 6), 0.0f);
}

TEST(CalculateWallGrid, RowsRunUpTheWallFromTheTop) {
  // 30 m high, 10 rows: row 0 at 28.5, then 25.5 ... 1.5; columns at 0.5, 1.5, ... along 10 m.
  auto model = testing::NewModel(10, 10);
  model->Slots[31] = testing::RotationalTable(180);
  PlacementList& list = model->List(CalcKind::BuildingExterior);
  testing::Append(list, Lum(5, 4, 0, 0, 0, 31));
  testing::Append(list, Lum(1, 6, 12, 0, 0, 31));
  LuxGrid grid;
  NoProgress progress;
  ASSERT_TRUE(
      CalculateWallGrid(OutdoorGridInputOf(*model, list, 2, {123, 456, 10, 30}), grid, progress));
  auto lux = [](double Lx, double Ly, double Lh, double u, double v) {
    const double dz = v - Lh, across = std::hypot(u - Lx, Ly);
    const double gamma = 90 + std::atan(dz / across) * kDeg;
    return testing::RotationalIntensity(gamma) * Cube(Ly / std::hypot(dz, across)) / (Ly * Ly);
  };
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < 10; ++i) {
      const double u = 0.5 + i, v = 28.5 - 3.0 * j;
      const double expected = lux(5, 4, 0, u, v) + lux(1, 6, 12, u, v);
      EXPECT_NEAR(grid.At(j, i), expected, 1e-5 * expected) << j << ", " << i;
    }
}

}  // namespace
}  // namespace veltaro
