#include "engine/calculation/CheckRequirements.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RequirementTables.h"
#include "engine/glare/RoomGlareOfResult.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/persistence/ProjectFile.h"
#include "engine/road/RoadFromProject.h"
#include "tests/support/CalculationRun.h"
#include "tests/support/IndoorFixtures.h"
#include "tests/support/OutdoorFixtures.h"
#include "tests/support/PhotometryTables.h"
#include "tests/support/TempFolder.h"

namespace veltaro {
namespace {

// A room's result as the run leaves it: 300 to 700 lx, 500 lx on average, on the work plane at
// 0.8 m, with the zonal model's walls and ceiling.
CalculationResult RoomResult() {
  CalculationResult r;
  r.Kind = CalcKind::IndoorPointByPoint;
  r.PlaneHeight = 0.8;
  r.Statistics = {700.0f, 300.0f, 500.0f};
  r.WallsIlluminance = 150.0;
  r.CeilingIlluminance = 100.0;
  return r;
}

CalculationRequirements Requiring(RequiredValue value, double limit) {
  CalculationRequirements r;
  r.Value(value) = limit;
  return r;
}

RoomGlare GlareOf(double max) {
  RoomGlare glare;
  glare.max = max;
  return glare;
}

// The figures a room reaches (Em 500, Uo 0.6, UGR 19, walls 150, ceiling 100) at, just inside
// and just beyond each limit; UGR is a maximum, the others minima.
TEST(CheckRequirements, EachValuePassesAtItsLimitAndFailsJustBeyondIt) {
  struct Case {
    RequiredValue value;
    double limit;
    bool passes;
  };
  const RoomGlare glare = GlareOf(19.0);
  const CalculationResult result = RoomResult();
  for (const Case& c :
       {Case{RequiredValue::Em, 500.0, true}, Case{RequiredValue::Em, 499.9, true},
        Case{RequiredValue::Em, 500.1, false}, Case{RequiredValue::Uo, 0.6, true},
        Case{RequiredValue::Uo, 0.59, true}, Case{RequiredValue::Uo, 0.61, false},
        Case{RequiredValue::Ugr, 19.0, true}, Case{RequiredValue::Ugr, 19.1, true},
        Case{RequiredValue::Ugr, 18.9, false}, Case{RequiredValue::Ewall, 150.0, true},
        Case{RequiredValue::Ewall, 150.1, false}, Case{RequiredValue::Eceiling, 100.0, true},
        Case{RequiredValue::Eceiling, 100.1, false}}) {
    const RequirementChecks rows =
        CheckRequirements(Requiring(c.value, c.limit), result, {&glare, nullptr});
    ASSERT_EQ(rows.size(), 1u);
    const RequirementCheck& row = rows[0];
    EXPECT_EQ(row.Criterion, Info(c.value).criterion);
    EXPECT_EQ(row.Required, c.limit);
    EXPECT_TRUE(row.Checked()) << row.NotChecked;
    EXPECT_EQ(row.Passed(), c.passes) << row.Criterion << " " << c.limit;
  }
}

TEST(CheckRequirements, EachRowSaysWhatItCheckedOnWhichArea) {
  CalculationRequirements all;
  all.Value(RequiredValue::Em) = 500.0;
  all.Value(RequiredValue::Uo) = 0.6;
  all.Value(RequiredValue::Ugr) = 19.0;
  all.Value(RequiredValue::Ewall) = 75.0;
  all.Value(RequiredValue::Eceiling) = 50.0;
  const RoomGlare glare = GlareOf(17.5);
  const RequirementChecks rows = CheckRequirements(all, RoomResult(), {&glare, nullptr});
  ASSERT_EQ(rows.size(), 5u);
  const std::string plane = "Horizontal illuminance on the work plane at 0.80 m";
  const std::vector<std::pair<std::string, double>> expected{
      {plane, 500.0},
      {plane, 0.6},
      {"UGR, largest of the room's observers", 17.5},
      {"Walls (average)", 150.0},
      {"Ceiling (average)", 100.0}};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].CheckedOn, expected[i].first);
    EXPECT_FLOAT_EQ(static_cast<float>(rows[i].Reached), static_cast<float>(expected[i].second));
  }
  EXPECT_EQ(rows[0].Unit, "lx");
  EXPECT_EQ(rows[2].Sense, RequirementSense::AtMost);

  CalculationResult cylindrical = RoomResult();
  cylindrical.Quantity.Kind = CalculatedQuantity::CylindricalIlluminance;
  cylindrical.PlaneHeight = 1.2;
  const RequirementChecks ez =
      CheckRequirements(Requiring(RequiredValue::Ez, 150.0), cylindrical, {});
  ASSERT_EQ(ez.size(), 1u);
  EXPECT_EQ(ez[0].CheckedOn, "Cylindrical illuminance at 1.20 m");
  EXPECT_EQ(ez[0].Reached, 500.0);
  EXPECT_TRUE(ez[0].Passed());
}

