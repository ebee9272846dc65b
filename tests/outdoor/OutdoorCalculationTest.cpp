#include "engine/outdoor/OutdoorCalculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GridStatistics.h"
#include "engine/outdoor/BuildingWall.h"
#include "engine/outdoor/HorizontalGrid.h"
#include "engine/outdoor/RoadwayGrid.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/outdoor/SportsFields.h"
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

TEST(RunOutdoorSequence, CustomAreaGivesTheGridItsStatisticsAndCaption) {
  auto model = testing::NewModel(20, 15);
  model->Custom = {40.0f, 30.0f};
  model->Slots[27] = testing::RotationalTable();
  PlacementList& list = model->List(CalcKind::CustomArea);
  testing::Append(list, Lum(10, 10, 8, 0, 0, 27));
  testing::Append(list, Lum(30, 25, 8, 0, 0, 27));
  RecordingProgress progress;
  const Result<CalculationResult> r =
      RunOutdoorSequence(*model, {CalcKind::CustomArea, nullptr}, progress);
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
  ASSERT_TRUE(CalculateHorizontalGrid(*model, list, 2, {0, 0, 40, 30}, direct, none));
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

TEST(RunOutdoorSequence, RefusalsCarryTheirTexts) {
  auto model = testing::NewModel(10, 10);
  model->Custom = {20.0f, 20.0f};
  model->Slots[27] = testing::RotationalTable(10);  // lights only 10 degrees around nadir
  NoProgress progress;
  const OutdoorRequest custom{CalcKind::CustomArea, nullptr};

  Result<CalculationResult> r = RunOutdoorSequence(*model, custom, progress);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message().text, "No Luminaires in Outdoor Project!");
  EXPECT_EQ(r.message().kind, MessageKind::Information);

  // Far outside the area: every point is more than 10 degrees off the downward axis.
  testing::Append(model->List(CalcKind::CustomArea), Lum(200, 200, 10, 0, 0, 27));
  r = RunOutdoorSequence(*model, custom, progress);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message().text, "No light on target area.  Check luminaire placement!");
  EXPECT_EQ(r.message().kind, MessageKind::Error);

  // A single lit point is enough.
  testing::Append(model->List(CalcKind::CustomArea), Lum(1, 1, 10, 0, 0, 27));
  EXPECT_TRUE(RunOutdoorSequence(*model, custom, progress).ok());

  for (auto [nx, ny] : {std::pair{0, 10}, std::pair{10, 501}, std::pair{-3, 10}}) {
    model->xCalcs = nx;
    model->yCalcs = ny;
    r = RunOutdoorSequence(*model, custom, progress);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.message().text,
              "The number of calculation points must be from 1 to 500 along each side.");
  }
  model->xCalcs = model->yCalcs = 10;
  model->List(CalcKind::CustomArea).Count = 150;  // as a damaged project file could say
  EXPECT_FALSE(RunOutdoorSequence(*model, custom, progress).ok());
  EXPECT_EQ(RunOutdoorSequence(*model, {CalcKind::IndoorQuick, nullptr}, progress).message().text,
            "This is not an outdoor calculation.");

  // Right above a grid point at 1e-20 m: I / h^2 is beyond single precision.
  model->List(CalcKind::CustomArea).Count = 2;
  testing::Append(model->List(CalcKind::CustomArea), Lum(5, 5, 1e-20f, 0, 0, 27));
  r = RunOutdoorSequence(*model, custom, progress);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message().text, IlluminanceBeyondRangeMessage().text);
}

TEST(RunOutdoorSequence, CancelledRunsReportSo) {
  auto model = testing::NewModel(10, 10);
  model->Custom = {20.0f, 20.0f};
  model->Slots[27] = testing::RotationalTable();
  testing::Append(model->List(CalcKind::CustomArea), Lum(5, 5, 10, 0, 0, 27));
  RecordingProgress progress;
  progress.cancel = true;
  const Result<CalculationResult> r =
      RunOutdoorSequence(*model, {CalcKind::CustomArea, nullptr}, progress);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message().text, "Calculation cancelled.");
}

TEST(RunOutdoorSequence, SportsFieldsUseTheWholeFieldOrTheChosenCourt) {
  auto model = testing::NewModel(10, 10);
  model->TennisNumCourts = 3;
  model->Slots[6] = testing::RotationalTable();
  testing::Append(model->List(CalcKind::Tennis), Lum(15, 20, 12, 0, 0, 6));
  NoProgress progress;
  int asked = 0;
  std::vector<std::string> items;
  const OutdoorRequest request{CalcKind::Tennis, [&](const std::vector<std::string>& offered) {
                                 ++asked;
                                 items = offered;
                                 return 0;  // "1 - Top Court"
                               }};
  model->SportsCalcCBA = false;
  Result<CalculationResult> r = RunOutdoorSequence(*model, request, progress);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(r->CalcCaption, "Tennis (Outdoor)");
  EXPECT_EQ(r->GridWidth, 30.0f);
  EXPECT_EQ(r->GridHeight, 46.8f);

  model->SportsCalcCBA = true;
  r = RunOutdoorSequence(*model, request, progress);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(items.size(), 3u);
  EXPECT_EQ(r->GridOriginX, 3.3f);
  EXPECT_EQ(r->GridOriginY, 32.4f);
  EXPECT_EQ(r->GridWidth, 23.4f);
  EXPECT_EQ(r->GridHeight, 10.8f);
  LuxGrid direct;
  ASSERT_TRUE(CalculateHorizontalGrid(*model, model->List(CalcKind::Tennis), 1,
                                      {3.3f, 32.4f, 23.4f, 10.8f}, direct, progress));
  ExpectSameGrid(*r->Grid, direct, 10, 10);
}

