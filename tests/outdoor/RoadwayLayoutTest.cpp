#include "engine/outdoor/RoadwayLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/GridStatistics.h"

namespace veltaro {
namespace {

struct Expected {
  float x, y, orientation;
};

RoadwaySettings Defaults(RoadwayArrangement arrangement, bool left = true, bool right = true) {
  RoadwaySettings road;  // RoadLength 60, Spacing 30, LaneWidth 10, ArmLength 1.5, height 9
  road.Arrangement = arrangement;
  road.BeyondLeft = left;
  road.BeyondRight = right;
  road.Tilt = 5.0f;
  return road;
}

void ExpectPlacements(const RoadwaySettings& road, const std::vector<Expected>& expected) {
  const Result<PlacementList> r = GenerateRoadwayPlacements(road);
  ASSERT_TRUE(r.ok()) << r.message().text;
  ASSERT_EQ(r->Count, expected.size());
  for (int k = 0; k < r->Count; ++k) {
    const LuminairePlacement& p = r.value()[k];
    EXPECT_EQ(p.x, expected[static_cast<size_t>(k)].x) << "placement " << k;
    EXPECT_EQ(p.y, expected[static_cast<size_t>(k)].y) << "placement " << k;
    EXPECT_EQ(p.Orientation, expected[static_cast<size_t>(k)].orientation) << "placement " << k;
    EXPECT_EQ(p.MountingHeight, road.MountingHeight);
    EXPECT_EQ(p.Tilt, road.Tilt);
    EXPECT_EQ(p.Slot, kRoadwaySlot);
  }
}

TEST(GenerateRoadwayPlacements, SingleSideDefaults) {
  ExpectPlacements(Defaults(RoadwayArrangement::SingleSide),
                   {{15, 1.5f, 180}, {45, 1.5f, 180}, {-15, 1.5f, 180}, {75, 1.5f, 180}});
  ExpectPlacements(Defaults(RoadwayArrangement::SingleSide, false, false),
                   {{15, 1.5f, 180}, {45, 1.5f, 180}});
  ExpectPlacements(Defaults(RoadwayArrangement::SingleSide, true, false),
                   {{15, 1.5f, 180}, {45, 1.5f, 180}, {-15, 1.5f, 180}});
}

TEST(GenerateRoadwayPlacements, StaggerDefaults) {
  ExpectPlacements(Defaults(RoadwayArrangement::Stagger), {{30, 8.5f, 0},
                                                           {15, 1.5f, 180},
                                                           {45, 1.5f, 180},
                                                           {0, 8.5f, 0},
                                                           {60, 8.5f, 0},
                                                           {-15, 1.5f, 180},
                                                           {75, 1.5f, 180},
                                                           {-30, 8.5f, 0},
                                                           {90, 8.5f, 0}});
  ExpectPlacements(Defaults(RoadwayArrangement::Stagger, false, true), {{30, 8.5f, 0},
                                                                        {15, 1.5f, 180},
                                                                        {45, 1.5f, 180},
                                                                        {0, 8.5f, 0},
                                                                        {60, 8.5f, 0},
                                                                        {75, 1.5f, 180},
                                                                        {90, 8.5f, 0}});
}

TEST(GenerateRoadwayPlacements, OppositeAndDoubleArmPairEachPosition) {
  // Opposite: the upper kerb first, then the lower, at each x; left x before right x.
  ExpectPlacements(Defaults(RoadwayArrangement::Opposite, false, false),
                   {{15, 8.5f, 0}, {15, 1.5f, 180}, {45, 8.5f, 0}, {45, 1.5f, 180}});
  // Double Arm: arms of 1.5 m either side of the centre line y = 5.
  ExpectPlacements(Defaults(RoadwayArrangement::DoubleArm, false, false),
                   {{15, 3.5f, 0}, {15, 6.5f, 180}, {45, 3.5f, 0}, {45, 6.5f, 180}});
}

TEST(GenerateRoadwayPlacements, CrossRoadStartsAtTheIntersectionDistance) {
  RoadwaySettings road = Defaults(RoadwayArrangement::CrossRoad);
  road.IntsctnDistance = 5.0f;
  const Result<PlacementList> r = GenerateRoadwayPlacements(road);
  ASSERT_TRUE(r.ok());
  // h = 5, 35 within the arms, 65, 95 beyond; 125 > 2 x 60 ends it: eight placements per step.
  ASSERT_EQ(r->Count, 32);
  const std::vector<Expected> first{{55, 68.5f, 0},   {55, 61.5f, 180}, {61.5f, 55, -90},
                                    {68.5f, 55, 90},  {75, 68.5f, 0},   {75, 61.5f, 180},
                                    {61.5f, 75, -90}, {68.5f, 75, 90}};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(r.value()[k].x, first[static_cast<size_t>(k)].x) << k;
    EXPECT_EQ(r.value()[k].y, first[static_cast<size_t>(k)].y) << k;
    EXPECT_EQ(r.value()[k].Orientation, first[static_cast<size_t>(k)].orientation) << k;
  }
  EXPECT_EQ(r.value()[8].x, 25.0f);   // h = 35
  EXPECT_EQ(r.value()[31].x, 68.5f);  // h = 95, the far group's last: (L + W - A, L + W + h, 90)
  EXPECT_EQ(r.value()[31].y, 165.0f);
  const OutdoorArea area = RoadwayCalculationArea(road);
  EXPECT_EQ(area, (OutdoorArea{0, 0, 130.0f, 130.0f}));
  road.BeyondLeft = road.BeyondRight = false;
  EXPECT_EQ(GenerateRoadwayPlacements(road)->Count, 16);
}

TEST(RoadwayCalculationArea, IsTheRoadOrTheCrossingSquare) {
  EXPECT_EQ(RoadwayCalculationArea(Defaults(RoadwayArrangement::Stagger)),
            (OutdoorArea{0, 0, 60.0f, 10.0f}));
  RoadwaySettings road = Defaults(RoadwayArrangement::CrossRoad);
  road.RoadLength = 40.0f;
  road.LaneWidth = 7.0f;
  EXPECT_EQ(RoadwayCalculationArea(road), (OutdoorArea{0, 0, 87.0f, 87.0f}));
}

// A cross road of 60 m arms and a 10 m lane is a 130 m square; 13 points a side stand at
// 5, 15, ..., 125 m, so only the seventh column and row (65 m) are on a road: 13 + 13 - 1 = 25
// points. With 26 columns (2.5, 7.5, ..., 127.5 m) the 13th and 14th (62.5 and 67.5 m) are.
TEST(RoadSurfaceMask, ACrossRoadsTwoRoadsWithoutItsCorners) {
  const RoadwaySettings road = Defaults(RoadwayArrangement::CrossRoad);
  const PointMask mask = RoadSurfaceMask(road, 13, 13);
  ASSERT_FALSE(mask.Whole());
  int count = 0;
  for (int j = 0; j < 13; ++j)
    for (int i = 0; i < 13; ++i) {
      EXPECT_EQ(mask.Contains(i, j), i == 6 || j == 6) << i << "," << j;
      count += mask.Contains(i, j) ? 1 : 0;
    }
  EXPECT_EQ(count, 25);

  const PointMask wide = RoadSurfaceMask(road, 26, 13);
  for (int j = 0; j < 13; ++j)
    for (int i = 0; i < 26; ++i)
      EXPECT_EQ(wide.Contains(i, j), i == 12 || i == 13 || j == 6) << i << "," << j;
}

TEST(RoadSurfaceMask, AStraightRoadIsAllRoad) {
  EXPECT_TRUE(RoadSurfaceMask(Defaults(RoadwayArrangement::Stagger), 13, 13).Whole());
}

// 20 lx on the roads and 0.01 lx in the corners: the road's statistics are 20 lx throughout, the
// corners move neither the minimum nor the average; one road point at 5 lx makes the minimum 5
// and the average (24 x 20 + 5) / 25 = 19.4 lx.
TEST(RoadSurfaceMask, TheCornersLeaveTheStatisticsAlone) {
  const RoadwaySettings road = Defaults(RoadwayArrangement::CrossRoad);
  const PointMask mask = RoadSurfaceMask(road, 13, 13);
  auto grid = std::make_unique<LuxGrid>();
  for (int j = 0; j < 13; ++j)
    for (int i = 0; i < 13; ++i) grid->At(j, i) = mask.Contains(i, j) ? 20.0f : 0.01f;
  GridStatistics s = ComputeGridStatistics(*grid, 13, 13, mask);
  EXPECT_EQ(s.Min, 20.0f);
  EXPECT_EQ(s.Max, 20.0f);
  EXPECT_FLOAT_EQ(s.Average, 20.0f);

  grid->At(6, 0) = 5.0f;
  s = ComputeGridStatistics(*grid, 13, 13, mask);
  EXPECT_EQ(s.Min, 5.0f);
  EXPECT_EQ(s.Max, 20.0f);
  EXPECT_FLOAT_EQ(s.Average, 19.4f);
}

TEST(GenerateRoadwayPlacements, RefusesMoreThanTheListHolds) {
  RoadwaySettings road = Defaults(RoadwayArrangement::SingleSide);
  road.Spacing = 1.0f;  // d = 0.5 ... 59.5: 60 steps, two luminaires each
  Result<PlacementList> r = GenerateRoadwayPlacements(road);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message().text, "This arrangement needs 120 luminaires; at most 100 fit.");
  EXPECT_EQ(r.message().kind, MessageKind::Error);

