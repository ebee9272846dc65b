#include "engine/diagrams/RoadwayPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/outdoor/RoadwayLayout.h"
#include "tests/support/RecordingCanvas.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::RecordingCanvas;

constexpr Rgb kBackground = Rgb::Grey(212);

RoadwaySettings Road(RoadwayArrangement arrangement) {
  RoadwaySettings road;  // 60 m long, 10 m wide, arms of 1.5 m, spacing 30, both extents on
  road.Arrangement = arrangement;
  return road;
}

TEST(FitRoadwayPlan, KeepsTheProportionsAndCentres) {
  struct Case {
    const char* what;
    RoadwayArrangement arrangement;
    float length, width;
    int areaWidth, areaHeight;
    int left, top, planWidth, planHeight;
  };
  const Case cases[] = {
      // 600 x 300 free is relatively taller than 60 x 10: the width decides.
      {"straight", RoadwayArrangement::Stagger, 60, 10, 610, 310, 5, 105, 600, 100},
      // The square of 130 m is relatively narrower: the height decides.
      {"cross road", RoadwayArrangement::CrossRoad, 60, 10, 610, 310, 155, 5, 300, 300},
      {"tall area", RoadwayArrangement::Opposite, 20, 40, 410, 1010, 5, 105, 400, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoadwaySettings road = Road(c.arrangement);
    road.RoadLength = c.length;
    road.LaneWidth = c.width;
    const MetreFrame f = FitRoadwayPlan(road, c.areaWidth, c.areaHeight);
    ASSERT_TRUE(f.valid);
    EXPECT_EQ(f.left, c.left);
    EXPECT_EQ(f.top, c.top);
    EXPECT_EQ(f.width, c.planWidth);
    EXPECT_EQ(f.height, c.planHeight);
    // Plan metres have y upwards: the lower kerb is the bottom pixel row.
    const double planWidth =
        c.arrangement == RoadwayArrangement::CrossRoad ? 2.0 * c.length + c.width : c.length;
    const double planHeight = c.arrangement == RoadwayArrangement::CrossRoad ? planWidth : c.width;
    EXPECT_EQ(f.ToPixelX(0.0), f.left);
    EXPECT_EQ(f.ToPixelX(planWidth), f.Right());
    EXPECT_EQ(f.ToPixelY(0.0), f.Bottom());
    EXPECT_EQ(f.ToPixelY(planHeight), f.top);
  }
}

TEST(FitRoadwayPlan, ALongNarrowRoadEndsWhereItIsDrawn) {
  // 2000 m by 5 m is 3 pixels high in 1300 pixels: one mean scale would put the far end 50
  // pixels short of the drawn road.
  RoadwaySettings road = Road(RoadwayArrangement::SingleSide);
  road.RoadLength = 2000.0f;
  road.LaneWidth = 5.0f;
  const MetreFrame f = FitRoadwayPlan(road, 1310, 610);
  ASSERT_TRUE(f.valid);
  EXPECT_EQ(f.width, 1300);
  EXPECT_EQ(f.height, 3);
  EXPECT_EQ(f.ToPixelX(2000.0), f.Right());
  EXPECT_EQ(f.ToPixelX(1000.0), f.left + 650);
  EXPECT_EQ(f.ToPixelY(5.0), f.top);
  // A sliver still gets a pixel across.
  road.LaneWidth = 0.001f;
  EXPECT_EQ(FitRoadwayPlan(road, 1310, 610).height, 1);
}

TEST(FitRoadwayPlan, NoRoadOrNoRoomDrawsNothing) {
  RoadwaySettings road = Road(RoadwayArrangement::SingleSide);
  EXPECT_FALSE(FitRoadwayPlan(road, 10, 300).valid);
  EXPECT_FALSE(FitRoadwayPlan(road, 300, 0).valid);
  for (float bad : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(),
                    std::numeric_limits<float>::infinity()}) {
    RoadwaySettings r = road;
    r.LaneWidth = bad;
    EXPECT_FALSE(FitRoadwayPlan(r, 610, 310).valid) << bad;
    r = road;
    r.RoadLength = bad;
    r.Arrangement = RoadwayArrangement::CrossRoad;
    EXPECT_FALSE(FitRoadwayPlan(r, 610, 310).valid) << bad;
  }
}

struct Pole {
  float x, y, orientation;
};