// What the result does not hold is listed as not checked, with the reason, and never passes.
TEST(CheckRequirements, AValueTheResultLacksIsListedAsNotCheckedWithTheReason) {
  struct Case {
    const char* what;
    RequiredValue value;
    CalculationResult result;
    const char* reason;
  };
  CalculationResult direct = RoomResult();
  direct.WallsIlluminance.reset();
  direct.CeilingIlluminance.reset();
  CalculationResult field = RoomResult();
  field.Kind = CalcKind::Football;
  field.PlaneHeight = 0.0;
  field.GridWidth = 23.4f;
  field.GridHeight = 10.8f;
  field.WallsIlluminance.reset();
  field.CeilingIlluminance.reset();
  CalculationResult cylindrical = RoomResult();
  cylindrical.Quantity.Kind = CalculatedQuantity::CylindricalIlluminance;
  cylindrical.PlaneHeight = 1.2;
  for (const Case& c : {
           Case{"Ez on a horizontal grid", RequiredValue::Ez, RoomResult(),
                "The grid gives the horizontal illuminance; Ez needs a grid of the cylindrical "
                "illuminance."},
           Case{"Em on a cylindrical grid", RequiredValue::Em, cylindrical,
                "The grid gives the cylindrical illuminance, not the illuminance on a surface."},
           Case{"walls without the reflections", RequiredValue::Ewall, direct,
                "Without the inter-reflections the room's surfaces are not calculated."},
           Case{"a ceiling outdoors", RequiredValue::Eceiling, field,
                "Only a room has walls and a ceiling."},
           Case{"UGR outdoors", RequiredValue::Ugr, field, "Only a room's glare is rated."},
           Case{"UGR without a rating", RequiredValue::Ugr, RoomResult(),
                "No luminaire is in view of any observer."},
       }) {
    const RequirementChecks rows = CheckRequirements(Requiring(c.value, 1.0), c.result, {});
    ASSERT_EQ(rows.size(), 1u) << c.what;
    EXPECT_FALSE(rows[0].Checked()) << c.what;
    EXPECT_FALSE(rows[0].Passed()) << c.what;
    EXPECT_EQ(rows[0].NotChecked, c.reason) << c.what;
  }
  RoomGlare refused;
  refused.refused = "UGR cannot be calculated: a luminaire has no luminous area.";
  const RequirementChecks rows =
      CheckRequirements(Requiring(RequiredValue::Ugr, 19.0), RoomResult(), {&refused, nullptr});
  EXPECT_EQ(rows[0].NotChecked, refused.refused);
  EXPECT_EQ(GridCheckedOn(field), "Horizontal illuminance on the ground over 23.4 x 10.8 m");
}

CalculationRequirements RoadClass(std::vector<std::string> columns, std::vector<double> values) {
  CalculationRequirements r;
  r.Table = "en13201-2-classes.csv";
  r.Choice = "M3";
  r.Line = 4;
  r.ClassColumns = std::move(columns);
  r.ClassValues = std::move(values);
  return r;
}

