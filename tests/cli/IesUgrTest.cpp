// Runs `veltaro-cli ies FILE --ugr` on fixtures: the table as text and JSON, and its refusal.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/diagrams/LuminaireDataSheet.h"
#include "engine/photometry/PhotometricFile.h"
#include "tests/cli/CliRun.h"
#include "tests/support/RecordingCanvas.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::RecordingCanvas;
using testing::RunCli;
using testing::TempFolder;

std::string DataFile(const std::string& name) {
  return std::string(VELTARO_TEST_DATA_DIR) + "/ies/" + name;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(IesUgr, WritesTheTableAsTextAndAsJson) {
  TempFolder folder;
  const std::string out = folder / "ugr.json";
  const auto run =
      RunCli(folder, {"ies", DataFile("basic_1995.ies"), "--ugr", "--shr", "1", "--json", out});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("SHR 1.00"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("F0 = 3000 lm"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("add 8 log10(F / F0)"), std::string::npos) << run.out;
  const std::string json = testing::ReadText(out);
  EXPECT_EQ(json.rfind("{\"UGR\":{\"SHR\":1,\"Reflectances\":[\"70/50/20\",\"70/30/20\","
                       "\"50/50/20\",\"50/30/20\",\"30/30/20\"],\"Rooms\":[{\"X\":2,\"Y\":2,"
                       "\"Crosswise\":[",
                       0),
            0u)
      << json;
  EXPECT_EQ(Count(json, "\"Crosswise\":["), 19u);
  EXPECT_EQ(Count(json, "\"Endwise\":["), 19u);
  EXPECT_NE(json.find("{\"X\":12,\"Y\":8,"), std::string::npos);
}

TEST(IesUgr, JsonWithoutAFileBeforeAnotherOptionGoesToStandardOutput) {
  TempFolder folder;
  const auto run =
      RunCli(folder, {"ies", DataFile("basic_1995.ies"), "--json", "--ugr", "--shr", "0.25"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("{\"UGR\":{\"SHR\":0.25,", 0), 0u) << run.out;
  // The table as text goes with the messages then.
  EXPECT_NE(run.err.find("SHR 0.25"), std::string::npos) << run.err;
}

TEST(IesUgr, TakesTheStandardSpacingUnlessToldAndRefusesAnyOther) {
  TempFolder folder;
  const auto run = RunCli(folder, {"ies", DataFile("basic_1995.ies"), "--ugr"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("SHR 1.00"), std::string::npos) << run.out;
  const auto close = RunCli(folder, {"ies", DataFile("basic_1995.ies"), "--ugr", "--shr", "0.25"});
  ASSERT_EQ(close.status, 0) << close.err;
  EXPECT_NE(close.out.find("SHR 0.25"), std::string::npos) << close.out;
  const auto wrong = RunCli(folder, {"ies", DataFile("basic_1995.ies"), "--ugr", "--shr", "0.5"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("--shr takes 0.25 or 1"), std::string::npos) << wrong.err;
  const auto alone = RunCli(folder, {"ies", DataFile("basic_1995.ies"), "--shr", "1"});
  EXPECT_EQ(alone.status, 2);
  EXPECT_NE(alone.err.find("--shr needs --ugr"), std::string::npos) << alone.err;
  const auto mixed = RunCli(folder, {"ies", DataFile("basic_1995.ies"), "--ugr", "--check"});
  EXPECT_EQ(mixed.status, 2);
  EXPECT_NE(mixed.err.find("without --check"), std::string::npos) << mixed.err;
}

TEST(IesUgr, AFileWithoutALuminousOpeningIsRefusedWithTheReason) {
  TempFolder folder;
  const std::string out = folder / "ugr.json";
  const auto run =
      RunCli(folder, {"ies", DataFile("point_source_2002.ies"), "--ugr", "--json", out});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("UGR cannot be calculated: the file gives no luminous area"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(testing::ReadText(out),
            "{\"UGR\":{\"Refused\":\"UGR cannot be calculated: the file gives no luminous "
            "area\"}}\n");
  // The rest of what the reader makes of the file stands.
  const auto report = RunCli(folder, {"ies", DataFile("point_source_2002.ies")});
  EXPECT_EQ(report.status, 0) << report.err;
}

TEST(IesUgr, TheDataSheetDrawsTheNumbersTheCommandPrints) {
  // The rows of the printed table, each as its texts: the room's X and Y, then the five values
  // crosswise and the five endwise.
  TempFolder folder;
  const auto run = RunCli(folder, {"ies", DataFile("basic_1995.ies"), "--ugr"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::vector<std::string>> printed;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string w; words >> w;) row.push_back(w);
    if (row.size() == 12 && row[0].back() == 'H' && row[1].back() == 'H') printed.push_back(row);
  }
  ASSERT_EQ(printed.size(), 19u) << run.out;

  SlotPhotometry slot;
  ASSERT_TRUE(ReadPhotometricFile(slot, DataFile("basic_1995.ies")).ok);
  RecordingCanvas canvas(1240, 1754);
  DrawLuminaireDataSheet(canvas, slot, DataSheetOptionsOf(slot));
  // The sheet's cells, row by row from left to right.
  std::map<int, std::vector<std::pair<int, std::string>>> byRow;
  bool inTable = false;
  for (const CanvasCall& call : canvas.Texts()) {
    if (call.text == "Viewed endwise") inTable = true;
    if (inTable) byRow[call.points.front().y].push_back({call.points.front().x, call.text});
  }
  std::vector<std::vector<std::string>> drawn;
  for (auto& [y, cells] : byRow) {
    std::sort(cells.begin(), cells.end());
    std::vector<std::string> row;
    for (const auto& cell : cells) row.push_back(cell.second);
    if (row.size() == 12 && row[0].back() == 'H' && row[1].back() == 'H') drawn.push_back(row);
  }
  EXPECT_EQ(drawn, printed);
}

}  // namespace
}  // namespace veltaro
