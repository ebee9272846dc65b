#include "engine/calculation/BuildCalculationRequest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/outdoor/RoadwayLayout.h"
#include "engine/persistence/OpenProjectUnattended.h"
#include "tests/support/CalculationRun.h"
#include "tests/support/ExampleProject.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

using testing::Append;
using testing::Lum;
using testing::NewModel;

// A slot that holds a file, as far as the request can tell.
void GiveFile(ProjectModel& model, int slot) {
  model.Slots[slot] = testing::RotationalTable();
  model.Slots[slot].FileName = "/lum" + std::to_string(slot) + ".ies";
}

TEST(BuildCalculationRequest, RefusesWithTheReasonTheFrontEndsActOn) {
  struct Case {
    const char* what;
    CalcKind kind;
    void (*set)(ProjectModel&);
    Refusal reason;
    std::string text;
  };
  const Case cases[] = {
      {"custom area without length", CalcKind::CustomArea,
       [](ProjectModel& m) {
         m.Custom = {30.0f, 0.0f};
       },
       Refusal::AreaNotPositive, "Please make length greater than zero"},
      {"wall without width", CalcKind::BuildingExterior,
       [](ProjectModel& m) {
         m.Building = {-1.0f, 10.0f, true, true};
       },
       Refusal::AreaNotPositive, "Please make width greater than zero"},
      {"a tennis type without its file", CalcKind::Tennis,
       [](ProjectModel& m) {
         Append(m.List(CalcKind::Tennis), Lum(1, 1, 8, 0, 0, 7));
         Append(m.List(CalcKind::Tennis), Lum(2, 1, 8, 0, 0, 7));
       },
       Refusal::PhotometryMissing,
       "Sports - Tennis: You have included luminaires of Type 2 in this project, but no IES File "
       "has been specified for that type.  Please either specify an IES File; remove those "
       "luminaires; or re-classify those luminaires."},
      {"the roadway without its file", CalcKind::Roadway, [](ProjectModel&) {},
       Refusal::PhotometryMissing,
       "Roadway Calcs: Please select an IES File for the Luminaire Type"},
      {"a roadway spacing of 0", CalcKind::Roadway,
       [](ProjectModel& m) {
         GiveFile(m, kRoadwaySlot);
         m.RoadWay.Spacing = 0.0f;
       },
       Refusal::Other, "Spacing must be greater than zero!"},
      {"a roadway without length", CalcKind::Roadway,
       [](ProjectModel& m) {
         GiveFile(m, kRoadwaySlot);
         m.RoadWay.RoadLength = 0.0f;
       },
       Refusal::Other, "Roadway Length must be greater than zero!"},
  };
  for (const Case& c : cases) {
    auto model = NewModel(10, 10);
    model->Custom = {30.0f, 20.0f};
    model->Building = {20.0f, 10.0f, true, true};
    c.set(*model);
    const Result<CalculationRequest> request = BuildCalculationRequest(*model, c.kind);
    ASSERT_FALSE(request.ok()) << c.what;
    EXPECT_EQ(request.message().reason, c.reason) << c.what;
    EXPECT_EQ(request.message().text, c.text) << c.what;
  }
}

TEST(BuildCalculationRequest, GeneratesTheRoadwayAndAsksOnlyWhereThereIsAChoice) {
  auto model = NewModel(10, 10);
  GiveFile(*model, kRoadwaySlot);
  const Result<CalculationRequest> request = BuildCalculationRequest(*model, CalcKind::Roadway);
  ASSERT_TRUE(request.ok()) << request.message().text;
  const Result<PlacementList> expected = GenerateRoadwayPlacements(model->RoadWay);
  ASSERT_TRUE(expected.ok());
  ASSERT_EQ(request->Placements.Count, expected->Count);
  EXPECT_EQ(request->Placements[3].x, expected.value()[3].x);
  EXPECT_EQ(model->List(CalcKind::Roadway).Count, 0);  // the project is left as it was

  model->TennisNumCourts = 3;
  Append(model->List(CalcKind::Tennis), Lum(1, 1, 8, 0, 0, 6));
  EXPECT_TRUE(CourtsToChooseFrom(*model, CalcKind::Tennis).empty());  // the whole field
  model->SportsCalcCBA = true;
  EXPECT_EQ(CourtsToChooseFrom(*model, CalcKind::Tennis),
            (std::vector<std::string>{"1 - Top Court", "2 - Center Court", "3 - Bottom Court"}));
  model->TennisNumCourts = 1;
  EXPECT_TRUE(CourtsToChooseFrom(*model, CalcKind::Tennis).empty());
}

