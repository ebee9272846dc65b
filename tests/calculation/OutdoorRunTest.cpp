#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GridStatistics.h"
#include "engine/outdoor/BuildingWall.h"
#include "engine/outdoor/HorizontalGrid.h"
#include "engine/outdoor/OutdoorCalculationArea.h"
#include "engine/outdoor/RoadwayGrid.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/outdoor/SportsFields.h"
#include "tests/support/CalculationRun.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

using testing::Lum;

class RecordingProgress : public ProgressSink {
 public:
  void Report(std::string_view stage, int percent) override {
    stages.emplace_back(stage);
    percents.push_back(percent);
  }
  bool Cancelled() const override { return cancel; }
  std::vector<std::string> stages;
  std::vector<int> percents;
  bool cancel = false;
};

void ExpectSameGrid(const LuxGrid& a, const LuxGrid& b, int nx, int ny) {
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) ASSERT_EQ(a.At(j, i), b.At(j, i)) << j << ", " << i;
}

TEST(RunCalculationRequestOutdoors, CustomAreaGivesTheGridItsStatisticsAndCaption) {
  auto model = testing::NewModel(20, 15);
  model->Custom = {40.0f, 30.0f};
  model->Slots[27] = testing::RotationalTable();
  PlacementList& list = model->List(CalcKind::CustomArea);
  testing::Append(list, Lum(10, 10, 8, 0, 0, 27));
  testing::Append(list, Lum(30, 25, 8, 0, 0, 27));
  RecordingProgress progress;
  const Result<CalculationResult> r = testing::Calculate(*model, CalcKind::CustomArea, progress);
  ASSERT_TRUE(r.ok()) << r.message().text;
  EXPECT_EQ(r->Kind, CalcKind::CustomArea);
  EXPECT_EQ(r->CalcCaption, "Custom Horizontal Area (Outdoor)");
  EXPECT_EQ(r->GridOriginX, 0.0f);
  EXPECT_EQ(r->GridWidth, 40.0f);
  EXPECT_EQ(r->GridHeight, 30.0f);
  EXPECT_EQ(r->xCalcs, 20);
  EXPECT_EQ(r->yCalcs, 15);
  EXPECT_EQ(r->Placements.Count, 2);
  LuxGrid direct;
  NoProgress none;
  ASSERT_TRUE(
      CalculateHorizontalGrid(OutdoorGridInputOf(*model, list, 2, {0, 0, 40, 30}), direct, none));
  ExpectSameGrid(*r->Grid, direct, 20, 15);
  float max = 0;
  for (int j = 0; j < 15; ++j)
    for (int i = 0; i < 20; ++i) max = std::max(max, direct.At(j, i));
  EXPECT_EQ(r->Statistics.Max, max);
  ASSERT_FALSE(progress.stages.empty());
  EXPECT_EQ(progress.stages.front(), "Calculating Luxes");
  EXPECT_EQ(progress.percents.front(), 0);
  EXPECT_EQ(progress.percents.back(), 100);
}

TEST(RunCalculationRequestOutdoors, RefusalsCarryTheirTexts) {
  auto model = testing::NewModel(10, 10);
  model->Custom = {20.0f, 20.0f};
  model->Slots[27] = testing::RotationalTable(10);  // lights only 10 degrees around nadir
  NoProgress progress;
  const CalcKind custom = CalcKind::CustomArea;

  Result<CalculationResult> r = testing::Calculate(*model, custom, progress);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message().text, "No Luminaires in Outdoor Project!");
  EXPECT_EQ(r.message().kind, MessageKind::Information);

  // Far outside the area: every point is more than 10 degrees off the downward axis.
  testing::Append(model->List(CalcKind::CustomArea), Lum(200, 200, 10, 0, 0, 27));
  r = testing::Calculate(*model, custom, progress);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message().text, "No light on target area.  Check luminaire placement!");
  EXPECT_EQ(r.message().kind, MessageKind::Error);

  // A single lit point is enough.
  testing::Append(model->List(CalcKind::CustomArea), Lum(1, 1, 10, 0, 0, 27));
  EXPECT_TRUE(testing::Calculate(*model, custom, progress).ok());

  model->xCalcs = model->yCalcs = 10;
  model->List(CalcKind::CustomArea).Count = 150;  // as a damaged project file could say
  EXPECT_EQ(testing::Calculate(*model, custom, progress).message().text,
            "The project lists more luminaires than the 100 a calculation takes.");

  // Right above a grid point at 1e-20 m: I / h^2 is beyond single precision.
  model->List(CalcKind::CustomArea).Count = 2;
  testing::Append(model->List(CalcKind::CustomArea), Lum(5, 5, 1e-20f, 0, 0, 27));
  r = testing::Calculate(*model, custom, progress);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message().text, IlluminanceBeyondRangeMessage().text);
}

TEST(RunCalculationRequestOutdoors, CancelledRunsReportSo) {
  auto model = testing::NewModel(10, 10);
  model->Custom = {20.0f, 20.0f};
  model->Slots[27] = testing::RotationalTable();
  testing::Append(model->List(CalcKind::CustomArea), Lum(5, 5, 10, 0, 0, 27));
  RecordingProgress progress;
  progress.cancel = true;
  const Result<CalculationResult> r = testing::Calculate(*model, CalcKind::CustomArea, progress);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message().text, "Calculation cancelled.");
}

