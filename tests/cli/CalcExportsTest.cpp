// The JSON figures and the PNG diagrams of `veltaro-cli calc`, checked against the grid the same
// run writes as CSV.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/CliRun.h"
#include "tests/cli/CsvTable.h"
#include "tests/cli/MiniJson.h"

namespace veltaro {
namespace {

using testing::CliRun;
using testing::CopyExample;
using testing::Csv;
using testing::Float;
using testing::JsonReader;
using testing::JsonValue;
using testing::ParseCsv;
using testing::ReadText;
using testing::RunCli;
using testing::TempFolder;

class CalcExports : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  }
};

// With 40 x 40 points every tabulation point lies midway between four grid points, so each table
// value is their mean.
TEST_F(CalcExports, JsonHoldsTheFiguresOfTheGrid) {
  TempFolder folder;
  // A Latin-1 project name, as older project files have them, must still give valid JSON.
  const std::string project =
      CopyExample(folder, {{"xCalcs=50\nyCalcs=50", "xCalcs=40\nyCalcs=40"},
                           {"Name=Veltaro Example", "Name=Salle \"B\" d'\xe9t\xe9"}});
  const std::string csvPath = folder / "grid.csv";
  const std::string jsonPath = folder / "figures.json";
  const CliRun run =
      RunCli(folder, {"calc", project, "--kind", "tennis", "--csv", csvPath, "--json", jsonPath});
  ASSERT_EQ(run.status, 0) << run.err;

  const Csv csv = ParseCsv(ReadText(csvPath));
  ASSERT_EQ(csv.values.size(), 40u);
  std::vector<float> all;
  for (const auto& row : csv.values)
    for (const std::string& cell : row) all.push_back(Float(cell));
  ASSERT_EQ(all.size(), 1600u);
  const auto cell = [&csv](size_t row, size_t column) { return Float(csv.values[row][column]); };

  const std::optional<JsonValue> doc = JsonReader::Parse(ReadText(jsonPath));
  ASSERT_TRUE(doc.has_value()) << ReadText(jsonPath);
  const JsonValue& json = *doc;
  EXPECT_EQ(json["Project"].text, "Salle \"B\" d'\u00e9t\u00e9");
  EXPECT_EQ(json["Kind"].text, "tennis");
  EXPECT_EQ(json["CalcCaption"].text, "Tennis (Outdoor)");

  const JsonValue& stats = json["Statistics"];
  const float max = *std::max_element(all.begin(), all.end());
  const float min = *std::min_element(all.begin(), all.end());
  double sum = 0.0;
  for (float v : all) sum += v;
  EXPECT_EQ(static_cast<float>(stats["Max"].number), max);
  EXPECT_EQ(static_cast<float>(stats["Min"].number), min);
  EXPECT_NEAR(stats["Average"].number, sum / all.size(), 1e-4 * max);
  EXPECT_NEAR(stats["MaxOverMin"].number, static_cast<double>(max) / min, 1e-5 * max / min);
  EXPECT_NEAR(stats["AveOverMin"].number, stats["Average"].number / min, 1e-4);

  const JsonValue& area = json["Area"];
  EXPECT_EQ(area["GridOriginX"].number, 0.0);
  EXPECT_EQ(area["GridOriginY"].number, 0.0);
  EXPECT_FLOAT_EQ(area["GridWidth"].number, 30.0);
  EXPECT_FLOAT_EQ(area["GridHeight"].number, 32.4);
  EXPECT_EQ(json["Grid"]["xCalcs"].number, 40.0);
  EXPECT_EQ(json["Grid"]["yCalcs"].number, 40.0);

  const JsonValue& table = json["Tabulation"];
  ASSERT_EQ(table["ColumnX"].items.size(), 20u);
  ASSERT_EQ(table["RowY"].items.size(), 20u);
  ASSERT_EQ(table["Values"].items.size(), 20u);
  for (size_t i = 0; i < 20; ++i) {
    EXPECT_NEAR(table["ColumnX"][i].number, (i + 0.5) * 1.5, 1e-5);
    EXPECT_NEAR(table["RowY"][i].number, (i + 0.5) * 1.62, 1e-5);
    ASSERT_EQ(table["Values"][i].items.size(), 20u);
    for (size_t j = 0; j < 20; ++j) {
      const double mean = (static_cast<double>(cell(2 * i, 2 * j)) + cell(2 * i, 2 * j + 1) +
                           cell(2 * i + 1, 2 * j) + cell(2 * i + 1, 2 * j + 1)) /
                          4.0;
      EXPECT_NEAR(table["Values"][i][j].number, mean, 1e-5 * max) << "row " << i << " column " << j;
    }
  }
  EXPECT_TRUE(json["Warnings"].items.empty());
}

