#include "engine/outdoor/RoadwayGrid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/outdoor/RoadwayEvaluator.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/outdoor/RoadwayPointIlluminance.h"
#include "engine/photometry/PointIlluminance.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

using testing::Cube;
using testing::kRad;
using testing::Lum;

// Both forms, the literal point routine and the grid's evaluator, must give `expected`.
void ExpectBoth(const SlotPhotometry& slot, const LuminairePlacement& lum, double dx, double dy,
                const IlluminanceOptions& options, double expected) {
  const double tolerance = 1e-6 * std::max(1.0, std::fabs(expected));
  EXPECT_NEAR(RoadwayPointIlluminance(slot, lum, dx, dy, options), expected, tolerance)
      << "literal at (" << dx << ", " << dy << ")";
  EXPECT_NEAR(RoadwayEvaluator(slot, lum, options).Evaluate(dx, dy), expected, tolerance)
      << "evaluator at (" << dx << ", " << dy << ")";
}

TEST(RoadwayPointIlluminance, TiltMovesThePointButNotTheIncidence) {
  const SlotPhotometry slot = testing::RotationalTable(90);
  const IlluminanceOptions options;
  const double h = 9.0;
  // Straight below: gamma = theta = 0 untilted; with Tilt 30 the same point is seen at gamma 30
  // while the light still falls straight down (theta 0).
  ExpectBoth(slot, Lum(0, 0, 9.0f, 0, 0), 0, 0, options, 1000.0 / (h * h));
  ExpectBoth(slot, Lum(0, 0, 9.0f, 0, 30), 0, 0, options,
             testing::RotationalIntensity(30) / (h * h));
  // Orientation 0 tilts towards -y: the point h tan 30 in front is on the axis (gamma 0) but lit
  // at theta 30; the point as far behind is seen at gamma 60.
  const double front = h * std::tan(30 * kRad);
  const double cos3 = Cube(std::cos(30 * kRad));
  ExpectBoth(slot, Lum(0, 0, 9.0f, 0, 30), 0, -front, options, 1000.0 * cos3 / (h * h));
  ExpectBoth(slot, Lum(0, 0, 9.0f, 0, 30), 0, front, options,
             testing::RotationalIntensity(60) * cos3 / (h * h));
  // Orientation 180 faces +y, so the same tilt leans the other way.
  ExpectBoth(slot, Lum(0, 0, 9.0f, 180, 30), 0, front, options, 1000.0 * cos3 / (h * h));
  // Across the road's cross direction nothing moves: X stays, Y' = -h tan 30.
  const double gammaSide = std::atan(std::hypot(4.0, front) / h) / kRad;
  ExpectBoth(slot, Lum(0, 0, 9.0f, 0, 30), 4.0, 0, options,
             testing::RotationalIntensity(gammaSide) * Cube(h / std::hypot(4.0, h)) / (h * h));
}

TEST(RoadwayPointIlluminance, OrientationTurnsTheRoadFrame) {
  // Where C = 0 and C = 90 point for each orientation (CIEOrient off), and C = 180, 270 opposite;
  // with CIEOrient on every C is 90 more. An orientation that is none of the four is read as 0.
  struct Case {
    float orientation;
    double dx, dy;  // unit direction of the point
    double C;
  };
  const Case cases[] = {
      {0, 0, -1, 0},    {0, -1, 0, 90},    {0, 0, 1, 180},    {0, 1, 0, 270},   {180, 0, 1, 0},
      {180, 1, 0, 90},  {180, 0, -1, 180}, {180, -1, 0, 270}, {90, -1, 0, 0},   {90, 0, 1, 90},
      {90, 1, 0, 180},  {90, 0, -1, 270},  {-90, 1, 0, 0},    {-90, 0, -1, 90}, {-90, -1, 0, 180},
      {-90, 0, 1, 270}, {45, 0, -1, 0},    {45, -1, 0, 90},   {270, 0, -1, 0},  {-180, 0, -1, 0},
  };
  const SlotPhotometry slot = testing::CompassTable();
  const double h = 10.0, r = 5.0;
  const double geometry = Cube(h / std::hypot(r, h)) / (h * h);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "orientation " << c.orientation << " C " << c.C);
    const LuminairePlacement lum = Lum(0, 0, 10.0f, c.orientation);
    ExpectBoth(slot, lum, r * c.dx, r * c.dy, {}, (100.0 + c.C) * geometry);
    const double cie = std::fmod(c.C + 90.0, 360.0);
    ExpectBoth(slot, lum, r * c.dx, r * c.dy, {1.0, true}, (100.0 + cie) * geometry);
  }
  // Off the axes: with O = 0 the point down and to the right has (X, Y') = (3, 3), direction 45,
  // less 90: C = 315.
  ExpectBoth(slot, Lum(0, 0, 10.0f), 3, -3, {},
             (100.0 + 315.0) * Cube(h / std::hypot(3, 3, h)) / (h * h));
}