TEST(RunCalculationRequest, NoLuminairesAndNoLightCarryTheirReasons) {
  auto model = NewModel(10, 10);
  model->Custom = {30.0f, 20.0f};
  NoProgress progress;
  Result<CalculationResult> empty = testing::Calculate(*model, CalcKind::CustomArea, progress, 1);
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.message().reason, Refusal::NoLuminaires);
  EXPECT_EQ(testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress, 1).message().reason,
            Refusal::NoLuminaires);

  Append(model->List(CalcKind::CustomArea), Lum(500, 500, 8, 0, 0, 27));  // far off the area
  model->Slots[27] = testing::RotationalTable(60.0);
  model->Slots[27].FileName = "/narrow.ies";
  Result<CalculationResult> dark = testing::Calculate(*model, CalcKind::CustomArea, progress, 1);
  ASSERT_FALSE(dark.ok());
  EXPECT_EQ(dark.message().reason, Refusal::NoLight);
}

// One project with a luminaire in every list and a file in every slot: a 9 m x 7 m room, a 30 m x
// 20 m custom area, a 20 m wide, 10 m high wall, three tennis, three volleyball and two
// basketball courts, and the roadway's default road (60 m of a 10 m lane).
std::unique_ptr<ProjectModel> EveryKindProject() {
  auto model = NewModel(40, 30);
  model->RoomWidth = 9.0f;
  model->RoomLength = 7.0f;
  model->Custom = {30.0f, 20.0f};
  model->Building = {20.0f, 10.0f, true, true};
  model->TennisNumCourts = 3;
  model->VolleyBallNumCourts = 3;
  model->BasketBallNumCourts = 2;
  for (const CalcKindInfo& info : kCalcKinds) {
    GiveFile(*model, info.firstSlot);
    Append(model->List(info.kind),
           Lum(1, 1, 2.5f, 0, 0, static_cast<std::uint8_t>(info.firstSlot)));
  }
  model->Counts[1] = 1;
  return model;
}

// The edits of the table below to EveryKindProject.
void AsStored(ProjectModel&) {}
void ToTheBoundary(ProjectModel& m) {
  m.SportsCalcCBA = true;
}
void OneCourt(ProjectModel& m) {
  m.SportsCalcCBA = true;
  m.TennisNumCourts = 1;
}
void CrossRoad(ProjectModel& m) {
  m.RoadWay.Arrangement = RoadwayArrangement::CrossRoad;
}
template <int X, int Y>
void Points(ProjectModel& m) {
  m.xCalcs = X;
  m.yCalcs = Y;
}

