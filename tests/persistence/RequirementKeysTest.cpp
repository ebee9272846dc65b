#include "engine/persistence/RequirementKeys.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/persistence/ProjectFile.h"

namespace veltaro {
namespace {

std::unique_ptr<ProjectModel> NewModel() {
  return std::make_unique<ProjectModel>();
}

CalculationRequirements TypedOffice() {
  CalculationRequirements r;
  r.Value(RequiredValue::Em) = 500.0;
  r.Value(RequiredValue::Uo) = 0.6;
  r.Value(RequiredValue::Ugr) = 19.0;
  r.Value(RequiredValue::Eceiling) = 100.0;
  return r;
}

CalculationRequirements RoadClassM4() {
  CalculationRequirements r;
  r.Table = "en13201-2-classes.csv";
  r.Choice = "M4";
  r.Line = 5;
  r.ClassColumns = {"L_avg_min_cd_m2", "Uo_min", "Ul_min", "TI_max_percent", "REI_min"};
  r.ClassValues = {0.75, 0.4, 0.6, 15.0, 0.3};
  return r;
}

TEST(RequirementKeys, EveryKindsRequirementsReadBackAsKept) {
  auto m = NewModel();
  m->RequirementsOf(CalcKind::IndoorPointByPoint) = TypedOffice();
  CalculationRequirements tennis;
  tennis.Table = "en12193-sports.csv";
  tennis.Choice = "Tennis II";
  tennis.Line = 6;
  tennis.Value(RequiredValue::Em) = 300.0;
  tennis.Value(RequiredValue::Uo) = 0.7;
  m->RequirementsOf(CalcKind::Tennis) = tennis;
  m->RequirementsOf(CalcKind::Roadway) = RoadClassM4();
  ProfileFile f;
  WriteProject(*m, f);
  EXPECT_EQ(f.ReadString("PointLumsRequirements", "Em", ""), "500");
  EXPECT_EQ(f.ReadString("PointLumsRequirements", "Ez", "-"), "");
  EXPECT_EQ(f.ReadString("TennisLumsRequirements", "Choice", ""), "Tennis II");
  EXPECT_EQ(f.ReadString("RoadWayLumsRequirements", "ClassValues", ""), "0.75,0.4,0.6,15,0.3");
  EXPECT_FALSE(f.HasSection("QuickLumsRequirements"));
  auto back = NewModel();
  ASSERT_TRUE(ReadProject(*back, f, {}).ok);
  EXPECT_EQ(back->Requirements, m->Requirements);
}

// An older project has none of the sections: it has no requirements, and saving it again adds
// none; requirements taken away are saved as gone.
TEST(RequirementKeys, AProjectWithoutThemHasNoneAndRemovingThemIsSaved) {
  auto m = NewModel();
  ProfileFile f;
  WriteProject(*m, f);
  for (const CalcKindInfo& info : kCalcKinds)
    EXPECT_FALSE(f.HasSection(RequirementSection(info.kind)));
  EXPECT_FALSE(f.HasKey("General", kMaintenanceFromPartsKey));

  m->RequirementsOf(CalcKind::CustomArea) = TypedOffice();
  WriteProject(*m, f);
  m->RequirementsOf(CalcKind::CustomArea) = {};
  WriteProject(*m, f);
  auto back = NewModel();
  back->RequirementsOf(CalcKind::CustomArea) = TypedOffice();
  ASSERT_TRUE(ReadProject(*back, f, {}).ok);
  EXPECT_TRUE(back->RequirementsOf(CalcKind::CustomArea).Empty());
}

TEST(RequirementKeys, TheMaintenanceFactorsPartsReadBackAndTheirProductIsTheFactor) {
  auto m = NewModel();
  m->MaintenanceFromParts = true;
  m->MaintenanceParts = {0.9f, 0.95f, 0.85f, 0.9f};
  m->MaintainanceFactor = MaintenanceFactorOf(m->MaintenanceParts);
  ProfileFile f;
  WriteProject(*m, f);
  EXPECT_EQ(f.ReadFloat("General", "LampSurvival", "").value(), 0.95f);
  // A reader that knows no parts still calculates with their product.
  EXPECT_FLOAT_EQ(f.ReadFloat("General", "MaintainanceFactor", "1").value(), 0.654075f);
  auto back = NewModel();
  ASSERT_TRUE(ReadProject(*back, f, {}).ok);
  EXPECT_TRUE(back->MaintenanceFromParts);
  EXPECT_EQ(back->MaintenanceParts, m->MaintenanceParts);
  EXPECT_EQ(back->MaintainanceFactor, m->MaintainanceFactor);

  // The parts decide where the factor was changed without them.
  const ProfileFile edited = ProfileFile::Parse(
      "[General]\nMaintainanceFactor=0.5\nMaintenanceFromParts=1\nLampLumenMaintenance=0.8\n"
      "LampSurvival=1\nLuminaireMaintenance=0.9\nRoomSurfaceMaintenance=1\n");
  ASSERT_TRUE(ReadProject(*back, edited, {}).ok);
  EXPECT_FLOAT_EQ(back->MaintainanceFactor, 0.72f);  // 0.8 x 0.9
  // Typed as one value again: the parts stay for later, the factor is the typed one.
  const ProfileFile typed = ProfileFile::Parse(
      "[General]\nMaintainanceFactor=0.5\nMaintenanceFromParts=0\nLampLumenMaintenance=0.8\n");
  ASSERT_TRUE(ReadProject(*back, typed, {}).ok);
  EXPECT_FALSE(back->MaintenanceFromParts);
  EXPECT_FLOAT_EQ(back->MaintainanceFactor, 0.5f);
  EXPECT_FLOAT_EQ(back->MaintenanceParts.LampLumenMaintenance, 0.8f);
}

TEST(RequirementKeys, RefusesWhatNoCheckCanUse) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case& c : {
           Case{"[PointLumsRequirements]\nEm=lots\n",
                "[PointLumsRequirements] Em=lots cannot be used: A required value must be a "
                "number of at least 0."},
           Case{"[TennisLumsRequirements]\nUo=-0.5\n",
                "[TennisLumsRequirements] Uo=-0.5 cannot be used: A required value must be a "
                "number of at least 0."},
           Case{"[RoadWayLumsRequirements]\nClassColumns=Uo_min,Ul_min\nClassValues=0.4\n",
                "[RoadWayLumsRequirements] ClassValues=0.4 cannot be used: The lighting class "
                "needs one value for each of its columns."},
           Case{"[General]\nMaintenanceFromParts=1\nLampSurvival=1.2\n",
                "[General] LampSurvival=1.2 cannot be used: Can't have Maintenance Factor > 1!"},
       }) {
    auto m = NewModel();
    const Status read = ReadProject(*m, ProfileFile::Parse(c.text), {});
    ASSERT_FALSE(read.ok) << c.text;
    EXPECT_EQ(read.message.text, c.message);
  }
}

}  // namespace
}  // namespace veltaro
