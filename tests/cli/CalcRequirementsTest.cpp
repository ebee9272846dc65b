// The requirements of `veltaro-cli calc`: the rows in the statistics and in the JSON, from the
// project or from --requirement.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/cli/CliRun.h"
#include "tests/cli/MiniJson.h"

namespace veltaro {
namespace {

using testing::CliRun;
using testing::CopyExample;
using testing::JsonReader;
using testing::JsonValue;
using testing::ReadText;
using testing::RunCli;
using testing::TempFolder;

class CalcRequirements : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  }
};

JsonValue Json(const std::string& path) {
  const std::optional<JsonValue> doc = JsonReader::Parse(ReadText(path));
  EXPECT_TRUE(doc.has_value()) << ReadText(path);
  return doc.value_or(JsonValue{});
}

// The shipped sports table asks 300 lx and Uo 0.70 of a tennis court of class II.
TEST_F(CalcRequirements, AClassOfTheSportsTableIsCheckedOnTheCourtsStatistics) {
  TempFolder folder;
  const std::string project = CopyExample(folder);
  const std::string jsonPath = folder / "tennis.json";
  const CliRun run = RunCli(folder, {"calc", project, "--kind", "tennis", "--requirement",
                                     "class:Tennis II", "--json", jsonPath});
  ASSERT_EQ(run.status, 0) << run.err;
  const JsonValue json = Json(jsonPath);
  const JsonValue& rows = json["Requirements"];
  ASSERT_EQ(rows.items.size(), 2u);
  const JsonValue& em = rows[0];
  EXPECT_EQ(em["criterion"].text, "Em");
  const JsonValue& area = json["Area"];
  char over[64];
  std::snprintf(over, sizeof over, " over %g x %g m", area["GridWidth"].number,
                area["GridHeight"].number);
  EXPECT_EQ(em["checkedOn"].text, std::string("Horizontal illuminance on the ground") + over);
  EXPECT_EQ(em["unit"].text, "lx");
  EXPECT_EQ(em["source"].text, "Tennis II, en12193-sports.csv line 6");
  EXPECT_EQ(em["required"].number, 300.0);
  EXPECT_EQ(em["sense"].text, "atLeast");
  const double average = json["Statistics"]["Average"].number;
  EXPECT_FLOAT_EQ(static_cast<float>(em["reached"].number), static_cast<float>(average));
  EXPECT_EQ(em["passed"].boolean, average >= 300.0);
  const JsonValue& uo = rows[1];
  EXPECT_EQ(uo["criterion"].text, "Uo");
  EXPECT_EQ(uo["required"].number, 0.7);
  EXPECT_FLOAT_EQ(static_cast<float>(uo["reached"].number),
                  static_cast<float>(json["Statistics"]["Min"].number / average));
  EXPECT_NE(run.out.find("Requirements (Tennis II, en12193-sports.csv line 6):\n  Em: "),
            std::string::npos)
      << run.out;
}

// The project's own requirements, typed in, and a row the result cannot check.
TEST_F(CalcRequirements, TheProjectsKeptRequirementsAreChecked) {
  TempFolder folder;
  const std::string project = CopyExample(
      folder, {{"[Project]", "[PointLumsRequirements]\nEm=1000000\nEz=150\n\n[Project]"}});
  const std::string jsonPath = folder / "room.json";
  const CliRun run =
      RunCli(folder, {"calc", project, "--kind", "point-by-point", "--json", jsonPath});
  ASSERT_EQ(run.status, 0) << run.err;
  const JsonValue json = Json(jsonPath);
  const JsonValue& rows = json["Requirements"];
  ASSERT_EQ(rows.items.size(), 2u);
  EXPECT_EQ(rows[0]["required"].number, 1000000.0);
  EXPECT_FALSE(rows[0]["passed"].boolean);
  EXPECT_FALSE(rows[0].Has("notChecked"));
  EXPECT_EQ(rows[1]["criterion"].text, "Ez");
  EXPECT_EQ(rows[1]["reached"].type, JsonValue::Type::Null);
  EXPECT_FALSE(rows[1]["passed"].boolean);
  EXPECT_EQ(rows[1]["notChecked"].text,
            "The grid gives the horizontal illuminance; Ez needs a grid of the cylindrical "
            "illuminance.");
  EXPECT_NE(run.out.find("  Ez \u2265 150 lx not checked: The grid gives"), std::string::npos)
      << run.out;
}

TEST_F(CalcRequirements, WithoutRequirementsTheArrayIsEmptyAndNothingIsPrinted) {
  TempFolder folder;
  const std::string project = CopyExample(folder);
  const std::string jsonPath = folder / "custom.json";
  const CliRun run = RunCli(folder, {"calc", project, "--kind", "custom", "--json", jsonPath});
  ASSERT_EQ(run.status, 0) << run.err;
  const JsonValue json = Json(jsonPath);
  EXPECT_EQ(json["Requirements"].type, JsonValue::Type::Array);
  EXPECT_TRUE(json["Requirements"].items.empty());
  EXPECT_EQ(run.out.find("Requirements:"), std::string::npos);
}

TEST_F(CalcRequirements, ARequirementNoTableOfTheKindHoldsIsRefused) {
  struct Case {
    const char* kind;
    const char* requirement;
    const char* error;
  };
  for (const Case& c :
       {Case{"custom", "class:M3",
             "veltaro-cli calc: --requirement class:M3: A requirement is task:NAME for a room, "
             "class:NAME for a sports field or the roadway.\n"},
        Case{"quick", "task:Bakery",
             "veltaro-cli calc: --requirement task:Bakery: The task \"Bakery\" is not in the "
             "requirement table.: en12464-1-tasks.csv\n"}}) {
    TempFolder folder;
    const std::string project = CopyExample(folder);
    const CliRun run =
        RunCli(folder, {"calc", project, "--kind", c.kind, "--requirement", c.requirement});
    EXPECT_EQ(run.status, 2) << c.requirement;
    EXPECT_EQ(run.err, c.error);
  }
}

}  // namespace
}  // namespace veltaro