TEST(RunCalculationRequestOutdoors, SportsFieldsUseTheWholeFieldOrTheChosenCourt) {
  auto model = testing::NewModel(10, 10);
  model->TennisNumCourts = 3;
  model->Slots[6] = testing::RotationalTable();
  testing::Append(model->List(CalcKind::Tennis), Lum(15, 20, 12, 0, 0, 6));
  NoProgress progress;
  model->SportsCalcCBA = false;
  EXPECT_TRUE(CourtsToChooseFrom(*model, CalcKind::Tennis).empty());
  Result<CalculationResult> r = testing::Calculate(*model, CalcKind::Tennis, progress);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->CalcCaption, "Tennis (Outdoor)");
  EXPECT_EQ(r->GridWidth, 30.0f);
  EXPECT_EQ(r->GridHeight, 46.8f);

  model->SportsCalcCBA = true;
  EXPECT_EQ(CourtsToChooseFrom(*model, CalcKind::Tennis).size(), 3u);
  r = testing::Calculate(*model, CalcKind::Tennis, progress);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message().reason, Refusal::CourtNotChosen);
  r = testing::Calculate(*model, CalcKind::Tennis, progress, 0, 0);  // "1 - Top Court"
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->GridOriginX, 3.3f);
  EXPECT_EQ(r->GridOriginY, 32.4f);
  EXPECT_EQ(r->GridWidth, 23.4f);
  EXPECT_EQ(r->GridHeight, 10.8f);
  LuxGrid direct;
  ASSERT_TRUE(CalculateHorizontalGrid(
      OutdoorGridInputOf(*model, model->List(CalcKind::Tennis), 1, {3.3f, 32.4f, 23.4f, 10.8f}),
      direct, progress));
  ExpectSameGrid(*r->Grid, direct, 10, 10);
}

TEST(RunCalculationRequestOutdoors, TheChosenCourtIsCalculatedAsItIs) {
  // The bottom one of three courts, as the placement editor's "Which Court?" answers it.
  auto model = testing::NewModel(10, 10);
  model->TennisNumCourts = 3;
  model->SportsCalcCBA = true;
  model->Slots[6] = testing::RotationalTable();
  testing::Append(model->List(CalcKind::Tennis), Lum(15, 20, 12, 0, 0, 6));
  NoProgress progress;
  const Result<CalculationResult> r = testing::Calculate(*model, CalcKind::Tennis, progress, 0, 2);
  ASSERT_TRUE(r.ok()) << r.message().text;
  EXPECT_EQ(r->GridOriginY, 3.6f);
  LuxGrid direct;
  ASSERT_TRUE(CalculateHorizontalGrid(
      OutdoorGridInputOf(*model, model->List(CalcKind::Tennis), 1, {3.3f, 3.6f, 23.4f, 10.8f}),
      direct, progress));
  ExpectSameGrid(*r->Grid, direct, 10, 10);
}

TEST(RunCalculationRequestOutdoors, RoadwayAndWallUseTheirOwnEngines) {
  auto model = testing::NewModel(26, 26);
  model->Slots[kRoadwaySlot] = testing::CompassTable();
  model->RoadWay.Arrangement = RoadwayArrangement::CrossRoad;
  model->RoadWay.Tilt = 10.0f;
  const Result<PlacementList> generated = GenerateRoadwayPlacements(model->RoadWay);
  ASSERT_TRUE(generated.ok());
  NoProgress progress;
  // The request generates the road from its settings, whatever the list held before.
  Result<CalculationResult> r = testing::Calculate(*model, CalcKind::Roadway, progress);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->CalcCaption, "Roadway (Outdoor)");
  EXPECT_EQ(r->GridWidth, 130.0f);
  EXPECT_EQ(r->GridHeight, 130.0f);
  LuxGrid direct;
  ASSERT_TRUE(CalculateRoadwayGrid(
      OutdoorGridInputOf(*model, generated.value(), generated->Count, {0, 0, 130, 130}), direct,
      progress));
  ExpectSameGrid(*r->Grid, direct, 26, 26);

  model->Building = {20.0f, 12.0f, true, true};
  model->Slots[31] = testing::FloodTable(80, 10);
  testing::Append(model->List(CalcKind::BuildingExterior), Lum(10, 8, 1, 0, 60, 31));
  r = testing::Calculate(*model, CalcKind::BuildingExterior, progress);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->CalcCaption, "Building Exterior (Outdoor)");
  EXPECT_EQ(r->GridWidth, 20.0f);
  EXPECT_EQ(r->GridHeight, 12.0f);
  ASSERT_TRUE(CalculateWallGrid(
      OutdoorGridInputOf(*model, model->List(CalcKind::BuildingExterior), 1, {0, 0, 20, 12}),
      direct, progress));
  ExpectSameGrid(*r->Grid, direct, 26, 26);
}

}  // namespace
}  // namespace veltaro
