#include "engine/road/RoadEvaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "engine/outdoor/RoadwayLayout.h"
#include "engine/road/CrossRoadAsStraight.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

// A cut-off road luminaire: its intensity falls with gamma and differs with C, so that every
// figure depends on the geometry.
SlotPhotometry RoadOptic(float lumenScale = 1.0f) {
  SlotPhotometry slot = testing::MakeTable(
      testing::AngleRange(0, 90, 5), testing::AngleRange(0, 360, 15), [](double C, double gamma) {
        const double g = gamma / 90.0;
        return 400.0 * (1.0 - g * g) * (1.2 + 0.3 * std::cos(C * testing::kRad));
      });
  slot.LumenScale = lumenScale;
  return slot;
}

RoadEvaluationInput Input(const SlotPhotometry& slot, int lanes = 2) {
  RoadEvaluationInput in;
  in.road.Arrangement = RoadwayArrangement::Opposite;
  in.road.MountingHeight = 10.0f;
  in.road.Spacing = 35.0f;
  in.road.LaneWidth = 7.0f;
  in.road.RoadLength = 300.0f;
  in.road.ArmLength = 0.5f;
  in.description.Lanes = lanes;
  in.slot = &slot;
  in.maintenanceFactor = 0.8;
  in.surface = LoadRoadSurface("R3", 0.0).value();
  return in;
}

RoadEvaluation Evaluate(const RoadEvaluationInput& in, int threads = 2) {
  NoProgress progress;
  Result<RoadEvaluation> r = EvaluateRoad(in, progress, threads);
  EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.message().FullText());
  return r.value();
}

TEST(RoadEvaluation, APointOfTheFieldByHand) {
  // Single side, 30 m apart at 10 m, the poles on the observer's line (arm 3 m on a 6 m lane):
  // luminaires at x = 15, 45 and beyond at -15, 75. The observer of lane 1 stands at (-45, 3);
  // the first point of the middle row is (16.5, 3). An isotropic 1000 cd source gives
  // 1000 x r x 1e-4 / 10^2 each, r from R3 (beta 180 behind the point, 0 beyond it):
  //   x = 15:  tan 0.15, beta 180: 294 + 0.6 (240 - 294) = 261.6
  //   x = 45:  tan 2.85, beta 0:   289 + 0.7 (253 - 289) = 263.8
  //   x = -15: tan 3.15, beta 180: 17 + 0.3 (13 - 17) = 15.8
  //   x = 75:  tan 5.85, beta 0:   127 + 0.7 (113 - 127) = 117.2
  const SlotPhotometry slot =
      testing::MakeRotational(testing::AngleRange(0, 180, 5), [](double) { return 1000.0; });
  RoadEvaluationInput in;
  in.road.Arrangement = RoadwayArrangement::SingleSide;
  in.road.MountingHeight = 10.0f;
  in.road.Spacing = 30.0f;
  in.road.LaneWidth = 6.0f;
  in.road.RoadLength = 60.0f;
  in.road.ArmLength = 3.0f;
  in.description.Lanes = 1;
  in.slot = &slot;
  in.maintenanceFactor = 0.8;
  in.surface = LoadRoadSurface("R3", 0.0).value();
  const RoadEvaluation r = Evaluate(in);
  ASSERT_EQ(r.field.along, 10);
  const double expected = 0.8 * 1e-3 * (261.6 + 263.8 + 15.8 + 117.2);
  EXPECT_NEAR(r.lanes[0].grid[static_cast<size_t>(r.field.along)], expected, 1e-9);
}

