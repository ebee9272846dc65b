// What `veltaro-cli compare` makes of a filled measurement sheet: the design itself gives ratios
// of 1 and the design's verdict; a sheet with faults gives a message for each and uses the rest.

#include <gtest/gtest.h>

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
using testing::WriteText;

class CompareCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
    project_ = CopyExample(folder_, {{"[RoadWay]", "[Road]\nLightingClass=C3\n[RoadWay]"}});
  }

  // The sheet sitesheet writes, its measured column filled by `fill` from each line's cells.
  std::string Filled(const std::string& kind,
                     const std::function<std::string(const std::vector<std::string>&)>& fill) {
    const std::string sheet = folder_ / "sheet.csv";
    EXPECT_EQ(RunCli(folder_, {"sitesheet", project_, "--kind", kind, "--csv", sheet}).status, 0);
    const CsvTable t = ParseCsvTable(ReadText(sheet), "sheet.csv").value();
    std::string text = "id,x,y,designed,measured\n";
    for (const std::vector<std::string>& row : t.rows) {
      const std::string line = fill(row);
      if (!line.empty()) text += line + "\n";
    }
    const std::string filled = folder_ / "filled.csv";
    WriteText(filled, text);
    return filled;
  }

  static std::string Line(const std::vector<std::string>& row, const std::string& measured) {
    return row[0] + "," + row[1] + "," + row[2] + "," + row[3] + "," + measured;
  }

  TempFolder folder_;
  std::string project_;
};

TEST_F(CompareCommand, TheDesignMeasuredGivesRatiosOfOneAndTheDesignsVerdict) {
  const std::string filled =
      Filled("roadway", [](const std::vector<std::string>& row) { return Line(row, row[3]); });
  const std::string json = folder_ / "compare.json";
  const std::string pdf = folder_ / "compare.pdf";
  const auto run = RunCli(folder_, {"compare", project_, "--kind", "roadway", "--measured", filled,
                                    "--json", json, "--pdf", pdf});
  const std::optional<JsonValue> doc = testing::JsonReader::Parse(ReadText(json));
  ASSERT_TRUE(doc) << run.err;
  EXPECT_EQ(ReadText(pdf).rfind("%PDF-", 0), 0u);
  const JsonValue& points = (*doc)["Points"];
  ASSERT_EQ(points.items.size(), 60u);
  for (const JsonValue& p : points.items) EXPECT_EQ(p["Ratio"].number, 1.0) << p["Id"].number;
  EXPECT_TRUE((*doc)["Messages"].items.empty());
  for (const char* key : {"Points", "Minimum", "Maximum", "Average", "Uniformity"})
    EXPECT_EQ((*doc)["Measured"][key].number, (*doc)["Designed"][key].number) << key;

  // The design's own check of C3.
  const std::string roadJson = folder_ / "road.json";
  const auto road = RunCli(folder_, {"road", project_, "--json", roadJson});
  const std::optional<JsonValue> design = testing::JsonReader::Parse(ReadText(roadJson));
  ASSERT_TRUE(design);
  const JsonValue& designed = (*design)["Class"];
  const JsonValue& measured = (*doc)["Class"];
  EXPECT_EQ(measured["Name"].text, "C3");
  EXPECT_EQ(measured["Pass"].boolean, designed["Pass"].boolean);
  EXPECT_EQ(run.status, road.status);
  ASSERT_EQ(measured["Rows"].items.size(), designed["Rows"].items.size());
  for (size_t i = 0; i < measured["Rows"].items.size(); ++i) {
    const JsonValue& m = measured["Rows"][i];
    const JsonValue& d = designed["Rows"][i];
    EXPECT_EQ(m["Criterion"].text, d["Criterion"].text);
    EXPECT_NEAR(m["Reached"].number, d["Reached"].number, 1e-9 * (1.0 + d["Reached"].number));
    EXPECT_EQ(m["Pass"].boolean, d["Pass"].boolean) << m["Criterion"].text;
    // TI is not measured on site; the illuminance criteria are.
    EXPECT_EQ(m["Measured"].boolean, m["Criterion"].text.rfind("Threshold", 0) != 0)
        << m["Criterion"].text;
  }
}

TEST_F(CompareCommand, ASheetWithFaultsGivesAMessageForEachAndUsesTheRest) {
  std::string duplicate;
  const std::string filled = Filled("point-by-point", [&](const std::vector<std::string>& row) {
    const std::string id = row[0];
    if (id == "3") duplicate = Line(row, "1");
    if (id == "5") return Line(row, "abc");
    if (id == "7") return Line(row, "");
    if (id == "8") return row[0] + ",0.1,0.1," + row[3] + "," + row[3];
    if (id == "10") return std::string();  // left out of the sheet
    if (id == "99") return Line(row, row[3]) + "\n999,0,0,0,5\n" + duplicate + "\n1,2,3";
    return Line(row, row[3]);
  });
  const std::string json = folder_ / "compare.json";
  const auto run = RunCli(folder_, {"compare", project_, "--kind", "point-by-point", "--measured",
                                    filled, "--json", json});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::optional<JsonValue> doc = testing::JsonReader::Parse(ReadText(json));
  ASSERT_TRUE(doc);
  // Lines: the header, points 1 to 9 and 11 to 99 (lines 2 to 99), then the three at fault.
  const std::vector<std::string> expected = {
      "filled.csv line 6: the measured value 'abc' of point 5 is not a number of lux; left out",
      "filled.csv line 9: point 8 lies at (0.1, 0.1) m on the sheet but elsewhere in the design; "
      "left out",
      "filled.csv line 100: point '999' is not on the sheet; left out",
      "filled.csv line 101: point 3 is given again (first on line 4); the first is used",
      "filled.csv line 102: the line does not have the header's 5 cells; left out",
      "filled.csv line 8: point 7 has no measured value",
      "filled.csv: point 10 is missing",
  };
  const JsonValue& messages = (*doc)["Messages"];
  ASSERT_EQ(messages.items.size(), expected.size()) << run.err;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(messages[i].text, expected[i]);
    EXPECT_NE(run.err.find("veltaro-cli compare: " + expected[i]), std::string::npos);
  }
  EXPECT_EQ((*doc)["Measured"]["Points"].number, 95.0);
  EXPECT_EQ((*doc)["Designed"]["Points"].number, 95.0);
  const JsonValue& points = (*doc)["Points"];
  EXPECT_EQ(points[4]["Measured"].type, JsonValue::Type::Null);
  EXPECT_EQ(points[2]["Ratio"].number, 1.0);
  EXPECT_FALSE(doc->Has("Class"));
  EXPECT_EQ((*doc)["Note"].text, "No requirement to check: the statistics of the measured points.");
}

}  // namespace
}  // namespace veltaro