TEST_F(CalcExports, JsonRatiosAreNullWhenTheMinimumIsZero) {
  TempFolder folder;
  const std::string project = CopyExample(folder);
  const std::string jsonPath = folder / "wall.json";
  const CliRun run = RunCli(folder, {"calc", project, "--kind", "building", "--json", jsonPath});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Max / Min: Undefinable\nAve / Min: Undefinable\n"), std::string::npos);
  const std::optional<JsonValue> json = JsonReader::Parse(ReadText(jsonPath));
  ASSERT_TRUE(json.has_value());
  const JsonValue& stats = (*json)["Statistics"];
  EXPECT_EQ(stats["Min"].number, 0.0);
  EXPECT_GT(stats["Max"].number, 0.0);
  EXPECT_EQ(stats["MaxOverMin"].type, JsonValue::Type::Null);
  EXPECT_EQ(stats["AveOverMin"].type, JsonValue::Type::Null);
}

// A type whose file cannot be integrated gets no inter-reflections: the run still succeeds and
// says so, on standard error and in the JSON.
TEST_F(CalcExports, WarningsGoToStandardErrorAndTheJson) {
  TempFolder folder;
  const std::string project =
      CopyExample(folder, {{"Examples\\VX-L2.IES", "Examples\\COARSE.IES"}});
  testing::WriteText(folder / "COARSE.IES",
                     "IESNA:LM-63-2002\n[TEST] vertical angles in 10 degree steps\nTILT=NONE\n"
                     "1 1000 1.0 10 1 1 2 0 0 0\n1.0 1.0 10\n0 10 20 30 40 50 60 70 80 90\n0\n"
                     "300 290 270 240 200 160 110 70 30 0\n");
  const std::string jsonPath = folder / "figures.json";
  const CliRun run =
      RunCli(folder, {"calc", project, "--kind", "point-by-point", "--json", jsonPath});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string warning =
      "Elevation Angles do not comply with IESNA LM-57.  No inter-reflections will be calculated "
      "for IES Type 2.";
  EXPECT_NE(run.err.find(warning), std::string::npos) << run.err;
  const std::optional<JsonValue> json = JsonReader::Parse(ReadText(jsonPath));
  ASSERT_TRUE(json.has_value());
  ASSERT_EQ((*json)["Warnings"].items.size(), 1u);
  EXPECT_EQ((*json)["Warnings"][0].text, warning);
}

struct PngCase {
  const char* diagram;
  const char* size;  // empty: the result window's size
  unsigned width;
  unsigned height;
};

void PrintTo(const PngCase& c, std::ostream* os) {
  *os << c.diagram << " " << c.size;
}

unsigned BigEndian(const std::string& bytes, size_t at) {
  unsigned v = 0;
  for (size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
  return v;
}

class CalcPng : public ::testing::TestWithParam<PngCase> {
 protected:
  void SetUp() override {
    if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  }
};

TEST_P(CalcPng, IsAPngOfTheRequestedSize) {
  const PngCase& c = GetParam();
  TempFolder folder;
  const std::string png = folder / "diagram.png";
  std::vector<std::string> args{
      "calc", testing::ExampleProject(), "--kind", "custom", "--png", png, "--diagram", c.diagram};
  if (*c.size) args.insert(args.end(), {"--size", c.size});
  const CliRun run = RunCli(folder, args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");

  const std::string bytes = ReadText(png);
  ASSERT_GT(bytes.size(), 33u + 12u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(BigEndian(bytes, 8), 13u);  // the IHDR chunk comes first
  EXPECT_EQ(bytes.substr(12, 4), "IHDR");
  EXPECT_EQ(BigEndian(bytes, 16), c.width);
  EXPECT_EQ(BigEndian(bytes, 20), c.height);
  EXPECT_EQ(bytes.substr(bytes.size() - 8, 4), "IEND");
}

INSTANTIATE_TEST_SUITE_P(Diagrams, CalcPng,
                         ::testing::Values(PngCase{"isolux", "", 600, 450},
                                           PngCase{"isolux", "1024x300", 1024, 300},
                                           PngCase{"luxweb", "", 600, 450},
                                           PngCase{"luxweb", "480X640", 480, 640},
                                           PngCase{"tabulation", "", 600, 350},
                                           PngCase{"tabulation", "900x500", 900, 500}));

}  // namespace
}  // namespace veltaro
