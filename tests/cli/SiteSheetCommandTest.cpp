// What `veltaro-cli sitesheet` writes: the measuring points of the grid rule or of the road
// field, each with the value the kind's own calculation gives there, as CSV and as a PDF page.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/CsvTable.h"
#include "tests/cli/CliRun.h"
#include "tests/cli/MiniJson.h"

namespace veltaro {
namespace {

using testing::CopyExample;
using testing::JsonValue;
using testing::ReadText;
using testing::RunCli;
using testing::TempFolder;

class SiteSheetCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  }
};

CsvTable Table(const std::string& text, const std::string& name) {
  Result<CsvTable> t = ParseCsvTable(text, name);
  EXPECT_TRUE(t.ok()) << (t.ok() ? "" : t.message().FullText());
  return t.ok() ? t.value() : CsvTable{};
}

float FloatOf(const std::string& text) {
  return std::strtof(text.c_str(), nullptr);
}

TEST_F(SiteSheetCommand, IndoorPointsFollowTheGridRuleWithTheCalculationsValues) {
  TempFolder folder;
  const std::string project = CopyExample(folder);
  const std::string csv = folder / "sheet.csv";
  const std::string pdf = folder / "sheet.pdf";
  const auto run = RunCli(
      folder, {"sitesheet", project, "--kind", "point-by-point", "--csv", csv, "--pdf", pdf});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadText(pdf).rfind("%PDF-", 0), 0u);
  // The 8 x 10 m room: p = 1 m, 9 x 11 points at the centres of 0.889 x 0.909 m cells.
  const CsvTable sheet = Table(ReadText(csv), "sheet.csv");
  EXPECT_EQ(sheet.header, (std::vector<std::string>{"id", "x", "y", "designed", "measured"}));
  ASSERT_EQ(sheet.rows.size(), 99u);
  EXPECT_EQ(sheet.Cell(0, 0), "1");
  EXPECT_NEAR(sheet.Number(0, 1).value(), 8.0 / 18.0, 1e-12);
  EXPECT_NEAR(sheet.Number(0, 2).value(), 10.0 / 22.0, 1e-12);
  EXPECT_NEAR(sheet.Number(98, 1).value(), 8.0 - 8.0 / 18.0, 1e-12);
  for (size_t r = 0; r < sheet.rows.size(); ++r) EXPECT_TRUE(sheet.IsEmpty(r, 4));

  // The calculations take 10 points at least: across, three times 9, each sheet point the middle
  // of three; along, the 11 points themselves. `calc` on that grid has the sheet's values.
  const std::string fine =
      CopyExample(folder, {{"xCalcs=50", "xCalcs=27"}, {"yCalcs=50", "yCalcs=11"}}, false);
  const std::string grid = folder / "grid.csv";
  ASSERT_EQ(RunCli(folder, {"calc", fine, "--kind", "point-by-point", "--csv", grid}).status, 0);
  std::vector<std::vector<std::string>> rows;
  {
    const std::string text = ReadText(grid);
    size_t start = 0;
    while (start < text.size()) {
      const size_t end = text.find('\n', start);
      std::vector<std::string> cells;
      std::string line = text.substr(start, end - start);
      size_t from = 0;
      for (size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1)
        cells.push_back(line.substr(from, comma - from));
      cells.push_back(line.substr(from));
      rows.push_back(cells);
      start = end == std::string::npos ? text.size() : end + 1;
    }
  }
  ASSERT_EQ(rows.size(), 12u);
  for (int j = 0; j < 11; ++j)
    for (int i = 0; i < 9; ++i) {
      const size_t point = static_cast<size_t>(j * 9 + i);
      // Indoor rows run from the room corner; each line starts with its y.
      const std::string& value =
          rows[static_cast<size_t>(1 + j)][static_cast<size_t>(1 + i * 3 + 1)];
      EXPECT_EQ(FloatOf(sheet.Cell(point, 3)), FloatOf(value)) << i << ", " << j;
    }
}

TEST_F(SiteSheetCommand, RoadPointsAreTheFieldsWithItsIlluminance) {
  TempFolder folder;
  const std::string project = CopyExample(folder);
  const std::string csv = folder / "sheet.csv";
  const auto run = RunCli(folder, {"sitesheet", project, "--kind", "roadway", "--csv", csv});
  ASSERT_EQ(run.status, 0) << run.err;
  const CsvTable sheet = Table(ReadText(csv), "sheet.csv");
  // The example's 30 m field from x = 15 m: ten points 3 m apart, three across each 5 m lane.
  ASSERT_EQ(sheet.rows.size(), 60u);
  for (size_t k = 0; k < 10; ++k) EXPECT_NEAR(sheet.Number(k, 1).value(), 16.5 + 3.0 * k, 1e-9);
  const double ys[] = {5.0 / 6.0, 2.5, 25.0 / 6.0, 35.0 / 6.0, 7.5, 55.0 / 6.0};
  for (size_t r = 0; r < 6; ++r) EXPECT_NEAR(sheet.Number(r * 10, 2).value(), ys[r], 1e-9);
  double sum = 0.0;
  for (size_t r = 0; r < sheet.rows.size(); ++r) sum += sheet.Number(r, 3).value();
  const std::string json = folder / "road.json";
  ASSERT_EQ(RunCli(folder, {"road", project, "--json", json}).status, 0);
  const std::optional<JsonValue> doc = testing::JsonReader::Parse(ReadText(json));
  ASSERT_TRUE(doc);
  EXPECT_NEAR(sum / 60.0, (*doc)["Carriageway"]["AverageIlluminance"].number, 1e-9);
}

TEST_F(SiteSheetCommand, ACrossRoadGetsNoRoadSheetAndIsToldWhy) {
  TempFolder folder;
  const std::string project =
      CopyExample(folder, {{"[RoadWay]\nArrangement=2", "[RoadWay]\nArrangement=4"}});
  const std::string csv = folder / "sheet.csv";
  const auto run = RunCli(folder, {"sitesheet", project, "--kind", "roadway", "--csv", csv});
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("A site sheet of a \"Cross Road\" is not made: its road lighting field "
                         "stands for the arms of a straight road, not for a place on its plan."),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(csv));
}

TEST_F(SiteSheetCommand, RefusedCommandLines) {
  TempFolder folder;
  const std::string project = CopyExample(folder);
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"sitesheet", project, "--csv", "-"}, "sitesheet needs --kind KIND"},
      {{"sitesheet", project, "--kind", "quick"}, "sitesheet needs --pdf FILE or --csv FILE"},
      {{"sitesheet", project, "--kind", "quick", "--points", "5", "--spacing", "2", "--csv", "-"},
       "give --points or --spacing, not both"},
      {{"sitesheet", project, "--kind", "quick", "--spacing", "0", "--csv", "-"},
       "--spacing needs a number of metres above 0"},
  };
  for (const Case& c : cases) {
    const auto run = RunCli(folder, c.args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace veltaro
