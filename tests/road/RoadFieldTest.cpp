#include "engine/road/RoadField.h"

#include <gtest/gtest.h>

#include "engine/core/RoadDescription.h"
#include "engine/outdoor/RoadwayLayout.h"

namespace veltaro {
namespace {

RoadField FieldOf(const RoadwaySettings& road, int lanes) {
  Result<RoadField> f = MakeRoadField(road, GenerateRoadwayPlacements(road).value(), lanes);
  EXPECT_TRUE(f.ok()) << (f.ok() ? "" : f.message().text);
  return f.value();
}

TEST(RoadField, PointsAlong) {
  struct Case {
    double length;
    int points;
  };
  for (const Case c : {Case{25.0, 10}, Case{30.0, 10}, Case{30.5, 11}, Case{40.5, 14},
                       Case{45.0, 15}, Case{10.0, 10}})
    EXPECT_EQ(PointsAlongField(c.length), c.points) << c.length;
}

TEST(RoadField, TheFieldOfTheLowerRowNearestTheMiddle) {
  // Defaults: single side at x = 15, 45, -15, 75 along y = 1.5; the middle of the road is 30.
  // Poles of 9 m, for the glare observers' distance below.
  RoadwaySettings road;
  road.MountingHeight = 9.0f;
  const RoadField f = FieldOf(road, 2);
  EXPECT_DOUBLE_EQ(f.start, 15.0);
  EXPECT_DOUBLE_EQ(f.length, 30.0);
  ASSERT_EQ(f.along, 10);
  EXPECT_DOUBLE_EQ(f.xs.front(), 16.5);
  EXPECT_DOUBLE_EQ(f.xs.back(), 43.5);
  // Three points across each 5 m lane at 1/6, 1/2, 5/6; observers in the middle, 60 m before.
  ASSERT_EQ(f.ys.size(), 6u);
  const double expected[] = {5.0 / 6.0, 2.5, 25.0 / 6.0, 5.0 + 5.0 / 6.0, 7.5, 5.0 + 25.0 / 6.0};
  for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(f.ys[i], expected[i], 1e-12) << i;
  EXPECT_DOUBLE_EQ(f.observerX, -45.0);
  ASSERT_EQ(f.observerYs.size(), 2u);
  EXPECT_DOUBLE_EQ(f.observerYs[1], 7.5);
  // The TI observer starts 2.75 (H - 1.5) before the field's first luminaire, in steps of 3 m.
  EXPECT_DOUBLE_EQ(f.glareXs.front(), 15.0 - 2.75 * 7.5);
  EXPECT_DOUBLE_EQ(f.glareXs[1] - f.glareXs[0], 3.0);
  // The edge strips are a lane wide either side of each kerb.
  EXPECT_NEAR(f.stripYs[0][1], -2.5, 1e-12);
  EXPECT_NEAR(f.stripYs[3][1], 12.5, 1e-12);
}

TEST(RoadField, StaggerTakesTheLowerKerbsRow) {
  RoadwaySettings road;
  road.Arrangement = RoadwayArrangement::Stagger;
  const RoadField f = FieldOf(road, 3);
  EXPECT_DOUBLE_EQ(f.start, 15.0);
  EXPECT_DOUBLE_EQ(f.length, 30.0);
  EXPECT_EQ(f.ys.size(), 9u);
}

TEST(RoadField, ALongSpacingTakesThreeMetreSteps) {
  RoadwaySettings road;
  road.Spacing = 40.5f;
  road.RoadLength = 200.0f;
  const RoadField f = FieldOf(road, 1);
  EXPECT_EQ(f.along, 14);
  EXPECT_NEAR(f.step, 40.5 / 14.0, 1e-12);
}

TEST(RoadField, AShortRoadNamesTheLengthItNeeds) {
  // The field's middle is at 30; luminaires must reach 500 m past the last TI observer, at
  // 15 - 2.75 x 7.5 + 9 x 3 = 21.375: 491.375 m past the middle, which the arrangement, going on
  // beyond the end, reaches with a road of 492 m.
  RoadwaySettings road;
  road.MountingHeight = 9.0f;
  const RoadField f = FieldOf(road, 2);
  EXPECT_NE(f.tooShort.find("at least 492 m"), std::string::npos) << f.tooShort;
  road.BeyondRight = false;
  EXPECT_NE(FieldOf(road, 2).tooShort.find("at least 983 m"), std::string::npos);
}

TEST(RoadField, RefusesWhatHasNoField) {
  RoadwaySettings road;
  const PlacementList placed = GenerateRoadwayPlacements(road).value();
  EXPECT_EQ(MakeRoadField(road, placed, 0).message().text, kTooFewLanes);
  RoadwaySettings cross = road;
  cross.Arrangement = RoadwayArrangement::CrossRoad;
  EXPECT_EQ(MakeRoadField(cross, GenerateRoadwayPlacements(cross).value(), 2).message().text,
            kRoadNotStraight);
  PlacementList one;
  one.Count = 1;
  one[0] = placed[0];
  EXPECT_EQ(MakeRoadField(road, one, 2).message().text, kNoFieldPair);
  RoadwaySettings sparse = road;
  sparse.Spacing = 4000.0f;
  sparse.RoadLength = 9000.0f;
  EXPECT_EQ(MakeRoadField(sparse, GenerateRoadwayPlacements(sparse).value(), 2).message().text,
            kFieldTooLong);
  // Luminaires 0.1 m up reach 1.2 m: no point of the field.
  RoadwaySettings low = road;
  low.MountingHeight = 0.1f;
  EXPECT_EQ(MakeRoadField(low, GenerateRoadwayPlacements(low).value(), 2).message().text,
            kNoLuminaireInReach);
}

}  // namespace
}  // namespace veltaro