  road.Spacing = 1.2f;  // d = 0.6 ... 59.4 (float steps): 50 steps, exactly 100 luminaires
  r = GenerateRoadwayPlacements(road);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->Count, 100);

  // A spacing so small against the road that the walk is cut short is still refused, as a bound.
  road.Spacing = 1e-6f;
  r = GenerateRoadwayPlacements(road);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message().text.rfind("This arrangement needs more than ", 0), 0u);
}

TEST(GenerateRoadwayPlacements, RefusesSpacingsThatWouldNeverEndTheRoad) {
  for (float spacing : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
    for (int code = 0; code < static_cast<int>(kRoadwayArrangementNames.size()); ++code) {
      RoadwaySettings road = Defaults(FromCode<RoadwayArrangement>(code));
      road.Spacing = spacing;
      const Result<PlacementList> r = GenerateRoadwayPlacements(road);
      ASSERT_FALSE(r.ok());
      EXPECT_EQ(r.message().text, "Spacing must be greater than zero!");
    }
  }
}

TEST(GenerateRoadwayPlacements, RefusesUnknownArrangementsAndEndlessDimensions) {
  EXPECT_EQ(GenerateRoadwayPlacements(Defaults(FromCode<RoadwayArrangement>(5))).message().text,
            "Please choose a roadway arrangement.");
  EXPECT_EQ(GenerateRoadwayPlacements(Defaults(FromCode<RoadwayArrangement>(255))).message().text,
            "Please choose a roadway arrangement.");
  RoadwaySettings road = Defaults(RoadwayArrangement::SingleSide);
  road.RoadLength = std::numeric_limits<float>::infinity();
  EXPECT_EQ(GenerateRoadwayPlacements(road).message().text,
            "The roadway dimensions must be finite numbers.");
  road = Defaults(RoadwayArrangement::CrossRoad);
  road.IntsctnDistance = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(GenerateRoadwayPlacements(road).ok());
}

TEST(GenerateRoadwayPlacements, TooLongASpacingGivesNoPlacement) {
  RoadwaySettings road = Defaults(RoadwayArrangement::SingleSide);
  road.Spacing = 150.0f;  // d = 75 > 60 at once
  const Result<PlacementList> r = GenerateRoadwayPlacements(road);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->Count, 0);
}

}  // namespace
}  // namespace veltaro
