#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/persistence/OpenProject.h"
#include "tests/cli/CliRun.h"
#include "tests/support/TempFolder.h"

namespace veltaro {
namespace {

using testing::CliRun;
using testing::ReadText;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteText;

const std::string kFixtures = std::string(VELTARO_TEST_DATA_DIR) + "/persistence";

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class ProjectCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  }
};

TEST_F(ProjectCommand, ShowsTheInterReflections) {
  TempFolder folder;
  const struct {
    const char* indoor;
    const char* shown;
  } cases[] = {
      {"InterReflectionModel=1\n", "Inter-reflections: radiosity, patch size automatic\n"},
      {"InterReflectionModel=1\nRadiosityPatchSize=0.4\nRadiosityWorkPlaneReflects=1\n",
       "Inter-reflections: radiosity, patch size 0.4 m, the work plane in place of the floor\n"},
      {"InterReflectionModel=0\nRadiosityPatchSize=0.4\n", "Inter-reflections: zonal cavity\n"},
  };
  for (const auto& c : cases) {
    WriteText(folder / "Room.KRV", std::string("[Project]\nName=Room\n[Indoor]\n") + c.indoor);
    const CliRun run = RunCli(folder, {"project", folder / "Room.KRV"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Has(run.out, c.shown)) << run.out;
  }
}

TEST_F(ProjectCommand, ShowsTheProjectAndReportsMissingFiles) {
  TempFolder folder;
  std::filesystem::copy_file(kFixtures + "/LUM3000.IES", folder / "LUM3000.IES");
  WriteText(folder / "Hall.KRV",
            "[General]\nNumPointLums=2\nNumTennisLums=1\n"
            "[Project]\nName=Hall\nModel=Rev B\nMiscCount=1\nMisc1=North side\n"
            "[Indoor]\nRoomLength=8\n"
            "[Luminaire1]\nFileName=C:\\IES\\LUM3000.IES\nUserLumens=1500\n"
            "[Luminaire6]\nFileName=/gone/MISSING.IES\nUserLumens=1000\n"
            "[Custom]\nWidth=40\nLength=25,5\n"
            "[PointLums1]\nType=1\n[PointLums2]\nType=1\n[TennisLums1]\nType=6\n");
  const CliRun run = RunCli(folder, {"project", folder / "Hall.KRV"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "Project: Hall\nModel: Rev B\n  North side\n")) << run.out;
  EXPECT_TRUE(Has(run.out, "Room: length 8 m, width 4 m, ceiling 2.7 m, work plane 0.7 m\n"))
      << run.out;
  EXPECT_TRUE(Has(run.out, "Custom area: 40 x 25.5 m\n")) << run.out;
  EXPECT_TRUE(Has(run.out, "Inter-reflections: zonal cavity\n")) << run.out;
  EXPECT_TRUE(Has(run.out, "   1  Indoor Point-by-point Calcs, type 1: " + folder / "LUM3000.IES" +
                               ", 1500 lm (file 3000 lm, scale 0.5)\n"))
      << run.out;
  EXPECT_FALSE(Has(run.out, "MISSING.IES")) << run.out;
  EXPECT_TRUE(Has(run.out, "  PointLums          2\n")) << run.out;
  EXPECT_TRUE(Has(run.out, "  TennisLums         1\n")) << run.out;
  EXPECT_EQ(run.err,
            "veltaro-cli project: IES file MISSING.IES for Sports - Tennis not found; slot 6 is "
            "left without a file\n");
}

TEST_F(ProjectCommand, SavesWhatItLoaded) {
  TempFolder folder;
  std::filesystem::copy_file(kFixtures + "/LUM3000.IES", folder / "LUM3000.IES");
  WriteText(folder / "in.KRV",
            "[Project]\nName=Hall\n[Luminaire1]\nFileName=C:\\IES\\lum3000.ies\nUserLumens=-1\n"
            "[Luminaire2]\nFileName=/gone/MISSING.IES\n[General]\nNumRoadWayLums=1\n"
            "[RoadWayLums1]\nx=2,5\nType=26\n");
  const CliRun run = RunCli(folder, {"project", folder / "in.KRV", "--save", folder / "out.KRV"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "Saved to " + folder / "out.KRV" + "\n")) << run.out;

  ProjectModel m;
  ASSERT_TRUE(OpenProject(m, folder / "out.KRV").ok);
  EXPECT_EQ(m.Name, "Hall");
  EXPECT_EQ(m.Slots[1].FileName, folder / "LUM3000.IES");
  EXPECT_EQ(m.Slots[1].UserLumens, 3000.0f);
  EXPECT_FALSE(m.Slots[2].HasFile());
  ASSERT_EQ(m.List(CalcKind::Roadway).Count, 1);
  EXPECT_EQ(m.List(CalcKind::Roadway)[0].x, 2.5f);
  EXPECT_EQ(m.List(CalcKind::Roadway)[0].Slot, 26);
  EXPECT_TRUE(Has(ReadText(folder / "in.KRV"), "C:\\IES\\lum3000.ies"));  // the input is untouched
}

TEST_F(ProjectCommand, FailsWithTheMessage) {
  TempFolder folder;
  WriteText(folder / "bad.KRV", "[Indoor]\nRoomWidth=abc\n");
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"project", folder / "none.KRV"},
       1,
       "veltaro-cli project: File " + folder / "none.KRV" + " does not exist!\n"},
      {{"project", folder / "bad.KRV"},
       1,
       "veltaro-cli project: 'abc' is not a valid floating point value: key RoomWidth of section "
       "[Indoor]\n"},
      {{"project", folder / "bad.KRV", "--save"}, 2, ""},
      {{"project"}, 2, ""},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(folder, c.args);
    EXPECT_EQ(run.status, c.status) << c.args.back();
    if (c.status == 2) {
      EXPECT_TRUE(Has(run.err, "Usage:")) << c.args.back();
    } else {
      EXPECT_EQ(run.err, c.err) << c.args.back();
    }
  }
}

TEST_F(ProjectCommand, ASaveThatFailsSaysWhere) {
  TempFolder folder;
  WriteText(folder / "in.KRV", "[Project]\nName=Hall\n");
  WriteText(folder / "plain", "x");
  const std::string out = folder / "plain" + "/out.KRV";
  const CliRun run = RunCli(folder, {"project", folder / "in.KRV", "--save", out});
  // As calc and report say that an output could not be written.
  EXPECT_EQ(run.status, 7);
  EXPECT_EQ(run.err, "veltaro-cli project: Unable to write to " + out + ": Not a directory\n");
}

}  // namespace
}  // namespace veltaro