void ExpectPoles(const std::vector<LuminairePlacement>& got, const std::vector<Pole>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].x, want[i].x) << i;
    EXPECT_EQ(got[i].y, want[i].y) << i;
    EXPECT_EQ(got[i].Orientation, want[i].orientation) << i;
    EXPECT_EQ(got[i].Slot, kRoadwaySlot) << i;
  }
}

TEST(RoadwayPlanPlacements, ShowsThePolesWithinTheRoadWhateverTheExtentsSay) {
  // The Stagger defaults without the four that stand beyond the ends.
  ExpectPoles(RoadwayPlanPlacements(Road(RoadwayArrangement::Stagger)),
              {{30, 8.5f, 0}, {15, 1.5f, 180}, {45, 1.5f, 180}, {0, 8.5f, 0}, {60, 8.5f, 0}});
  RoadwaySettings road = Road(RoadwayArrangement::SingleSide);
  road.BeyondLeft = road.BeyondRight = false;
  ExpectPoles(RoadwayPlanPlacements(road), {{15, 1.5f, 180}, {45, 1.5f, 180}});
  // Cross Road: h = 5 and 35 lie within the 60 m arms, eight poles each.
  road = Road(RoadwayArrangement::CrossRoad);
  const std::vector<LuminairePlacement> cross = RoadwayPlanPlacements(road);
  ASSERT_EQ(cross.size(), 16u);
  ExpectPoles({cross.begin(), cross.begin() + 4},
              {{55, 68.5f, 0}, {55, 61.5f, 180}, {61.5f, 55, -90}, {68.5f, 55, 90}});
  EXPECT_EQ(cross[15].y, 105.0f);  // (L + W - A, L + W + h) for h = 35
}

TEST(RoadwayPlanPlacements, ShowsWhatTheListCouldNotHold) {
  // 120 poles within the road: the list refuses them, the plan shows them all.
  RoadwaySettings road = Road(RoadwayArrangement::Opposite);
  road.Spacing = 1.0f;
  ASSERT_FALSE(GenerateRoadwayPlacements(road).ok());
  EXPECT_EQ(RoadwayPlanPlacements(road).size(), 120u);
  road.Spacing = 0.001f;
  EXPECT_EQ(RoadwayPlanPlacements(road).size(), static_cast<size_t>(kPlanPoleLimit));
  for (float spacing : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
    road.Spacing = spacing;
    EXPECT_TRUE(RoadwayPlanPlacements(road).empty()) << spacing;
  }
}

std::vector<CanvasCall> Discs(const RecordingCanvas& canvas) {
  return canvas.CallsOf(CanvasCall::Kind::Ellipse);
}

TEST(DrawRoadwayPlan, AStraightRoadWithItsKerbsAndPoles) {
  RecordingCanvas canvas(610, 310);
  DrawRoadwayPlan(canvas, Road(RoadwayArrangement::SingleSide), kBackground);
  // The road spans x 5 to 605 and y 105 (the upper kerb) to 205 (the lower kerb), 0.1 m a pixel.
  EXPECT_EQ(canvas.GetPixel(0, 0), kBackground);
  EXPECT_EQ(canvas.GetPixel(300, 104), kBackground);
  EXPECT_EQ(canvas.GetPixel(300, 206), kBackground);
  EXPECT_EQ(canvas.GetPixel(3, 150), kBackground);
  EXPECT_EQ(canvas.GetPixel(300, 150), colours::kWhite);
  EXPECT_EQ(canvas.GetPixel(300, 106), colours::kWhite);
  for (int x : {5, 300, 605}) {
    EXPECT_EQ(canvas.GetPixel(x, 105), colours::kBlue) << x;
    EXPECT_EQ(canvas.GetPixel(x, 205), colours::kBlue) << x;
  }
  // The poles at x = 15 and 45, 1.5 m from the lower kerb: an arm up from the kerb and a disc
  // of 6 pixels.
  const std::vector<CanvasCall> discs = Discs(canvas);
  ASSERT_EQ(discs.size(), 2u);
  EXPECT_EQ(discs[0].points, (std::vector<Point>{{152, 187}, {158, 193}}));
  EXPECT_EQ(discs[1].points, (std::vector<Point>{{452, 187}, {458, 193}}));
  EXPECT_EQ(discs[0].brush.colour, colours::kBlack);
  EXPECT_EQ(discs[0].pen.colour, colours::kBlack);
  const std::vector<CanvasCall> arms = canvas.CallsOf(CanvasCall::Kind::LineTo);
  ASSERT_EQ(arms.size(), 2u);
  EXPECT_EQ(arms[0].points, (std::vector<Point>{{155, 205}, {155, 190}}));
  EXPECT_EQ(canvas.GetPixel(155, 198), colours::kBlack);
}

