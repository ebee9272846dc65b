#include "engine/road/KeptRoadClass.h"

#include <gtest/gtest.h>

#include <memory>

namespace veltaro {
namespace {

CalculationRequirements KeptM4(double luminance) {
  CalculationRequirements r;
  r.Table = "en13201-2-classes.csv";
  r.Choice = "M4";
  r.Line = 5;
  r.ClassColumns = {"L_avg_min_cd_m2", "TI_max_percent"};
  r.ClassValues = {luminance, 15.0};
  return r;
}

// The kept row checks as a table of its own, naming the table and line it came from.
TEST(KeptRoadClass, TheKeptRowIsCheckedAsTheTablesRowWas) {
  const RoadClassTable table = KeptRoadClassTable(KeptM4(0.75));
  RoadFigures figures;
  figures.averageLuminance = 0.75;
  figures.thresholdIncrement = 15.5;
  const Result<ClassResult> r = CheckRoadClass(table, "m4", figures);
  ASSERT_TRUE(r.ok()) << r.message().FullText();
  EXPECT_EQ(r->source, "en13201-2-classes.csv line 5");
  ASSERT_EQ(r->checks.size(), 2u);
  EXPECT_EQ(r->checks[0].required, 0.75);
  EXPECT_TRUE(r->checks[0].pass);  // at its limit
  EXPECT_TRUE(r->checks[1].atMost);
  EXPECT_FALSE(r->checks[1].pass);
}

TEST(KeptRoadClass, TheRoadwaysRequirementFollowsTheClassItsRoadNames) {
  auto model = std::make_unique<ProjectModel>();
  CalculationRequirements& kept = model->RequirementsOf(CalcKind::Roadway);

  // A class chosen anew is kept as the shipped table gives it.
  model->Road.LightingClass = "M4";
  ASSERT_TRUE(KeepRoadClassOf(*model).ok);
  EXPECT_EQ(kept.Choice, "M4");
  EXPECT_EQ(kept.ClassValues.front(), 0.75);

  // The same class again keeps what was kept, whatever the table says.
  kept = KeptM4(0.5);
  model->Road.LightingClass = "m4";
  ASSERT_TRUE(KeepRoadClassOf(*model).ok);
  EXPECT_EQ(kept.ClassValues.front(), 0.5);

  // A class the table does not hold changes nothing.
  model->Road.LightingClass = "M9";
  const Status unknown = KeepRoadClassOf(*model);
  EXPECT_FALSE(unknown.ok);
  EXPECT_EQ(unknown.message.text, "The lighting class \"M9\" is not in the requirement table.");
  EXPECT_EQ(kept.ClassValues.front(), 0.5);

  // No class: no class to meet; typed values of the roadway stay.
  model->Road.LightingClass.clear();
  ASSERT_TRUE(KeepRoadClassOf(*model).ok);
  EXPECT_TRUE(kept.Empty());
  kept.Value(RequiredValue::Em) = 10.0;
  ASSERT_TRUE(KeepRoadClassOf(*model).ok);
  EXPECT_EQ(kept.Value(RequiredValue::Em), 10.0);
}

}  // namespace
}  // namespace veltaro
