// `veltaro-cli calc` on the example project computes every kind as the engine does when it is
// given the same project: the CSV holds the engine's grid value for value.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Progress.h"
#include "engine/persistence/OpenProject.h"
#include "tests/cli/CliRun.h"
#include "tests/cli/CsvTable.h"
#include "tests/support/CalculationRun.h"

namespace veltaro {
namespace {

using testing::CliRun;
using testing::Csv;
using testing::ExampleProject;
using testing::Float;
using testing::ParseCsv;
using testing::ReadText;
using testing::RunCli;
using testing::TempFolder;

std::string Shortest(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

struct KindCase {
  const char* name;
  CalcKind kind;
  std::vector<std::string> options;
  bool cba = false;  // the court boundary area, answered with `court`
  int court = 0;
  bool directOnly = false;
  bool radiosity = false;
};

void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
  for (const std::string& o : c.options) *os << " " << o;
}

// The engine's own result for the example project, from the request every front end builds.
Result<CalculationResult> EngineResult(const KindCase& c) {
  auto model = std::make_unique<ProjectModel>();
  const Status opened = OpenProject(*model, ExampleProject());
  if (!opened) return opened.message;
  model->DirectCalcsOnly = c.directOnly;
  if (c.radiosity) model->InterReflections = InterReflectionModel::Radiosity;
  if (c.cba) model->SportsCalcCBA = true;
  NoProgress progress;
  return testing::Calculate(*model, c.kind, progress, 0, c.court);
}

class CalcResults : public ::testing::TestWithParam<KindCase> {
 protected:
  void SetUp() override {
    if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  }
};

TEST_P(CalcResults, CsvHoldsTheEngineGrid) {
  const KindCase& c = GetParam();
  TempFolder folder;
  const std::string csvPath = folder / "grid.csv";
  std::vector<std::string> args{"calc", ExampleProject(), "--kind", c.name, "--csv", csvPath};
  args.insert(args.end(), c.options.begin(), c.options.end());
  const CliRun run = RunCli(folder, args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");  // no progress line: standard error is no terminal here

  const Result<CalculationResult> engine = EngineResult(c);
  ASSERT_TRUE(engine.ok()) << engine.message().text;
  const CalculationResult& r = engine.value();

  const Csv csv = ParseCsv(ReadText(csvPath));
  ASSERT_TRUE(csv.wellFormed);
  ASSERT_EQ(csv.columnX.size(), static_cast<size_t>(r.xCalcs));
  ASSERT_EQ(csv.rowY.size(), static_cast<size_t>(r.yCalcs));
  int differing = 0;
  for (int j = 0; j < r.yCalcs; ++j) {
    ASSERT_EQ(csv.values[j].size(), static_cast<size_t>(r.xCalcs)) << "row " << j;
    for (int i = 0; i < r.xCalcs; ++i)
      if (Float(csv.values[j][i]) != r.Grid->At(j, i)) ++differing;
  }
  EXPECT_EQ(differing, 0) << "values that do not read back as the engine's";

  // Cell centres of the area in the kind's plan: outdoor rows run from the top edge down.
  const bool outdoor = !IsIndoor(c.kind);
  for (int i = 0; i < r.xCalcs; ++i)
    EXPECT_NEAR(Float(csv.columnX[i]), r.GridOriginX + (i + 0.5) * r.GridWidth / r.xCalcs, 1e-4);
  for (int j = 0; j < r.yCalcs; ++j) {
    const int fromOrigin = outdoor ? r.yCalcs - 1 - j : j;
    EXPECT_NEAR(Float(csv.rowY[j]), r.GridOriginY + (fromOrigin + 0.5) * r.GridHeight / r.yCalcs,
                1e-4);
  }

  const GridStatistics& s = r.Statistics;
  EXPECT_NE(run.out.find("Calculation: " + r.CalcCaption + "\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Max: " + Shortest(s.Max) + " lx\nMin: " + Shortest(s.Min) +
                         " lx\nAverage: " + Shortest(s.Average) + " lx\n"),
            std::string::npos)
      << run.out;
  if (s.Min == 0.0f) {
    EXPECT_NE(run.out.find("Max / Min: Undefinable\nAve / Min: Undefinable\n"), std::string::npos)
        << run.out;
  } else {
    const double min = s.Min;
    EXPECT_NE(run.out.find("Max / Min: " + Shortest(static_cast<float>(s.Max / min)) +
                           "\nAve / Min: " + Shortest(static_cast<float>(s.Average / min)) + "\n"),
              std::string::npos)
        << run.out;
  }
}

const KindCase kKinds[] = {
    {"point-by-point", CalcKind::IndoorPointByPoint, {}},
    {"quick", CalcKind::IndoorQuick, {}},
    {"tennis", CalcKind::Tennis, {}},
    {"volleyball", CalcKind::Volleyball, {}},
    {"basketball", CalcKind::Basketball, {}},
    {"football", CalcKind::Football, {}},
    {"football-track", CalcKind::FootballTrack, {}},
    {"roadway", CalcKind::Roadway, {}},
    {"custom", CalcKind::CustomArea, {}},
    {"building", CalcKind::BuildingExterior, {}},
    // The options that change what is calculated.
    {"point-by-point", CalcKind::IndoorPointByPoint, {"--direct-only"}, false, 0, true},
    {"quick", CalcKind::IndoorQuick, {"--direct-only", "--threads", "1"}, false, 0, true},
    {"point-by-point",
     CalcKind::IndoorPointByPoint,
     {"--interreflections", "radiosity"},
     false,
     0,
     false,
     true},
    {"quick",
     CalcKind::IndoorQuick,
     {"--interreflections=radiosity", "--threads", "2"},
     false,
     0,
     false,
     true},
    {"quick", CalcKind::IndoorQuick, {"--interreflections", "zonal"}},
    {"tennis", CalcKind::Tennis, {"--cba", "--court", "0"}, true, 0},
    {"tennis", CalcKind::Tennis, {"--court=1", "--cba"}, true, 1},
    {"volleyball", CalcKind::Volleyball, {"--cba"}, true, 0},
    {"football-track", CalcKind::FootballTrack, {"--cba", "--court", "1"}, true, 1},
    {"basketball", CalcKind::Basketball, {"--cba", "--court", "1", "--no-cba"}, false, 0},
};

std::string CaseName(const ::testing::TestParamInfo<KindCase>& info) {
  std::string name = std::to_string(info.index) + "_" + info.param.name;
  for (const std::string& o : info.param.options)
    if (o.starts_with("--"))
      name += "_" + o.substr(2, o.find('=') == std::string::npos ? o.npos : o.find('=') - 2);
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CalcResults, ::testing::ValuesIn(kKinds), CaseName);

// Both methods add the surfaces' averages and each wall's to the printed figures and to the JSON,
// in one shape; the zonal method, which gives the floor no figure, exports it as null.
TEST(CalcSurfaces, BothMethodsPrintAndExportTheSurfacesAndEachWall) {
  if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  KindCase c{"point-by-point", CalcKind::IndoorPointByPoint, {}};
  c.radiosity = true;
  const Result<CalculationResult> engine = EngineResult(c);
  ASSERT_TRUE(engine.ok() && engine.value().Surfaces.has_value());
  const SurfaceIlluminances& e = *engine.value().Surfaces;
  TempFolder folder;
  const std::string json = folder / "result.json";
  const CliRun run = RunCli(folder, {"calc", ExampleProject(), "--kind", "point-by-point",
                                     "--interreflections", "radiosity", "--json", json});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto f = [](double v) { return Shortest(static_cast<float>(v)); };
  const auto printedWalls = [&](const std::array<double, 4>& w) {
    return "Top wall: " + f(w[0]) + " lx\nBottom wall: " + f(w[1]) + " lx\nLeft wall: " + f(w[2]) +
           " lx\nRight wall: " + f(w[3]) + " lx\n";
  };
  const auto exportedWalls = [&](const std::array<double, 4>& w) {
    return "\"Wall\": {\"Top wall\": " + f(w[0]) + ", \"Bottom wall\": " + f(w[1]) +
           ", \"Left wall\": " + f(w[2]) + ", \"Right wall\": " + f(w[3]) + "}}";
  };
  EXPECT_NE(run.out.find("Ceiling: " + f(e.Ceiling) + " lx\nFloor: " + f(e.Floor) +
                         " lx\nWalls: " + f(e.Walls) + " lx\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(printedWalls(e.Wall)), std::string::npos) << run.out;
  EXPECT_NE(ReadText(json).find("\"Surfaces\": {\"Ceiling\": " + f(e.Ceiling) +
                                ", \"Floor\": " + f(e.Floor) + ", \"Walls\": " + f(e.Walls) + ", " +
                                exportedWalls(e.Wall)),
            std::string::npos)
      << ReadText(json);

  c.radiosity = false;
  const Result<CalculationResult> zonalEngine = EngineResult(c);
  ASSERT_TRUE(zonalEngine.ok());
  const CalculationResult& z = zonalEngine.value();
  ASSERT_TRUE(z.WallIlluminances && z.WallsIlluminance && z.CeilingIlluminance);
  const CliRun zonal = RunCli(folder, {"calc", ExampleProject(), "--kind", "point-by-point",
                                       "--interreflections", "zonal", "--json", json});
  ASSERT_EQ(zonal.status, 0) << zonal.err;
  EXPECT_EQ(zonal.out.find("Ceiling:"), std::string::npos);
  EXPECT_NE(zonal.out.find(printedWalls(*z.WallIlluminances)), std::string::npos) << zonal.out;
  EXPECT_NE(ReadText(json).find("\"Surfaces\": {\"Ceiling\": " + f(*z.CeilingIlluminance) +
                                ", \"Floor\": null, \"Walls\": " + f(*z.WallsIlluminance) + ", " +
                                exportedWalls(*z.WallIlluminances)),
            std::string::npos)
      << ReadText(json);

  const CliRun bad =
      RunCli(folder, {"calc", ExampleProject(), "--kind", "quick", "--interreflections", "ray"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("unknown inter-reflections 'ray'; use zonal or radiosity"),
            std::string::npos)
      << bad.err;
}

}  // namespace
}  // namespace veltaro
