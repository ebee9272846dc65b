// `veltaro-cli calc --quantity ... --height ...`: the grid of the quantity the engine gives, the
// CSV and JSON naming it, the refusals, and the quantity a project stores for its kind.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/calculation/RunCalculationRequest.h"
#include "engine/core/Progress.h"
#include "engine/persistence/OpenProject.h"
#include "tests/cli/CliRun.h"
#include "tests/cli/CsvTable.h"
#include "tests/cli/MiniJson.h"

namespace veltaro {
namespace {

using testing::CliRun;
using testing::CopyExample;
using testing::Float;
using testing::JsonReader;
using testing::JsonValue;
using testing::ParseCsv;
using testing::ReadText;
using testing::RunCli;
using testing::TempFolder;

class CalcQuantity : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  }
};

// The engine's grid for the project at `path` with the quantity.
std::unique_ptr<LuxGrid> EngineGrid(const std::string& path, CalcKind kind,
                                    const CalculationQuantity& q, CalculationResult& result) {
  auto model = std::make_unique<ProjectModel>();
  EXPECT_TRUE(OpenProject(*model, path).ok);
  CalculationAnswers answers;
  answers.Quantity = q;
  const Result<CalculationRequest> request = BuildCalculationRequest(*model, kind, answers);
  EXPECT_TRUE(request);
  if (!request) return nullptr;
  NoProgress progress;
  Result<CalculationResult> r = RunCalculationRequest(request.value(), progress, 1);
  EXPECT_TRUE(r) << (r ? "" : r.message().text);
  if (!r) return nullptr;
  result = r.value();
  auto grid = std::make_unique<LuxGrid>();
  for (int j = 0; j < result.yCalcs; ++j)
    for (int i = 0; i < result.xCalcs; ++i) grid->At(j, i) = result.Grid->At(j, i);
  return grid;
}

TEST_F(CalcQuantity, CsvAndJsonNameTheQuantityAndHoldItsGrid) {
  TempFolder folder;
  const std::string project = CopyExample(folder);
  const std::string csvPath = folder / "grid.csv";
  const std::string jsonPath = folder / "figures.json";
  const CliRun run =
      RunCli(folder, {"calc", project, "--kind", "tennis", "--quantity", "semicylindrical:90",
                      "--height", "1.6", "--csv", csvPath, "--json", jsonPath, "--threads", "3"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Quantity: Semi-cylindrical Illuminance facing 90\u00b0 at 1.6 m\n"),
            std::string::npos)
      << run.out;

  CalculationQuantity q = ParseQuantity("semicylindrical:90").value();
  q.Height = 1.6;
  CalculationResult result;
  const auto grid = EngineGrid(project, CalcKind::Tennis, q, result);
  ASSERT_TRUE(grid);

  const std::string csvText = ReadText(csvPath);
  EXPECT_EQ(csvText.rfind("\"semicylindrical:90 (lx) at 1.6 m\",", 0), 0u) << csvText.substr(0, 60);
  const testing::Csv csv = ParseCsv(csvText);
  ASSERT_EQ(csv.values.size(), static_cast<size_t>(result.yCalcs));
  for (int j = 0; j < result.yCalcs; ++j)
    for (int i = 0; i < result.xCalcs; ++i)
      ASSERT_EQ(Float(csv.values[j][i]), grid->At(j, i)) << j << ", " << i;

  const std::optional<JsonValue> doc = JsonReader::Parse(ReadText(jsonPath));
  ASSERT_TRUE(doc.has_value());
  const JsonValue& json = *doc;
  EXPECT_EQ(json["Quantity"].text, "semicylindrical:90");
  EXPECT_EQ(json["QuantityName"].text, "Semi-cylindrical Illuminance facing 90\u00b0");
  EXPECT_FLOAT_EQ(json["PlaneHeight"].number, 1.6);
  EXPECT_EQ(json["CalcCaption"].text,
            "Tennis (Outdoor) - Semi-cylindrical Illuminance facing 90\u00b0 at 1.6 m");
  const JsonValue& stats = json["Statistics"];
  EXPECT_FLOAT_EQ(json["Uo"].number, stats["Min"].number / stats["Average"].number);
}

// Without --quantity the project's horizontal grid is written as it always was: no quantity in
// the JSON and an empty corner in the CSV.
TEST_F(CalcQuantity, WithoutItTheHorizontalExportsAreAsBefore) {
  TempFolder folder;
  const std::string project = CopyExample(folder);
  const std::string csvPath = folder / "grid.csv";
  const std::string jsonPath = folder / "figures.json";
  const CliRun run =
      RunCli(folder, {"calc", project, "--kind", "custom", "--csv", csvPath, "--json", jsonPath});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::optional<JsonValue> doc = JsonReader::Parse(ReadText(jsonPath));
  ASSERT_TRUE(doc.has_value());
  EXPECT_FALSE(doc->Has("Quantity"));
  EXPECT_EQ(ReadText(csvPath).rfind(",", 0), 0u);
  EXPECT_EQ(run.out.find("Quantity:"), std::string::npos);
}

// A project's own choice for a kind is what calc computes unless told otherwise.
TEST_F(CalcQuantity, TheProjectsStoredQuantityIsCalculated) {
  TempFolder folder;
  const std::string project = CopyExample(folder);
  {
    std::string text = ReadText(project);
    text += "[Quantities]\nCustomLumsQuantity=camera:15,-20,10\nCustomLumsQuantityHeight=1.8\n";
    testing::WriteText(project, text);
  }
  const std::string jsonPath = folder / "figures.json";
  const CliRun run = RunCli(folder, {"calc", project, "--kind", "custom", "--json", jsonPath});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::optional<JsonValue> doc = JsonReader::Parse(ReadText(jsonPath));
  ASSERT_TRUE(doc.has_value());
  EXPECT_EQ((*doc)["Quantity"].text, "camera:15,-20,10");
  EXPECT_FLOAT_EQ((*doc)["PlaneHeight"].number, 1.8);
  // --quantity takes its place.
  const CliRun told = RunCli(folder, {"calc", project, "--kind", "custom", "--quantity",
                                      "horizontal", "--json", jsonPath});
  ASSERT_EQ(told.status, 0) << told.err;
  EXPECT_EQ(JsonReader::Parse(ReadText(jsonPath))->Has("Quantity"), false);
}

TEST_F(CalcQuantity, RefusesWhatItCannotCalculate) {
  TempFolder folder;
  const std::string project = CopyExample(folder);
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {{"--kind", "tennis", "--quantity", "diagonal"},
       2,
       "veltaro-cli calc: Unknown quantity \"diagonal\": give horizontal, vertical:AZIMUTH, "
       "cylindrical, cylindrical-four-way[:AZIMUTH], semicylindrical:AZIMUTH, hemispherical or "
       "camera:X,Y,Z.\n"},
      {{"--kind", "tennis", "--height", "-2"},
       2,
       "veltaro-cli calc: --height needs the height of the grid in metres, from 0 to 1000\n"},
      {{"--kind", "roadway", "--quantity", "cylindrical"},
       1,
       "veltaro-cli calc: Roadway Calcs: The roadway and the building exterior give only their "
       "own illuminance.\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"calc", project};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = RunCli(folder, args);
    EXPECT_EQ(run.status, c.status) << c.args[1];
    EXPECT_EQ(run.err.substr(0, c.message.size()), c.message) << run.err;
  }
}

}  // namespace
}  // namespace veltaro
