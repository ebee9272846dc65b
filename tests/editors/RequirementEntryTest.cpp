#include "engine/editors/RequirementEntry.h"

#include <gtest/gtest.h>

namespace veltaro {
namespace {

TEST(RequirementEntry, TypedValuesKeepWhatIsGivenAndLeaveEmptyFieldsUnrequired) {
  const Result<CalculationRequirements> r =
      CheckTypedRequirements({"500", " ", "19", "", "75.5", "0"});
  ASSERT_TRUE(r.ok()) << r.message().FullText();
  EXPECT_EQ(r->Value(RequiredValue::Em), 500.0);
  EXPECT_FALSE(r->Value(RequiredValue::Uo).has_value());
  EXPECT_EQ(r->Value(RequiredValue::Ugr), 19.0);
  EXPECT_FALSE(r->Value(RequiredValue::Ez).has_value());
  EXPECT_EQ(r->Value(RequiredValue::Ewall), 75.5);
  EXPECT_EQ(r->Value(RequiredValue::Eceiling), 0.0);
  EXPECT_TRUE(r->Table.empty());
  EXPECT_EQ(RequirementTexts(r.value()),
            (std::array<std::string, kRequiredValueCount>{"500", "", "19", "", "75.5", "0"}));
  EXPECT_TRUE(CheckTypedRequirements({"", "", "", "", "", ""})->Empty());
}

TEST(RequirementEntry, AFieldThatIsNoNumberIsNamed) {
  struct Case {
    std::array<std::string, kRequiredValueCount> texts;
    RequiredValue field;
    const char* detail;
  };
  for (const Case& c :
       {Case{{"500", "0,6", "", "", "", ""}, RequiredValue::Uo, "Uo: 0,6"},
        Case{{"", "", "-1", "", "", ""}, RequiredValue::Ugr, "UGR: -1"},
        Case{{"", "", "", "", "", "lots"}, RequiredValue::Eceiling, "Eceiling: lots"}}) {
    RequiredValue failed = RequiredValue::Em;
    const Result<CalculationRequirements> r = CheckTypedRequirements(c.texts, &failed);
    ASSERT_FALSE(r.ok()) << c.detail;
    EXPECT_EQ(r.message().text, "A required value must be a number of at least 0.");
    EXPECT_EQ(r.message().detail, c.detail);
    EXPECT_EQ(failed, c.field);
  }
}

TEST(RequirementEntry, TheMaintenanceFactorsPartsAreHeldToTheFactorsRange) {
  const Result<MaintenanceFactorParts> parts = CheckMaintenanceParts({"0.9", "0.95", "1", ".85"});
  ASSERT_TRUE(parts.ok()) << parts.message().FullText();
  EXPECT_FLOAT_EQ(MaintenanceFactorOf(parts.value()), 0.9f * 0.95f * 0.85f);
  EXPECT_EQ(MaintenancePartTexts(parts.value()),
            (std::array<std::string, 4>{"0.900", "0.950", "1.000", "0.850"}));
  struct Case {
    std::array<std::string, 4> texts;
    size_t field;
    const char* text;
    const char* detail;
  };
  for (const Case& c :
       {Case{{"1", "x", "1", "1"}, 1, "Invalid Maintenance Factor", "Lamp survival: x"},
        Case{{"1", "1", "1.2", "1"},
             2,
             "Can't have Maintenance Factor > 1!",
             "Luminaire maintenance: 1.2"},
        Case{{"0", "1", "1", "1"},
             0,
             "Can't have Maintenance Factor <= 0!",
             "Lamp lumen maintenance: 0"}}) {
    size_t failed = 99;
    const Result<MaintenanceFactorParts> r = CheckMaintenanceParts(c.texts, &failed);
    ASSERT_FALSE(r.ok()) << c.detail;
    EXPECT_EQ(r.message().text, c.text);
    EXPECT_EQ(r.message().detail, c.detail);
    EXPECT_EQ(failed, c.field);
  }
}

}  // namespace
}  // namespace veltaro