TEST(RunOutdoorSequence, TheDialogsAreaIsCalculatedAsItIs) {
  // The dialogs chose the bottom one of three courts; the run must neither ask again nor fall
  // back to what the project would give.
  auto model = testing::NewModel(10, 10);
  model->OutDoorType = OutdoorType::SportsField;
  model->SportsType = SportsType::Tennis;
  model->TennisNumCourts = 3;
  model->SportsCalcCBA = true;
  model->Slots[6] = testing::RotationalTable();
  testing::Append(model->List(CalcKind::Tennis), Lum(15, 20, 12, 0, 0, 6));
  model->GridOriginX = 3.3f;
  model->GridOriginY = 3.6f;
  model->GridWidth = 23.4f;
  model->GridHeight = 10.8f;
  OutdoorRequest request = DialogOutdoorRequest(*model);
  EXPECT_EQ(request.Kind, CalcKind::Tennis);
  int asked = 0;
  request.ChooseCourt = [&](const std::vector<std::string>&) { return ++asked, 0; };
  NoProgress progress;
  const Result<CalculationResult> r = RunOutdoorSequence(*model, request, progress);
  ASSERT_TRUE(r.ok()) << r.message().text;
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(r->GridOriginY, 3.6f);
  LuxGrid direct;
  ASSERT_TRUE(CalculateHorizontalGrid(*model, model->List(CalcKind::Tennis), 1,
                                      {3.3f, 3.6f, 23.4f, 10.8f}, direct, progress));
  ExpectSameGrid(*r->Grid, direct, 10, 10);

  model->OutDoorType = OutdoorType::BuildingExterior;
  EXPECT_EQ(DialogOutdoorRequest(*model).Kind, CalcKind::BuildingExterior);
}

TEST(RunOutdoorSequence, RoadwayAndWallUseTheirOwnEngines) {
  auto model = testing::NewModel(26, 26);
  model->Slots[kRoadwaySlot] = testing::CompassTable();
  model->RoadWay.Arrangement = RoadwayArrangement::CrossRoad;
  model->RoadWay.Tilt = 10.0f;
  const Result<PlacementList> generated = GenerateRoadwayPlacements(model->RoadWay);
  ASSERT_TRUE(generated.ok());
  model->List(CalcKind::Roadway) = generated.value();
  NoProgress progress;
  Result<CalculationResult> r = RunOutdoorSequence(*model, {CalcKind::Roadway, nullptr}, progress);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->CalcCaption, "Roadway (Outdoor)");
  EXPECT_EQ(r->GridWidth, 130.0f);
  EXPECT_EQ(r->GridHeight, 130.0f);
  LuxGrid direct;
  ASSERT_TRUE(CalculateRoadwayGrid(*model, model->List(CalcKind::Roadway), generated->Count,
                                   {0, 0, 130, 130}, direct, progress));
  ExpectSameGrid(*r->Grid, direct, 26, 26);

  model->Building = {20.0f, 12.0f, true, true};
  model->Slots[31] = testing::FloodTable(80, 10);
  testing::Append(model->List(CalcKind::BuildingExterior), Lum(10, 8, 1, 0, 60, 31));
  r = RunOutdoorSequence(*model, {CalcKind::BuildingExterior, nullptr}, progress);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->CalcCaption, "Building Exterior (Outdoor)");
  EXPECT_EQ(r->GridWidth, 20.0f);
  EXPECT_EQ(r->GridHeight, 12.0f);
  ASSERT_TRUE(CalculateWallGrid(*model, model->List(CalcKind::BuildingExterior), 1, {0, 0, 20, 12},
                                direct, progress));
  ExpectSameGrid(*r->Grid, direct, 26, 26);
}

TEST(OutdoorKindOf, FollowsTheOutdoorChoice) {
  auto model = testing::NewModel(10, 10);
  model->OutDoorType = FromCode<OutdoorType>(0);
  model->SportsType = SportsType::Basketball;
  EXPECT_EQ(OutdoorKindOf(*model), CalcKind::Basketball);
  model->OutDoorType = FromCode<OutdoorType>(1);
  EXPECT_EQ(OutdoorKindOf(*model), CalcKind::Roadway);
  model->OutDoorType = FromCode<OutdoorType>(3);
  EXPECT_EQ(OutdoorKindOf(*model), CalcKind::BuildingExterior);
}

}  // namespace
}  // namespace veltaro
