#include <gtest/gtest.h>

#include "engine/editors/LiveLight.h"
#include "tests/support/CalculationRun.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

using testing::Lum;

std::unique_ptr<ProjectModel> CustomAreaWithTwo(int xCalcs, int yCalcs) {
  auto model = testing::NewModel(xCalcs, yCalcs);
  model->Custom = {40.0f, 30.0f};
  model->Slots[27] = testing::RotationalTable();
  PlacementList& list = model->List(CalcKind::CustomArea);
  testing::Append(list, Lum(10, 10, 8, 0, 0, 27));
  testing::Append(list, Lum(30, 25, 8, 0, 0, 27));
  return model;
}

// The live light at rest, on two threads, against the calculation of the same placements on one:
// the same grid bit for bit and the same status line.
Result<CalculationResult> LiveAsTheCalculation(const ProjectModel& model, CalcKind kind) {
  const Result<CalculationRequest> request = LiveLightRequest(model, kind, LiveDetail::Full);
  EXPECT_TRUE(request.ok()) << request.message().text;
  if (!request.ok()) return request.message();
  LiveGeneration changes;
  Result<CalculationResult> live = RunLiveLight(request.value(), changes, changes.Next(), 2);
  NoProgress none;
  const Result<CalculationResult> calc = testing::Calculate(model, kind, none, 1);
  EXPECT_TRUE(live.ok() && calc.ok());
  if (!live.ok() || !calc.ok()) return live;
  EXPECT_EQ(live->xCalcs, model.xCalcs);
  EXPECT_EQ(live->yCalcs, model.yCalcs);
  for (int j = 0; j < model.yCalcs; ++j)
    for (int i = 0; i < model.xCalcs; ++i)
      EXPECT_EQ(live->Grid->At(j, i), calc->Grid->At(j, i)) << j << ", " << i;
  EXPECT_EQ(live->Statistics.Average, calc->Statistics.Average);
  EXPECT_EQ(live->Statistics.Min, calc->Statistics.Min);
  EXPECT_EQ(LiveLightSummary(live->Statistics), LiveLightSummary(calc->Statistics));
  return live;
}

TEST(LiveLight, TheFullGridAtRestIsTheCalculationsOwn) {
  auto model = CustomAreaWithTwo(41, 31);
  // The editor has just moved one of them.
  model->List(CalcKind::CustomArea)[1].x = 22.5f;
  const Result<CalculationResult> live = LiveAsTheCalculation(*model, CalcKind::CustomArea);
  ASSERT_TRUE(live.ok());
  EXPECT_EQ(live->xCalcs, 41);
  EXPECT_EQ(live->Placements.Count, 2);
  EXPECT_EQ(live->Placements[1].x, 22.5f);
}

TEST(LiveLight, TheWallsFullGridIsTheBuildingCalculationsOwn) {
  auto model = testing::NewModel(31, 21);
  model->OutDoorType = OutdoorType::BuildingExterior;
  model->Building.Width = 30.0f;
  model->Building.Height = 15.0f;
  model->Slots[31] = testing::FloodTable();
  PlacementList& list = model->List(CalcKind::BuildingExterior);
  // In front of the wall, aimed at it and tilted up towards its middle.
  testing::Append(list, Lum(8, 6, 1, 0, 40, 31));
  testing::Append(list, Lum(22, 4, 0.5f, -20, 35, 31));
  const Result<CalculationResult> live = LiveAsTheCalculation(*model, CalcKind::BuildingExterior);
  ASSERT_TRUE(live.ok());
  EXPECT_EQ(live->yCalcs, 21);
  EXPECT_GT(live->Statistics.Max, 0.0f);
}

TEST(LiveLight, TheCoarseGridCoversTheSameAreaWithFewerPoints) {
  struct Case {
    int x, y, coarseX, coarseY;
  };
  const Case cases[] = {{101, 81, kCoarseLivePoints, kCoarseLivePoints}, {11, 101, 11, 21}};
  for (const Case& c : cases) {
    auto model = CustomAreaWithTwo(c.x, c.y);
    const Result<CalculationRequest> full =
        LiveLightRequest(*model, CalcKind::CustomArea, LiveDetail::Full);
    const Result<CalculationRequest> coarse =
        LiveLightRequest(*model, CalcKind::CustomArea, LiveDetail::Coarse);
    ASSERT_TRUE(full.ok() && coarse.ok());
    EXPECT_EQ(coarse->xCalcs, c.coarseX);
    EXPECT_EQ(coarse->yCalcs, c.coarseY);
    EXPECT_EQ(coarse->Area, full->Area);
  }
}

TEST(LiveLight, ANewerChangeCancelsTheRunOfAnOlderOne) {
  auto model = CustomAreaWithTwo(21, 21);
  const Result<CalculationRequest> request =
      LiveLightRequest(*model, CalcKind::CustomArea, LiveDetail::Full);
  ASSERT_TRUE(request.ok());
  LiveGeneration changes;
  const std::uint64_t older = changes.Next();
  const std::uint64_t newer = changes.Next();
  const Result<CalculationResult> stale = RunLiveLight(request.value(), changes, older, 1);
  ASSERT_FALSE(stale.ok());
  EXPECT_EQ(stale.message().reason, Refusal::Cancelled);
  EXPECT_TRUE(RunLiveLight(request.value(), changes, newer, 1).ok());
}

TEST(LiveLight, NoPictureWithoutLuminaires) {
  auto model = CustomAreaWithTwo(21, 21);
  model->List(CalcKind::CustomArea).Count = 0;
  const Result<CalculationRequest> request =
      LiveLightRequest(*model, CalcKind::CustomArea, LiveDetail::Coarse);
  ASSERT_FALSE(request.ok());
  EXPECT_EQ(request.message().reason, Refusal::NoLuminaires);
}

TEST(LiveLight, TheStatusLineSaysWhenItsFiguresAreTheCoarseGrids) {
  GridStatistics lit;
  lit.Average = 150.0f;
  lit.Min = 60.0f;
  lit.Max = 300.0f;
  GridStatistics dark;
  struct Case {
    GridStatistics statistics;
    LiveDetail detail;
    const char* line;
  };
  const Case cases[] = {
      // Uo = 60 / 150.
      {lit, LiveDetail::Full, "Average 150.0 lx   Minimum 60.0 lx   Uo 0.40"},
      {lit, LiveDetail::Coarse, "Average 150.0 lx   Minimum 60.0 lx   Uo 0.40   (coarse)"},
      {dark, LiveDetail::Coarse, "Average 0.0 lx   Minimum 0.0 lx   Uo -   (coarse)"},
  };
  for (const Case& c : cases) EXPECT_EQ(LiveLightSummary(c.statistics, c.detail), c.line);
}

}  // namespace
}  // namespace veltaro