TEST(RoadEvaluation, LuminanceAndIlluminanceScaleWithTheFluxTheUniformitiesDoNot) {
  const SlotPhotometry single = RoadOptic(1.0f);
  const SlotPhotometry doubled = RoadOptic(2.0f);
  const RoadEvaluation a = Evaluate(Input(single));
  const RoadEvaluation b = Evaluate(Input(doubled));
  ASSERT_EQ(a.lanes.size(), 2u);
  EXPECT_GT(a.figures.averageLuminance, 0.0);
  EXPECT_GT(a.figures.thresholdIncrement, 0.0);
  EXPECT_NEAR(b.figures.averageLuminance, 2.0 * a.figures.averageLuminance, 1e-9);
  EXPECT_NEAR(b.figures.averageIlluminance, 2.0 * a.figures.averageIlluminance, 1e-9);
  EXPECT_NEAR(b.figures.luminanceUniformity, a.figures.luminanceUniformity, 1e-12);
  EXPECT_NEAR(b.figures.longitudinalUniformity, a.figures.longitudinalUniformity, 1e-12);
  EXPECT_NEAR(b.figures.illuminanceUniformity, a.figures.illuminanceUniformity, 1e-12);
  EXPECT_NEAR(b.figures.edgeRatio, a.figures.edgeRatio, 1e-12);
  EXPECT_NEAR(b.figures.thresholdIncrement, std::pow(2.0, 0.2) * a.figures.thresholdIncrement,
              1e-9);
  for (size_t i = 0; i < a.lanes.size(); ++i)
    EXPECT_NEAR(b.lanes[i].thresholdIncrement, std::pow(2.0, 0.2) * a.lanes[i].thresholdIncrement,
                1e-9);
}

TEST(RoadEvaluation, TheCarriagewayTakesTheWorstObserver) {
  const SlotPhotometry slot = RoadOptic();
  const RoadEvaluation r = Evaluate(Input(slot, 3));
  ASSERT_EQ(r.lanes.size(), 3u);
  double worstUo = 1.0, worstUl = 1.0, worstTi = 0.0, lowestL = 1e9;
  for (const LaneResult& l : r.lanes) {
    worstUo = std::min(worstUo, l.luminance.uo);
    worstUl = std::min(worstUl, l.luminance.ul);
    worstTi = std::max(worstTi, l.thresholdIncrement);
    lowestL = std::min(lowestL, l.luminance.average);
    EXPECT_EQ(l.grid.size(), 9u * static_cast<size_t>(r.field.along));
  }
  EXPECT_EQ(r.figures.luminanceUniformity, worstUo);
  EXPECT_EQ(r.figures.longitudinalUniformity, worstUl);
  EXPECT_EQ(r.figures.thresholdIncrement, worstTi);
  EXPECT_EQ(r.figures.averageLuminance, lowestL);
  EXPECT_EQ(r.figures.edgeRatio, std::min(r.edgeRatios[0], r.edgeRatios[1]));
  // Opposite rows light both kerbs alike.
  EXPECT_NEAR(r.edgeRatios[0], r.edgeRatios[1], 1e-9);
}

TEST(RoadEvaluation, TheSameToTheBitOnAnyNumberOfThreads) {
  const SlotPhotometry slot = RoadOptic();
  const RoadEvaluation one = Evaluate(Input(slot, 4), 1);
  const RoadEvaluation many = Evaluate(Input(slot, 4), 5);
  ASSERT_EQ(one.lanes.size(), many.lanes.size());
  for (size_t i = 0; i < one.lanes.size(); ++i) {
    ASSERT_EQ(one.lanes[i].grid.size(), many.lanes[i].grid.size());
    EXPECT_EQ(std::memcmp(one.lanes[i].grid.data(), many.lanes[i].grid.data(),
                          one.lanes[i].grid.size() * sizeof(double)),
              0);
    EXPECT_EQ(one.lanes[i].thresholdIncrement, many.lanes[i].thresholdIncrement);
  }
  EXPECT_EQ(one.figures.edgeRatio, many.figures.edgeRatio);
  EXPECT_EQ(one.figures.minimumVertical, many.figures.minimumVertical);
}

TEST(RoadEvaluation, ChecksTheClassFromTheTable) {
  const SlotPhotometry slot = RoadOptic();
  RoadEvaluationInput in = Input(slot);
  in.description.LightingClass = "m3";
  in.classes = ReadRoadClasses().value();
  const RoadEvaluation r = Evaluate(in);
  ASSERT_TRUE(r.classCheck);
  EXPECT_EQ(r.classCheck->className, "M3");
  EXPECT_NE(r.classCheck->source.find("en13201-2-classes.csv line"), std::string::npos);
  ASSERT_EQ(r.classCheck->checks.size(), 5u);
  EXPECT_DOUBLE_EQ(r.classCheck->checks[0].required, 1.0);
  EXPECT_EQ(r.classCheck->checks[0].reached, r.figures.averageLuminance);
  EXPECT_EQ(r.classCheck->checks[0].pass, r.figures.averageLuminance >= 1.0);
  EXPECT_TRUE(r.classCheck->checks[3].atMost);
  EXPECT_EQ(r.classCheck->checks[3].pass, r.figures.thresholdIncrement <= 15.0);

  in.description.LightingClass = "M9";
  NoProgress progress;
  const Result<RoadEvaluation> unknown = EvaluateRoad(in, progress);
  ASSERT_FALSE(unknown.ok());
  EXPECT_NE(unknown.message().text.find("\"M9\""), std::string::npos);
}

