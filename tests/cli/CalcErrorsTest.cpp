// What `veltaro-cli calc` says and returns when a calculation cannot be done, and that it then
// leaves the files it was asked to write alone.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/cli/CliRun.h"

namespace veltaro {
namespace {

using testing::CliRun;
using testing::CopyExample;
using testing::ReadText;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteText;

using Edits = std::vector<std::pair<std::string, std::string>>;

struct ErrorCase {
  const char* title;
  Edits edits;                    // to the example project
  std::vector<std::string> args;  // after "calc PROJECT"
  int status;
  std::string message;  // a part of standard error
  bool withIesFiles = true;
  std::function<void(const TempFolder&, std::string& project)> prepare = nullptr;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << c.title;
}

class CalcErrors : public ::testing::TestWithParam<ErrorCase> {
 protected:
  void SetUp() override {
    if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  }
};

TEST_P(CalcErrors, ReportsAndWritesNothing) {
  const ErrorCase& c = GetParam();
  TempFolder folder;
  std::string project = CopyExample(folder, c.edits, c.withIesFiles);
  if (c.prepare) c.prepare(folder, project);
  const std::string oldCsv = folder / "grid.csv";
  const std::string newJson = folder / "figures.json";
  WriteText(oldCsv, "an older grid\n");
  std::set<std::string> before;
  for (const auto& e : std::filesystem::directory_iterator(folder.path()))
    before.insert(e.path().filename().string());

  std::vector<std::string> args{"calc", project, "--csv", oldCsv, "--json", newJson};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const CliRun run = RunCli(folder, args);

  EXPECT_EQ(run.status, c.status) << run.err;
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadText(oldCsv), "an older grid\n");
  std::set<std::string> after;
  for (const auto& e : std::filesystem::directory_iterator(folder.path()))
    after.insert(e.path().filename().string());
  EXPECT_EQ(after, before) << "files appeared or vanished";
}

const std::string kTennis1 = "[TennisLums1]\nx=1\ny=4\nType=6\n";

const ErrorCase kErrors[] = {
    {"project missing",
     {},
     {"--kind", "custom"},
     3,
     "Nowhere.KRV does not exist!",
     true,
     [](const TempFolder& f, std::string& project) { project = f / "Nowhere.KRV"; }},
    {"project is a folder",
     {},
     {"--kind", "custom"},
     3,
     "is a directory",
     true,
     [](const TempFolder& f, std::string& project) { project = f.path().string(); }},
    {"project damaged",
     {{"RoomLength=10", "RoomLength=ten"}},
     {"--kind", "custom"},
     3,
     "'ten' is not a valid floating point value"},
    // An area whose dialog was never confirmed is stored as 0 x 0 and refused only when used.
    {"custom area never set",
     {{"[Custom]\nWidth=40\nLength=25", "[Custom]\nWidth=0\nLength=0"}},
     {"--kind", "custom"},
     1,
     "Custom Horizontal Area Calcs: Please make length greater than zero"},
    {"wall never set",
     {{"Width=30\nHeight=15", "Width=0\nHeight=0"}},
     {"--kind", "building"},
     1,
     "Building Exterior Calcs: Please make length greater than zero"},
    // Sides the dialogs refuse are refused when the project is read, whatever the kind.
    {"custom area without width",
     {{"[Custom]\nWidth=40", "[Custom]\nWidth=0"}},
     {"--kind", "point-by-point"},
     3,
     "[Custom] Width=0 cannot be used: Please make width greater than zero"},
    {"wall of negative height",
     {{"Width=30\nHeight=15", "Width=0\nHeight=-5"}},
     {"--kind", "building"},
     3,
     "[Building] Height=-5 cannot be used: Please make length greater than zero"},
    // Values no dialog takes, and what they would do to the light.
    {"maintenance factor above 1",
     {{"MaintainanceFactor=0.8", "MaintainanceFactor=1e38"}},
     {"--kind", "point-by-point"},
     3,
     "[General] MaintainanceFactor=1e38 cannot be used: Can't have Maintenance Factor > 1!"},
    {"reflectance above 1",
     {{"Ceiling=0.7", "Ceiling=5"}},
     {"--kind", "point-by-point"},
     3,
     "[Reflectances] Ceiling=5 cannot be used: Can't have reflectance > 1!"},
    // The luminaires in the room's corner: outside it, they would add no reflected light.
    {"room of almost no area",
     {
         {"RoomLength=10\nRoomWidth=8", "RoomLength=1e-30\nRoomWidth=1e-30"},
         {"[PointLums1]\nx=2\ny=1.75", "[PointLums1]\nx=0\ny=0"},
         {"[PointLums2]\nx=2\ny=5", "[PointLums2]\nx=0\ny=0"},
         {"[PointLums3]\nx=2\ny=8.25", "[PointLums3]\nx=0\ny=0"},
         {"[PointLums4]\nx=6\ny=1.75", "[PointLums4]\nx=0\ny=0"},
         {"[PointLums5]\nx=6\ny=5", "[PointLums5]\nx=0\ny=0"},
         {"[PointLums6]\nx=6\ny=8.25", "[PointLums6]\nx=0\ny=0"},
         {"[PointLums7]\nx=4\ny=3.25", "[PointLums7]\nx=0\ny=0"},
         {"[PointLums8]\nx=4\ny=6.75", "[PointLums8]\nx=0\ny=0"},
     },
     {"--kind", "point-by-point"},
     1,
     "Indoor Point-by-point Calcs: The illuminance is too large to be calculated at some points."},
    {"project of random bytes",
     {},
     {"--kind", "custom"},
     3,
     "noise.KRV is not a Veltaro project file",
     true,
     [](const TempFolder& f, std::string& project) {
       std::string noise(100000, '\0');
       unsigned state = 7;
       for (char& c : noise) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
       project = f / "noise.KRV";
       WriteText(project, noise);
     }},
    {"IES file with a negative intensity",
     {},
     {"--kind", "point-by-point"},
     4,
     "VX-D1.IES for Indoor Point-by-point Calcs (slot 1): negative intensity -800 cd",
     true,
     [](const TempFolder& f, std::string&) {
       WriteText(f / "VX-D1.IES",
                 "IESNA:LM-63-2002\nTILT=NONE\n1 2001 1 3 1 1 2 0 0 0\n1 1 30\n0 45 90\n0\n"
                 "1000 -800 0\n");
     }},
    {"IES file missing",
     {},
     {"--kind", "tennis"},
     4,
     "File VX-F3.IES for Sports - Tennis not found: neither C:\\Veltaro\\Examples\\VX-F3.IES nor ",
     false},
    {"IES file unreadable",
     {},
     {"--kind", "football"},
     4,
     "VX-F3.IES for Sports - Football (slot 22): it has no TILT= line",
     true,
     [](const TempFolder& f, std::string&) { WriteText(f / "VX-F3.IES", "no photometry here\n"); }},
    {"type without a file",
     {{kTennis1, "[TennisLums1]\nx=1\ny=4\nType=7\n"}},
     {"--kind", "tennis"},
     4,
     "Sports - Tennis: You have included a luminaire of Type 2 in this project, but no IES File "
     "has been specified for that type."},
    {"roadway without a file",
     {{"[Luminaire26]\nFileName=C:\\Veltaro\\Examples\\VX-R5.IES", "[Luminaire26]\nFileName="}},
     {"--kind", "roadway"},
     4,
     "Roadway Calcs: Please select an IES File for the Luminaire Type"},
    {"quick layout without a file",
     {{"[Luminaire5]\nFileName=C:\\Veltaro\\Examples\\VX-D1.IES", "[Luminaire5]\nFileName="},
      {"NumQuickLums=12", "NumQuickLums=0"}},
     {"--kind", "quick"},
     4,
     "Indoor Quick Calcs: Please load an IES File."},
    {"room without luminaires",
     {{"NumPointLums=8", "NumPointLums=0"}},
     {"--kind", "point-by-point"},
     5,
     "No Luminaires in Room!"},
    {"sports field without luminaires",
     {{"NumVBLums=4", "NumVBLums=0"}},
     {"--kind", "volleyball"},
     5,
     "No Luminaires in Outdoor Project!"},
    // The stored roadway list is empty either way: the arrangement decides.
    {"roadway arrangement without luminaires",
     {{"Arrangement=2", "Arrangement=0"}, {"Spacing=30", "Spacing=200"}},
     {"--kind", "roadway"},
     5,
     "No Luminaires in Outdoor Project!"},
    {"roadway spacing refused",
     {{"Spacing=30", "Spacing=0"}},
     {"--kind", "roadway"},
     1,
     "Spacing must be greater than zero!"},
    {"no light on the area",
     {{"NumTennisLums=8", "NumTennisLums=1"}, {kTennis1, "[TennisLums1]\nx=5000\ny=4\nType=6\n"}},
     {"--kind", "tennis"},
     6,
     "No light on target area.  Check luminaire placement!"},
    {"court not chosen",
     {},
     {"--kind", "tennis", "--cba"},
     2,
     "answer with --court K:\n  --court 0   1 - Top Court\n  --court 1   2 - Bottom Court\n"},
    {"court out of range",
     {},
     {"--kind", "football-track", "--cba", "--court", "2"},
     2,
     "--court 2 is not one of the answers to \"Which Court?\" for Sports - Football + Track:\n"
     "  --court 0   Football Pitch\n  --court 1   Football Pitch + Athletics Track\n"},
    {"court from the project's own setting",
     {{"SportsCalcCBA=0\nTennisNumCourts", "SportsCalcCBA=1\nTennisNumCourts"}},
     {"--kind", "tennis"},
     2,
     "answer with --court K"},
    {"kind missing", {}, {}, 2, "--kind is missing; KIND is one of point-by-point, quick, tennis"},
    {"kind unknown", {}, {"--kind", "hockey"}, 2, "unknown kind 'hockey'"},
    {"option unknown", {}, {"--kind", "custom", "--fast"}, 2, "unknown option '--fast'"},
    {"option without its value", {}, {"--kind"}, 2, "option --kind needs a value"},
    {"threads out of range",
     {},
     {"--kind", "custom", "--threads", "0"},
     2,
     "--threads needs a number from 1 to 256"},
    {"png without a diagram",
     {},
     {"--kind", "custom", "--png", "plan.png"},
     2,
     "--png needs --diagram isolux, luxweb or tabulation"},
    {"size without png",
     {},
     {"--kind", "custom", "--size", "800x600"},
     2,
     "--diagram and --size go with --png FILE"},
    {"size malformed",
     {},
     {"--kind", "custom", "--png", "p.png", "--diagram", "luxweb", "--size", "800"},
     2,
     "--size needs WIDTHxHEIGHT in pixels"},
};

INSTANTIATE_TEST_SUITE_P(Table, CalcErrors, ::testing::ValuesIn(kErrors),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) {
                           std::string name = info.param.title;
                           for (char& ch : name)
                             if (ch == ' ' || ch == '\'') ch = '_';
                           return name;
                         });

