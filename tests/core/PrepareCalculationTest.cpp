#include "engine/core/PrepareCalculation.h"

#include <gtest/gtest.h>

#include "engine/outdoor/RoadwayLayout.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

using testing::Append;
using testing::Lum;
using testing::NewModel;

// A slot that holds a file, as far as the preparation can tell.
void GiveFile(ProjectModel& model, int slot) {
  model.Slots[slot] = testing::RotationalTable();
  model.Slots[slot].FileName = "/lum" + std::to_string(slot) + ".ies";
}

TEST(PrepareCalculation, RefusesWithTheReasonTheCommandLineActsOn) {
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
    const Status prepared = PrepareCalculation(*model, c.kind);
    ASSERT_FALSE(prepared.ok) << c.what;
    EXPECT_EQ(prepared.message.reason, c.reason) << c.what;
    EXPECT_EQ(prepared.message.text, c.text) << c.what;
  }
}

TEST(PrepareCalculation, GeneratesTheRoadwayAndAsksOnlyWhereThereIsAChoice) {
  auto model = NewModel(10, 10);
  GiveFile(*model, kRoadwaySlot);
  ASSERT_TRUE(PrepareCalculation(*model, CalcKind::Roadway).ok);
  const Result<PlacementList> expected = GenerateRoadwayPlacements(model->RoadWay);
  ASSERT_TRUE(expected.ok());
  ASSERT_EQ(model->List(CalcKind::Roadway).Count, expected->Count);
  EXPECT_EQ(model->List(CalcKind::Roadway)[3].x, expected.value()[3].x);

  model->TennisNumCourts = 3;
  Append(model->List(CalcKind::Tennis), Lum(1, 1, 8, 0, 0, 6));
  EXPECT_TRUE(CourtQuestion(*model, CalcKind::Tennis).empty());  // the whole field
  model->SportsCalcCBA = true;
  EXPECT_EQ(CourtQuestion(*model, CalcKind::Tennis),
            (std::vector<std::string>{"1 - Top Court", "2 - Center Court", "3 - Bottom Court"}));
  model->TennisNumCourts = 1;
  EXPECT_TRUE(CourtQuestion(*model, CalcKind::Tennis).empty());
}

TEST(RunCalculation, NoLuminairesAndNoLightCarryTheirReasons) {
  auto model = NewModel(10, 10);
  model->Custom = {30.0f, 20.0f};
  NoProgress progress;
  Result<CalculationResult> empty = RunCalculation(*model, CalcKind::CustomArea, 0, progress, 1);
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.message().reason, Refusal::NoLuminaires);
  EXPECT_EQ(RunCalculation(*model, CalcKind::IndoorPointByPoint, 0, progress, 1).message().reason,
            Refusal::NoLuminaires);

  Append(model->List(CalcKind::CustomArea), Lum(500, 500, 8, 0, 0, 27));  // far off the area
  model->Slots[27] = testing::RotationalTable(60.0);
  model->Slots[27].FileName = "/narrow.ies";
  Result<CalculationResult> dark = RunCalculation(*model, CalcKind::CustomArea, 0, progress, 1);
  ASSERT_FALSE(dark.ok());
  EXPECT_EQ(dark.message().reason, Refusal::NoLight);
}

}  // namespace
}  // namespace veltaro
