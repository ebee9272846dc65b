#include "engine/road/RoadEvaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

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