TEST(CheckRequirements, ARoadClassIsTheEvaluationsVerdictsRowByRow) {
  RoadEvaluation evaluation;
  ClassResult verdict;
  verdict.className = "M3";
  verdict.checks = {{"Average luminance L (cd/m2)", 1.2, 1.0, false, true},
                    {"Threshold increment TI (%)", 16.0, 15.0, true, false}};
  evaluation.classCheck = verdict;
  const Result<RoadEvaluation> road = evaluation;
  const CalculationRequirements m3 = RoadClass({"L_avg_min_cd_m2", "TI_max_percent"}, {1.0, 15.0});
  CalculationResult result = RoomResult();
  result.Kind = CalcKind::Roadway;
  const RequirementChecks rows = CheckRequirements(m3, result, {nullptr, &road});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Criterion, "Average luminance L (cd/m2)");
  EXPECT_EQ(rows[0].Unit, "cd/m2");
  EXPECT_EQ(rows[0].CheckedOn, "Road field between two luminaires");
  EXPECT_EQ(rows[0].Source, "M3, en13201-2-classes.csv line 4");
  EXPECT_TRUE(rows[0].Passed());
  EXPECT_EQ(rows[1].Sense, RequirementSense::AtMost);
  EXPECT_FALSE(rows[1].Passed());

  const Result<RoadEvaluation> failed = Message::Error("Road surface not found");
  const RequirementChecks none = CheckRequirements(m3, result, {nullptr, &failed});
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].Criterion, "Class M3");
  EXPECT_EQ(none[0].NotChecked, "Road surface not found");
}

// Four types in a 9 m x 7 m room.
std::unique_ptr<ProjectModel> Office() {
  auto model = std::make_unique<ProjectModel>();
  model->RoomWidth = 9.0f;
  model->RoomLength = 7.0f;
  model->CeilingHeight = 3.0f;
  model->WorkPlaneHeight = 0.8f;
  model->xCalcs = 30;
  model->yCalcs = 20;
  model->Slots[1] = testing::AsymmetricLuminaire(1.2f, 0.3f);
  std::vector<LuminairePlacement> lums;
  for (int k = 0; k < 6; ++k)
    lums.push_back(testing::Lum(1.5f + 3.0f * static_cast<float>(k % 3),
                                1.75f + 3.5f * static_cast<float>(k / 3), 2.8f, std::uint8_t{1}));
  testing::SetList(*model, CalcKind::IndoorPointByPoint, lums);
  return model;
}

// The run fills the checks from its own figures, so that every front end shows the same.
TEST(CheckRequirements, TheRunChecksTheResultItGives) {
  auto model = Office();
  CalculationRequirements& r = model->RequirementsOf(CalcKind::IndoorPointByPoint);
  r.Value(RequiredValue::Em) = 1.0;
  r.Value(RequiredValue::Ugr) = 40.0;
  r.Value(RequiredValue::Ewall) = 1e6;
  NoProgress progress;
  const Result<CalculationResult> result =
      testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress, 2);
  ASSERT_TRUE(result.ok()) << result.message().FullText();
  const RequirementChecks& rows = result->Requirements;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Reached, result->Statistics.Average);
  EXPECT_TRUE(rows[0].Passed());
  const RoomGlare glare = RoomGlareOf(*model, result.value());
  ASSERT_TRUE(glare.max.has_value()) << glare.refused;
  EXPECT_EQ(rows[1].Reached, *glare.max);
  EXPECT_EQ(rows[2].Reached, *result->WallsIlluminance);
  EXPECT_FALSE(rows[2].Passed());

  // A project without requirements computes as before, with no rows.
  model->RequirementsOf(CalcKind::IndoorPointByPoint) = {};
  const Result<CalculationResult> plain =
      testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress, 2);
  ASSERT_TRUE(plain.ok());
  EXPECT_TRUE(plain->Requirements.empty());
  EXPECT_EQ(plain->Statistics.Average, result->Statistics.Average);
}