TEST(RoadEvaluation, PedestrianClassesTakeIlluminancesAndADiffuseRoadForTI) {
  const SlotPhotometry slot = RoadOptic();
  RoadEvaluationInput in = Input(slot);
  in.description.LightingClass = "P2";
  in.classes = ReadRoadClasses().value();
  const RoadEvaluation r = Evaluate(in);
  ASSERT_TRUE(r.classCheck);
  // TI, E average, its 1.5 x ceiling, E minimum, Ev, Esc.
  ASSERT_EQ(r.classCheck->checks.size(), 6u);
  EXPECT_GT(r.figures.minimumVertical, 0.0);
  EXPECT_GT(r.figures.minimumSemiCylindrical, 0.0);
  // The road luminance in TI is Q0 x E (initial): TI = 65 Lv / (Q0 E)^0.8 against the M form.
  RoadEvaluationInput m = Input(slot);
  const RoadEvaluation byLuminance = Evaluate(m);
  const double diffuse = 0.07 * r.figures.averageIlluminance / 0.8;
  const double lavg = byLuminance.lanes[0].luminance.average / 0.8;
  EXPECT_NEAR(r.lanes[0].thresholdIncrement,
              byLuminance.lanes[0].thresholdIncrement * std::pow(lavg / diffuse, 0.8), 1e-9);
}

TEST(RoadEvaluation, ACrossRoadIsEvaluatedAsTheStraightRoadOfItsArms) {
  const SlotPhotometry slot = RoadOptic();
  RoadEvaluationInput cross = Input(slot);
  cross.road.Arrangement = RoadwayArrangement::CrossRoad;
  cross.road.RoadLength = 120.0f;
  cross.road.IntsctnDistance = 5.0f;
  // The straight road by hand: 2 x 120 + 7 = 247 m, opposite pairs every 35 m.
  RoadEvaluationInput straight = cross;
  straight.road.Arrangement = RoadwayArrangement::Opposite;
  straight.road.RoadLength = 247.0f;
  const RoadEvaluation a = Evaluate(cross);
  const RoadEvaluation b = Evaluate(straight);
  EXPECT_EQ(a.figures.averageLuminance, b.figures.averageLuminance);
  EXPECT_EQ(a.figures.luminanceUniformity, b.figures.luminanceUniformity);
  EXPECT_EQ(a.figures.thresholdIncrement, b.figures.thresholdIncrement);
  EXPECT_EQ(a.illuminance, b.illuminance);
  EXPECT_GT(a.figures.averageLuminance, 0.0);
  // Said first, in the designer's terms, with what is left out and what to do about it.
  ASSERT_FALSE(a.warnings.empty());
  EXPECT_EQ(a.warnings.front(),
            "\"Cross Road\": each of its two roads is evaluated as a straight road 247 m long with "
            "luminaires in opposite pairs every 35 m, as along its arms. The intersection is not "
            "evaluated (the wider gap between its luminaires and the light of the crossing road "
            "are left out): check it by illuminance, as a conflict area.");
  // Too short, as TI's 500 m make it: told as the length of each arm, which the road holds two
  // of beside the 7 m of the intersection.
  ASSERT_EQ(a.warnings.size(), 2u);
  ASSERT_EQ(b.warnings.size(), 1u);
  ASSERT_GT(b.field.lengthNeeded, 247.0);
  const double arm = std::ceil((b.field.lengthNeeded - 7.0) / 2.0);
  EXPECT_EQ(a.warnings[1],
            "The road is too short to hold every luminaire within 12 x H of the field and 500 m "
            "ahead of the observers: each arm of the cross should be at least " +
                std::to_string(static_cast<int>(arm)) + " m long.");
  EXPECT_NE(b.warnings[0].find("it should be at least"), std::string::npos);
}