TEST(DrawRoadwayPlan, ArmsReachFromTheKerbOrTheCentreLine) {
  struct Case {
    RoadwayArrangement arrangement;
    std::vector<std::vector<Point>> arms;  // from, to; the first pole's and the second's
  };
  // 0.1 m a pixel: the kerbs at y 205 and 105, the centre line at 155.
  const Case cases[] = {
      {RoadwayArrangement::Opposite, {{{155, 105}, {155, 120}}, {{155, 205}, {155, 190}}}},
      {RoadwayArrangement::DoubleArm, {{{155, 155}, {155, 170}}, {{155, 155}, {155, 140}}}},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas(610, 310);
    DrawRoadwayPlan(canvas, Road(c.arrangement), kBackground);
    const std::vector<CanvasCall> arms = canvas.CallsOf(CanvasCall::Kind::LineTo);
    ASSERT_EQ(arms.size(), 4u);
    EXPECT_EQ(arms[0].points, c.arms[0]);
    EXPECT_EQ(arms[1].points, c.arms[1]);
  }
}

TEST(DrawRoadwayPlan, ACrossRoadsKerbsStopAtTheIntersection) {
  RecordingCanvas canvas(610, 310);
  const RoadwaySettings road = Road(RoadwayArrangement::CrossRoad);
  DrawRoadwayPlan(canvas, road, kBackground);
  const MetreFrame f = FitRoadwayPlan(road, 610, 310);
  auto at = [&](double x, double y) { return canvas.GetPixel(f.ToPixelX(x), f.ToPixelY(y)); };
  // The kerbs of both roads along the arms, none across the intersection (x and y 60 to 70).
  EXPECT_EQ(at(30, 60), colours::kBlue);
  EXPECT_EQ(at(100, 70), colours::kBlue);
  EXPECT_EQ(at(60, 30), colours::kBlue);
  EXPECT_EQ(at(70, 100), colours::kBlue);
  EXPECT_EQ(at(65, 60), colours::kWhite);
  EXPECT_EQ(at(60, 65), colours::kWhite);
  EXPECT_EQ(at(65, 65), colours::kWhite);
  // White bands on the background: the four corners between the arms are not road.
  EXPECT_EQ(at(30, 65), colours::kWhite);
  EXPECT_EQ(at(65, 120), colours::kWhite);
  EXPECT_EQ(at(30, 30), kBackground);
  EXPECT_EQ(at(100, 100), kBackground);
  // Sixteen poles; the third stands on the vertical road's left kerb and reaches right.
  const std::vector<CanvasCall> arms = canvas.CallsOf(CanvasCall::Kind::LineTo);
  ASSERT_EQ(arms.size(), 16u);
  EXPECT_EQ(Discs(canvas).size(), 16u);
  EXPECT_EQ(arms[2].points, (std::vector<Point>{{f.ToPixelX(60), f.ToPixelY(55)},
                                                {f.ToPixelX(61.5), f.ToPixelY(55)}}));
  EXPECT_EQ(arms[3].points, (std::vector<Point>{{f.ToPixelX(70), f.ToPixelY(55)},
                                                {f.ToPixelX(68.5), f.ToPixelY(55)}}));
}

TEST(DrawRoadwayPlan, WithoutARoadOnlyTheBackground) {
  RoadwaySettings road = Road(RoadwayArrangement::Stagger);
  road.LaneWidth = 0.0f;
  RecordingCanvas canvas(610, 310);
  DrawRoadwayPlan(canvas, road, kBackground);
  const std::vector<CanvasCall> fills = canvas.CallsOf(CanvasCall::Kind::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].points, (std::vector<Point>{{0, 0}, {610, 310}}));
  EXPECT_TRUE(Discs(canvas).empty());
  EXPECT_EQ(canvas.GetPixel(300, 150), kBackground);
}

}  // namespace
}  // namespace veltaro
