// `veltaro-cli quick` on a copy of the example project, whose room is 8 m wide and 10 m long.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "tests/cli/CliRun.h"
#include "tests/cli/MiniJson.h"
#include "tests/support/TempFolder.h"

namespace veltaro {
namespace {

using testing::CliRun;
using testing::CopyExample;
using testing::JsonReader;
using testing::JsonValue;
using testing::ReadText;
using testing::RunCli;
using testing::TempFolder;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class QuickCli : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
    project_ = CopyExample(folder_);
  }

  // The JSON figures of a run, written to a file.
  JsonValue Figures(const std::vector<std::string>& options) {
    std::vector<std::string> args = {"quick", project_};
    args.insert(args.end(), options.begin(), options.end());
    const std::string json = folder_ / "quick.json";
    args.insert(args.end(), {"--json", json});
    const CliRun run = RunCli(folder_, args);
    EXPECT_EQ(run.status, 0) << run.err;
    const auto value = JsonReader::Parse(ReadText(json));
    EXPECT_TRUE(value.has_value()) << ReadText(json);
    return value.value_or(JsonValue{});
  }

  TempFolder folder_;
  std::string project_;
};

// One luminaire's estimate is the unit: every other figure follows from it by hand.
TEST_F(QuickCli, CountsArraysAndEstimatesFollowTheUnitEstimate) {
  const JsonValue one = Figures({"--count", "1"});
  ASSERT_TRUE(one.Has("EstimatedLux"));
  const double unit = one["EstimatedLux"].number;
  ASSERT_GT(unit, 0.0);
  EXPECT_EQ(one["Count"].number, 1);

  const struct {
    std::vector<std::string> options;
    int count, rows, columns;
  } cases[] = {
      {{"--count", "17"}, 20, 5, 4},  // 5 rows of 4, not a line of 17
      {{"--count", "12"}, 12, 4, 3},
      // 3.5 units need 4 luminaires: two rows of two.
      {{"--lux", std::to_string(3.5 * unit)}, 4, 2, 2},
      // 6.2 units need 7: 3 rows would need 3 columns (9), 2 columns need 4 rows (8).
      {{"--lux", std::to_string(6.2 * unit)}, 8, 4, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options[1]);
    const JsonValue f = Figures(c.options);
    ASSERT_TRUE(f.Has("Count") && f.Has("Rows") && f.Has("Columns"));
    EXPECT_EQ(f["Count"].number, c.count);
    EXPECT_EQ(f["Rows"].number, c.rows);
    EXPECT_EQ(f["Columns"].number, c.columns);
    EXPECT_NEAR(f["EstimatedLux"].number, c.count * unit, 1e-9 * c.count * unit);
  }

  const CliRun run = RunCli(folder_, {"quick", project_, "--count", "17"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "Count: 20 (17 asked; the array holds 20)\nRows: 5\nColumns: 4\n"))
      << run.out;
}

// The saved project holds the layout as the dialog's OK leaves it, and its calculation reaches
// the level asked for.
TEST_F(QuickCli, TheSavedLayoutReachesTheLevel) {
  const std::string saved = folder_ / "Saved.KRV";
  const CliRun run = RunCli(folder_, {"quick", project_, "--lux", "300", "--save", saved});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string text = ReadText(saved);
  EXPECT_TRUE(Has(text, "LuxLevel=300\n")) << text;
  const JsonValue f = Figures({"--lux", "300"});
  EXPECT_TRUE(Has(text, "NumQuickLums=" + std::to_string(int(f["Count"].number)) + "\n"));

  const std::string json = folder_ / "calc.json";
  const CliRun calc = RunCli(folder_, {"calc", saved, "--kind", "quick", "--json", json});
  ASSERT_EQ(calc.status, 0) << calc.err;
  const auto result = JsonReader::Parse(ReadText(json));
  ASSERT_TRUE(result.has_value());
  const double average = (*result)["Statistics"]["Average"].number;
  EXPECT_GE(average, 300.0);
  EXPECT_LE(average, 1.25 * 300.0);
}

TEST_F(QuickCli, RefusesWithTheStatusOfTheCause) {
  const std::string missing = folder_ / "none.ies";
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"quick", project_}, 2, "give either --lux or --count"},
      {{"quick", project_, "--lux", "300", "--count", "4"}, 2, "give either --lux or --count"},
      {{"quick", project_, "--count", "0"}, 2, "from 1 to 100"},
      {{"quick", project_, "--lux", "-5"}, 2, "above 0"},
      {{"quick", project_, "--lux", "300", "--save", "-", "--json", "-"},
       2,
       "cannot both write to standard output"},
      {{"quick", folder_ / "none.KRV", "--lux", "300"}, 3, "does not exist"},
      {{"quick", project_, "--lux", "300", "--file", missing}, 4, missing},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(folder_, c.args);
    EXPECT_EQ(run.status, c.status) << c.err;
    EXPECT_TRUE(Has(run.err, "veltaro-cli quick: ")) << run.err;
    EXPECT_TRUE(Has(run.err, c.err)) << run.err;
  }
}

}  // namespace
}  // namespace veltaro