// The figures of the standard output: "Max: 321.8 lx" and so on.
double Figure(const std::string& out, const std::string& name) {
  const size_t at = out.find("\n" + name + ": ");
  return at == std::string::npos ? NAN : std::strtod(out.c_str() + at + name.size() + 3, nullptr);
}

TEST(CalcStatistics, HugeLumensGiveAFiniteAverageBetweenMinAndMax) {
  if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  TempFolder folder;
  const std::string project = CopyExample(folder, {{"UserLumens=2001", "UserLumens=1e38"}});
  const CliRun run = RunCli(folder, {"calc", project, "--kind", "point-by-point"});
  ASSERT_EQ(run.status, 0) << run.err;
  const double max = Figure(run.out, "Max");
  const double min = Figure(run.out, "Min");
  const double average = Figure(run.out, "Average");
  EXPECT_TRUE(std::isfinite(average)) << run.out;
  EXPECT_GT(min, 1e35) << run.out;
  EXPECT_LE(min, average);
  EXPECT_LE(average, max);
}

TEST(CalcWrite, FailsWithItsOwnStatusWhenAFileCannotBeWritten) {
  if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  TempFolder folder;
  const std::string project = CopyExample(folder);
  const std::string csv = folder / "no-such-folder/grid.csv";
  const CliRun run = RunCli(folder, {"calc", project, "--kind", "custom", "--csv", csv});
  EXPECT_EQ(run.status, 7);
  EXPECT_NE(run.err.find("Unable to write to " + csv), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "no-such-folder"));
}

}  // namespace
}  // namespace veltaro