// The project keeps the values it was checked against: a table changed after the choice
// changes nothing of a saved project's checks.
TEST(CheckRequirements, ATableReplacedAfterTheChoiceLeavesASavedProjectsChecks) {
  testing::TempFolder folder;
  const std::string table = folder / "tasks.csv";
  testing::WriteText(table, "task,Em_lx,Uo_min\nDrawing office,2.5,0.1\n");
  const Result<CsvTable> rows = ReadRequirementTable(RequirementTable::IndoorTasks, table);
  ASSERT_TRUE(rows.ok()) << rows.message().FullText();
  auto model = Office();
  model->RequirementsOf(CalcKind::IndoorPointByPoint) =
      RequirementsFromTable(RequirementTable::IndoorTasks, rows.value(), "Drawing office").value();
  ProfileFile file;
  WriteProject(*model, file);

  testing::WriteText(table, "task,Em_lx,Uo_min\nDrawing office,1e9,0.9\n");
  ASSERT_DOUBLE_EQ(
      RequirementsFromTable(RequirementTable::IndoorTasks,
                            ReadRequirementTable(RequirementTable::IndoorTasks, table).value(),
                            "Drawing office")
          .value()
          .Value(RequiredValue::Em)
          .value(),
      1e9);

  auto loaded = std::make_unique<ProjectModel>();
  ASSERT_TRUE(ReadProject(*loaded, file, {}).ok);
  loaded->Slots = model->Slots;  // the read found no files; the luminaires are the same
  NoProgress progress;
  const Result<CalculationResult> result =
      testing::Calculate(*loaded, CalcKind::IndoorPointByPoint, progress, 2);
  ASSERT_TRUE(result.ok()) << result.message().FullText();
  ASSERT_EQ(result->Requirements.size(), 2u);
  EXPECT_EQ(result->Requirements[0].Required, 2.5);
  EXPECT_EQ(result->Requirements[1].Required, 0.1);
  EXPECT_TRUE(result->Requirements[0].Passed());
}

// A roadway of poles on one side, whose class is checked by the road evaluation.
std::unique_ptr<ProjectModel> Road() {
  auto model = testing::NewModel(20, 20);
  model->RoadWay.Arrangement = RoadwayArrangement::SingleSide;
  model->RoadWay.MountingHeight = 10.0f;
  model->RoadWay.Spacing = 30.0f;
  model->RoadWay.LaneWidth = 7.0f;
  model->RoadWay.RoadLength = 300.0f;
  model->RoadWay.ArmLength = 1.0f;
  model->Slots[kRoadwaySlot] = testing::MakeTable(
      testing::AngleRange(0, 90, 5), testing::AngleRange(0, 360, 15), [](double, double gamma) {
        const double g = gamma / 90.0;
        return 5000.0 * (1.0 - g * g);
      });
  return model;
}

TEST(CheckRequirements, TheRoadwaysClassIsCheckedOnTheValuesTheProjectKept) {
  auto model = Road();
  // Values no table holds: the check can only have come from what the project kept.
  model->RequirementsOf(CalcKind::Roadway) =
      RoadClass({"L_avg_min_cd_m2", "Uo_min", "TI_max_percent"}, {0.0123, 0.01, 99.0});
  NoProgress progress;
  const Result<CalculationResult> result =
      testing::Calculate(*model, CalcKind::Roadway, progress, 2);
  ASSERT_TRUE(result.ok()) << result.message().FullText();
  const RequirementChecks& rows = result->Requirements;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Required, 0.0123);
  EXPECT_EQ(rows[2].Required, 99.0);

  // The same verdicts as the road evaluation of the project with that class gives.
  model->Road.LightingClass = "m3";
  const Result<RoadEvaluationInput> input = RoadEvaluationFromProject(*model);
  ASSERT_TRUE(input.ok()) << input.message().FullText();
  const Result<RoadEvaluation> evaluation = EvaluateRoad(input.value(), progress, 1);
  ASSERT_TRUE(evaluation.ok()) << evaluation.message().FullText();
  ASSERT_TRUE(evaluation->classCheck.has_value());
  ASSERT_EQ(evaluation->classCheck->checks.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const ClassCheck& c = evaluation->classCheck->checks[i];
    EXPECT_EQ(rows[i].Criterion, c.criterion);
    EXPECT_EQ(rows[i].Reached, c.reached);
    EXPECT_EQ(rows[i].Required, c.required);
    EXPECT_EQ(rows[i].Passed(), c.pass);
  }
}

}  // namespace
}  // namespace veltaro
