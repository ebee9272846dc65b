// Runs `veltaro-cli calc` on the example project: the room's UGR in the JSON and the statistics.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/cli/CliRun.h"
#include "tests/cli/MiniJson.h"

namespace veltaro {
namespace {

using testing::CopyExample;
using testing::JsonReader;
using testing::ReadText;
using testing::RunCli;
using testing::TempFolder;

TEST(CalcGlare, IndoorJsonGivesEachObserverAndTheLargest) {
  for (const char* kind : {"point-by-point", "quick"}) {
    TempFolder folder;
    const std::string project = CopyExample(folder);
    const std::string jsonPath = folder / "out.json";
    const auto run = RunCli(folder, {"calc", project, "--kind", kind, "--json", jsonPath});
    ASSERT_EQ(run.status, 0) << kind << ": " << run.err;
    const auto json = JsonReader::Parse(ReadText(jsonPath));
    ASSERT_TRUE(json.has_value()) << kind;
    ASSERT_TRUE(json->Has("UGR")) << kind;
    const auto& ugr = (*json)["UGR"];
    ASSERT_EQ(ugr["Observers"].items.size(), 4u) << kind;
    double max = 0.0;
    for (const auto& o : ugr["Observers"].items) {
      EXPECT_DOUBLE_EQ(o["EyeHeight"].number, 1.2);
      EXPECT_GT(o["Lb"].number, 0.0);
      max = std::max(max, o["UGR"].number);
    }
    EXPECT_EQ(ugr["Observers"][0]["Name"].text, "Top wall");
    EXPECT_DOUBLE_EQ(ugr["Max"].number, max) << kind;
    EXPECT_NE(run.out.find("UGR: max "), std::string::npos) << run.out;
  }
}

TEST(CalcGlare, OutdoorResultsHaveNoRoomGlare) {
  TempFolder folder;
  const std::string project = CopyExample(folder);
  const std::string jsonPath = folder / "out.json";
  const auto run = RunCli(folder, {"calc", project, "--kind", "custom", "--json", jsonPath});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = JsonReader::Parse(ReadText(jsonPath));
  ASSERT_TRUE(json.has_value());
  EXPECT_FALSE(json->Has("UGR"));
  EXPECT_EQ(run.out.find("UGR"), std::string::npos);
}

}  // namespace
}  // namespace veltaro