TEST(RoadEvaluation, TheTwoRoadsOfACrossAreOneRoadTurnedAQuarter) {
  // L = 60, W = 10, D = 5, S = 30, arm 1.5: the vertical road's luminaires, turned so that y runs
  // along the road and x = L + W is its lower kerb, stand where the horizontal road's do, 60 m
  // lower, facing the road the same way; and on each kerb they follow each other every S, as on
  // the straight road.
  RoadwaySettings road;
  road.Arrangement = RoadwayArrangement::CrossRoad;
  const Result<PlacementList> placed = GenerateRoadwayPlacements(road);
  ASSERT_TRUE(placed.ok());
  struct Seat {
    float along, across, orientation;
    bool operator<(const Seat& o) const {
      return std::tie(along, across, orientation) < std::tie(o.along, o.across, o.orientation);
    }
  };
  std::vector<Seat> horizontal, turned;
  for (int i = 0; i < placed->Count; ++i) {
    const LuminairePlacement& p = placed.value()[i];
    if (p.Orientation == 0.0f || p.Orientation == 180.0f) {
      horizontal.push_back({p.x, p.y - 60.0f, p.Orientation});
    } else {
      // Facing +x (-90) it faces away from the lower kerb x = 70: as a luminaire at the upper
      // kerb, orientation 0; facing -x (90), as one at the lower kerb, 180.
      turned.push_back({p.y, 70.0f - p.x, p.Orientation == -90.0f ? 0.0f : 180.0f});
    }
  }
  ASSERT_EQ(horizontal.size(), turned.size());
  std::sort(horizontal.begin(), horizontal.end());
  std::sort(turned.begin(), turned.end());
  for (size_t k = 0; k < horizontal.size(); ++k) {
    EXPECT_FLOAT_EQ(horizontal[k].along, turned[k].along) << k;
    EXPECT_FLOAT_EQ(horizontal[k].across, turned[k].across) << k;
    EXPECT_EQ(horizontal[k].orientation, turned[k].orientation) << k;
  }
  // The straight road's kerbs and facings are the cross's horizontal road's.
  const Result<PlacementList> straight = GenerateRoadwayPlacements(CrossRoadAsStraight(road));
  ASSERT_TRUE(straight.ok());
  for (int i = 0; i < straight->Count; ++i) {
    const LuminairePlacement& p = straight.value()[i];
    EXPECT_TRUE((p.y == 1.5f && p.Orientation == 180.0f) || (p.y == 8.5f && p.Orientation == 0.0f))
        << p.y << " " << p.Orientation;
  }
  // Along one arm the cross's pairs stand every S apart, as the straight road's do.
  std::vector<float> eastArm;
  for (const Seat& s : horizontal)
    if (s.across == 1.5f && s.along > 70.0f) eastArm.push_back(s.along);
  ASSERT_GE(eastArm.size(), 2u);
  for (size_t k = 1; k < eastArm.size(); ++k) EXPECT_FLOAT_EQ(eastArm[k] - eastArm[k - 1], 30.0f);
}

TEST(RoadEvaluation, RefusesBadInputWithItsMessage) {
  const SlotPhotometry slot = RoadOptic();
  NoProgress progress;
  RoadEvaluationInput in = Input(slot);
  in.description.Lanes = 0;
  EXPECT_EQ(EvaluateRoad(in, progress).message().text, kTooFewLanes);
  in = Input(slot);
  in.description.Surface = "measured.csv";
  in.description.Q0 = 0.0f;
  EXPECT_EQ(EvaluateRoad(in, progress).message().text, kQ0NotPositive);
  in = Input(slot);
  in.road.MountingHeight = 0.1f;
  EXPECT_EQ(EvaluateRoad(in, progress).message().text, kNoLuminaireInReach);
  in = Input(slot);
  in.slot = nullptr;
  EXPECT_EQ(EvaluateRoad(in, progress).message().reason, Refusal::PhotometryMissing);
}

}  // namespace
}  // namespace veltaro