TEST(RoadwayPointIlluminance, ScaleFactorsAndDarkCases) {
  SlotPhotometry slot = testing::RotationalTable(60);
  slot.LumenScale = 2.0f;
  const IlluminanceOptions half{0.5, false};
  ExpectBoth(slot, Lum(0, 0, 10.0f), 0, 0, half, 1000.0 / 100.0);
  // gamma = atan(20 / 10) = 63.4 lies beyond the table's last angle 60.
  ExpectBoth(slot, Lum(0, 0, 10.0f), 0, 20.0, half, 0.0);
  ExpectBoth(slot, Lum(0, 0, 0.0f), 1.0, 1.0, half, 0.0);
  ExpectBoth(slot, Lum(0, 0, -3.0f), 1.0, 1.0, half, 0.0);
}

TEST(RoadwayPointIlluminance, TypeBFilesAreEvaluatedAsOnAHorizontalArea) {
  const SlotPhotometry slot = testing::FloodTable();
  const IlluminanceOptions options;
  for (const LuminairePlacement& lum : {Lum(0, 0, 9.0f, 0, 20), Lum(0, 0, 12.0f, 135, 40)})
    for (double dx : {-6.0, 0.0, 7.5})
      for (double dy : {-8.0, 0.0, 3.0, 15.0}) {
        const float expected = HorizontalPointIlluminance(slot, lum, dx, dy, options);
        EXPECT_EQ(RoadwayPointIlluminance(slot, lum, dx, dy, options), expected);
        EXPECT_NEAR(RoadwayEvaluator(slot, lum, options).Evaluate(dx, dy), expected,
                    1e-6 * std::max(1.0f, expected));
      }
}

TEST(CalculateRoadwayGrid, MatchesTheLiteralRoutineOverTheRoad) {
  auto model = testing::NewModel(24, 10);
  model->Slots[kRoadwaySlot] = testing::CompassTable();
  RoadwaySettings road;
  road.Arrangement = RoadwayArrangement::Stagger;
  road.Tilt = 15.0f;
  const Result<PlacementList> generated = GenerateRoadwayPlacements(road);
  ASSERT_TRUE(generated.ok());
  PlacementList& list = model->List(CalcKind::Roadway);
  list = generated.value();
  const OutdoorArea area = RoadwayCalculationArea(road);
  LuxGrid grid;
  NoProgress progress;
  ASSERT_TRUE(
      CalculateRoadwayGrid(OutdoorGridInputOf(*model, list, list.Count, area), grid, progress));
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < 24; ++i) {
      const double x = 1.25 + 2.5 * i, y = 9.5 - 1.0 * j;
      float expected = 0.0f;
      for (int k = 0; k < list.Count; ++k)
        expected += RoadwayPointIlluminance(model->Slots[kRoadwaySlot], list[k], x - list[k].x,
                                            y - list[k].y, {});
      EXPECT_NEAR(grid.At(j, i), expected, 1e-5 * expected) << j << ", " << i;
    }
}

}  // namespace
}  // namespace veltaro
