// What `veltaro-cli road` prints, writes and returns.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

class RoadCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  }
};

size_t Lines(const std::string& text) {
  size_t n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

TEST_F(RoadCommand, PrintsTheTableAndWritesTheFiguresAndTheGrids) {
  TempFolder folder;
  const std::string project = CopyExample(folder);
  const std::string json = folder / "road.json";
  const std::string csv = folder / "road.csv";
  const auto run = RunCli(
      folder, {"road", project, "--class", "M3", "--lanes", "2", "--json", json, "--csv", csv});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Lavg (cd/m2)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Class M3 (en13201-2-classes.csv line"), std::string::npos);
  // The example's road is 60 m long: far shorter than TI's 500 m.
  EXPECT_NE(run.err.find("it should be at least"), std::string::npos) << run.err;

  const std::optional<JsonValue> doc = testing::JsonReader::Parse(ReadText(json));
  ASSERT_TRUE(doc);
  const JsonValue& lanes = (*doc)["Lanes"];
  ASSERT_EQ(lanes.items.size(), 2u);
  for (const char* key : {"Lane", "AverageLuminance", "Uo", "Ul", "TI"})
    EXPECT_TRUE(lanes[0].Has(key)) << key;
  const JsonValue& road = (*doc)["Carriageway"];
  for (const char* key : {"AverageLuminance", "Uo", "Ul", "TI", "REI", "AverageIlluminance",
                          "MinimumIlluminance", "IlluminanceUniformity"})
    EXPECT_TRUE(road.Has(key)) << key;
  EXPECT_EQ(road["AverageLuminance"].number,
            std::min(lanes[0]["AverageLuminance"].number, lanes[1]["AverageLuminance"].number));
  const JsonValue& rows = (*doc)["Class"]["Rows"];
  ASSERT_EQ(rows.items.size(), 5u);
  EXPECT_EQ(rows[0]["Required"].number, 1.0);
  EXPECT_EQ(rows[0]["Reached"].number, road["AverageLuminance"].number);

  // A header, then each observer's 10 x 6 points.
  const std::string grid = ReadText(csv);
  EXPECT_EQ(grid.substr(0, grid.find('\n')), "observer_lane,x_m,y_m,L_cd_m2");
  EXPECT_EQ(Lines(grid), 1u + 2u * 60u);
}

TEST_F(RoadCommand, ACrossRoadIsEvaluatedAsItsStraightRoadsAndSaysSo) {
  TempFolder folder;
  const std::string project =
      CopyExample(folder, {{"[RoadWay]\nArrangement=2", "[RoadWay]\nArrangement=4"}});
  const std::string json = folder / "road.json";
  const auto run = RunCli(folder, {"road", project, "--json", json});
  ASSERT_EQ(run.status, 0) << run.err;
  // 2 x 60 + 10 = 130 m; the example's spacing is 30 m.
  const std::string note =
      "\"Cross Road\": each of its two roads is evaluated as a straight road 130 m long with "
      "luminaires in opposite pairs every 30 m, as along its arms. The intersection is not "
      "evaluated (the wider gap between its luminaires and the light of the crossing road are "
      "left out): check it by illuminance, as a conflict area.";
  EXPECT_NE(run.err.find(note), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("Lavg (cd/m2)"), std::string::npos) << run.out;
  const std::optional<JsonValue> doc = testing::JsonReader::Parse(ReadText(json));
  ASSERT_TRUE(doc);
  const JsonValue& warnings = (*doc)["Warnings"];
  ASSERT_FALSE(warnings.items.empty());
  EXPECT_EQ(warnings[0].text, note);
}

TEST_F(RoadCommand, AClassNotMetExitsWithEight) {
  TempFolder folder;
  const std::string project = CopyExample(folder);
  // M1 asks for 2 cd/m2, more than the example's road gives.
  const auto run = RunCli(folder, {"road", project, "--class", "M1"});
  EXPECT_EQ(run.status, 8) << run.err;
  EXPECT_NE(run.out.find("Class M1: NOT met"), std::string::npos) << run.out;
  EXPECT_EQ(RunCli(folder, {"road", project, "--class", "none"}).status, 0);
}

TEST_F(RoadCommand, BadInputIsRefusedAndNothingIsWritten) {
  TempFolder folder;
  const std::string project = CopyExample(folder);
  const std::string json = folder / "road.json";
  std::string shortTable = "tan_epsilon";
  for (int c = 0; c < 20; ++c) shortTable += ",beta_" + std::to_string(c * 9);
  shortTable += "\n";
  for (int r = 0; r < 28; ++r) {
    shortTable += std::to_string(r * 0.25);
    for (int c = 0; c < 20; ++c) shortTable += ",100";
    shortTable += "\n";
  }
  const std::string table = folder / "measured.csv";
  WriteText(table, shortTable);
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  for (const Case& c : {
           Case{{"--lanes", "0"}, 1, "The road needs at least one lane."},
           Case{{"--surface", table}, 1, "Q0 must be greater than 0."},
           Case{{"--surface", "R3", "--q0", "-1"}, 1, "Q0 must be greater than 0."},
           Case{{"--surface", table, "--q0", "0.07"},
                1,
                "The road surface table must hold 29 rows of tan epsilon by 20 columns of beta."},
           Case{{"--class", "Z9"}, 1, "The lighting class \"Z9\" is not in the class table."},
           Case{{"--lanes", "two"}, 2, "--lanes needs a whole number"},
       }) {
    std::vector<std::string> args = {"road", project, "--json", json};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto run = RunCli(folder, args);
    EXPECT_EQ(run.status, c.status) << c.message << "\n" << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(json)) << c.message;
  }
}

}  // namespace
}  // namespace veltaro