TEST(BuildCalculationRequest, AreaAndPointCountsByKindCourtAndProject) {
  struct Case {
    const char* what;
    CalcKind kind;
    void (*set)(ProjectModel&);
    std::optional<int> court;
    OutdoorArea area;
    int xCalcs = 40, yCalcs = 30;
  };
  using K = CalcKind;
  const Case cases[] = {
      {"the room", K::IndoorPointByPoint, AsStored, {}, {0, 0, 9, 7}},
      {"the quick layout's room", K::IndoorQuick, AsStored, {}, {0, 0, 9, 7}},
      {"the smallest grid", K::IndoorPointByPoint, Points<10, 10>, {}, {0, 0, 9, 7}, 10, 10},
      {"the largest grid", K::IndoorQuick, Points<500, 500>, {}, {0, 0, 9, 7}, 500, 500},
      // Counts outside the rule are taken as the project reader takes them.
      {"-3 x 501 points", K::IndoorPointByPoint, Points<-3, 501>, {}, {0, 0, 9, 7}, 10, 500},
      {"one point", K::CustomArea, Points<1, 1>, {}, {0, 0, 30, 20}, 10, 10},
      {"0 x 5000 points", K::BuildingExterior, Points<0, 5000>, {}, {0, 0, 20, 10}, 10, 500},
      {"the custom area, width by length", K::CustomArea, AsStored, {}, {0, 0, 30, 20}},
      {"the wall, width by height", K::BuildingExterior, AsStored, {}, {0, 0, 20, 10}},
      {"the road, length by lane width", K::Roadway, AsStored, {}, {0, 0, 60, 10}},
      {"the cross road, 2 x 60 + 10 square", K::Roadway, CrossRoad, {}, {0, 0, 130, 130}},
      {"three tennis courts, the field", K::Tennis, AsStored, {}, {0, 0, 30, 46.8f}},
      {"the top tennis court", K::Tennis, ToTheBoundary, 0, {3.3f, 32.4f, 23.4f, 10.8f}},
      {"the center tennis court", K::Tennis, ToTheBoundary, 1, {3.3f, 18.0f, 23.4f, 10.8f}},
      {"the bottom tennis court", K::Tennis, ToTheBoundary, 2, {3.3f, 3.6f, 23.4f, 10.8f}},
      {"one tennis court asks nothing", K::Tennis, OneCourt, {}, {3.3f, 3.6f, 23.4f, 10.8f}},
      {"the middle volleyball court", K::Volleyball, ToTheBoundary, 1, {3, 15, 18, 9}},
      {"the bottom basketball court", K::Basketball, ToTheBoundary, 1, {2.25f, 3.75f, 27, 15}},
      {"two basketball courts, the field", K::Basketball, AsStored, {}, {0, 0, 31.5f, 41.25f}},
      {"football and track, the field", K::FootballTrack, AsStored, {}, {0, 0, 180, 100}},
      {"football and track, the pitch", K::FootballTrack, ToTheBoundary, 0, {40, 17.5f, 100, 65}},
      {"pitch and track", K::FootballTrack, ToTheBoundary, 1, {5, 5, 170, 90}},
      {"the football pitch asks nothing", K::Football, ToTheBoundary, {}, {5, 5, 100, 65}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto model = EveryKindProject();
    c.set(*model);
    CalculationAnswers answers;
    answers.Court = c.court;
    const Result<CalculationRequest> request = BuildCalculationRequest(*model, c.kind, answers);
    ASSERT_TRUE(request.ok()) << request.message().text;
    EXPECT_EQ(request->Kind, c.kind);
    EXPECT_EQ(request->Quantity.Kind, CalculatedQuantity::HorizontalIlluminance);
    EXPECT_EQ(request->Area, c.area);
    EXPECT_EQ(request->xCalcs, c.xCalcs);
    EXPECT_EQ(request->yCalcs, c.yCalcs);
    EXPECT_GE(request->Placements.Count, 1);
    ASSERT_NE(request->Photometry, nullptr);
  }
}

TEST(BuildCalculationRequest, TheFrontEndsAnswersStandInForTheProjects) {
  auto model = EveryKindProject();
  model->SportsCalcCBA = false;
  model->DirectCalcsOnly = false;
  CalculationAnswers answers;
  answers.CourtBoundaryOnly = true;
  EXPECT_EQ(BuildCalculationRequest(*model, CalcKind::Tennis, answers).message().reason,
            Refusal::CourtNotChosen);
  EXPECT_EQ(CourtsToChooseFrom(*model, CalcKind::Tennis, true).size(), 3u);
  for (int outside : {-1, 3}) {
    answers.Court = outside;
    EXPECT_EQ(BuildCalculationRequest(*model, CalcKind::Tennis, answers).message().text,
              "\"Which Court?\" is not answered");
  }
  answers.Court = 2;
  const Result<CalculationRequest> bottom =
      BuildCalculationRequest(*model, CalcKind::Tennis, answers);
  ASSERT_TRUE(bottom.ok());
  EXPECT_EQ(bottom->Area, (OutdoorArea{3.3f, 3.6f, 23.4f, 10.8f}));
  EXPECT_FALSE(model->SportsCalcCBA);  // the project is left as it was

  EXPECT_FALSE(BuildCalculationRequest(*model, CalcKind::IndoorPointByPoint)->DirectOnly);
  answers.DirectOnly = true;
  EXPECT_TRUE(BuildCalculationRequest(*model, CalcKind::IndoorPointByPoint, answers)->DirectOnly);
  EXPECT_FALSE(model->DirectCalcsOnly);
}

TEST(BuildCalculationRequest, ReflectedLuminairesPerSlotOfTheKind) {
  auto model = EveryKindProject();
  PlacementList& quick = model->List(CalcKind::IndoorQuick);
  quick.Count = 0;
  for (int k = 0; k < 6; ++k) Append(quick, Lum(1, 1, 2.5f, 0, 0, 5));
  // The quick layout reflects every luminaire it placed; the point-by-point layout its counts.
  EXPECT_EQ(BuildCalculationRequest(*model, CalcKind::IndoorQuick)->ReflectedLuminaires[0], 6);
  model->Counts[1] = 3;
  model->Counts[4] = 2;
  const Result<CalculationRequest> points =
      BuildCalculationRequest(*model, CalcKind::IndoorPointByPoint);
  EXPECT_EQ(points->ReflectedLuminaires, (std::array<int, 4>{3, 0, 0, 2}));
  EXPECT_TRUE(points->Warnings.empty());

  // One of the six above the 2.7 m ceiling: five reflect, and the request says why.
  quick[5].MountingHeight = 3.0f;
  const Result<CalculationRequest> outside = BuildCalculationRequest(*model, CalcKind::IndoorQuick);
  EXPECT_EQ(outside->ReflectedLuminaires[0], 5);
  EXPECT_EQ(outside->Warnings.size(), 1u);
  model->DirectCalcsOnly = true;  // no reflected light, nothing to warn of
  EXPECT_TRUE(BuildCalculationRequest(*model, CalcKind::IndoorQuick)->Warnings.empty());
}

TEST(BuildCalculationRequest, AMissingFileIsNamedAsTheProjectReadIt) {
  auto model = EveryKindProject();
  model->Slots[6] = SlotPhotometry{};
  model->UnreadPhotometryFiles[6] = "courts.ies";
  const Result<CalculationRequest> request = BuildCalculationRequest(*model, CalcKind::Tennis);
  ASSERT_FALSE(request.ok());
  EXPECT_EQ(request.message().reason, Refusal::PhotometryMissing);
  EXPECT_EQ(request.message().text, "IES file courts.ies for Sports - Tennis cannot be read.");
}

// The example project as the command line reads it: a 8 m x 10 m room, two tennis courts, one
// volleyball and two basketball courts, a 60 m road of a 10 m lane, a 40 m x 25 m custom area,
// a 30 m wide, 15 m high wall, 50 x 50 points.
TEST(BuildCalculationRequest, TheExampleProjectByKindAndCourt) {
  PhotometryTrouble trouble;
  const auto model = testing::LoadExample(&trouble);
  ASSERT_TRUE(model);
  struct Case {
    CalcKind kind;
    bool courtBoundary;
    std::optional<int> court;
    OutdoorArea area;
  };
  using K = CalcKind;
  const Case cases[] = {
      {K::IndoorPointByPoint, false, {}, {0, 0, 8, 10}},
      {K::IndoorQuick, false, {}, {0, 0, 8, 10}},
      {K::Tennis, false, {}, {0, 0, 30, 32.4f}},
      {K::Tennis, true, 0, {3.3f, 18.0f, 23.4f, 10.8f}},
      {K::Tennis, true, 1, {3.3f, 3.6f, 23.4f, 10.8f}},
      {K::Volleyball, false, {}, {0, 0, 24, 15}},
      {K::Volleyball, true, {}, {3, 3, 18, 9}},
      {K::Basketball, false, {}, {0, 0, 31.5f, 41.25f}},
      {K::Basketball, true, 0, {2.25f, 22.5f, 27, 15}},
      {K::Football, false, {}, {0, 0, 110, 75}},
      {K::FootballTrack, false, {}, {0, 0, 180, 100}},
      {K::FootballTrack, true, 1, {5, 5, 170, 90}},
      {K::Roadway, false, {}, {0, 0, 60, 10}},
      {K::CustomArea, false, {}, {0, 0, 40, 25}},
      {K::BuildingExterior, false, {}, {0, 0, 30, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Info(c.kind).commandLineName) + (c.courtBoundary ? " --cba" : ""));
    CalculationAnswers answers;
    answers.CourtBoundaryOnly = c.courtBoundary;
    answers.Court = c.court;
    const Result<CalculationRequest> request =
        BuildCalculationRequest(*model, c.kind, answers, &trouble);
    ASSERT_TRUE(request.ok()) << request.message().text;
    EXPECT_EQ(request->Area, c.area);
    EXPECT_EQ(request->xCalcs, 50);
    EXPECT_EQ(request->yCalcs, 50);
  }
}

}  // namespace
}  // namespace veltaro
