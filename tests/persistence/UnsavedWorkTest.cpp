// Whether a project differs from its file, a new project, and the recovery file.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/persistence/NewProject.h"
#include "engine/persistence/OpenProject.h"
#include "engine/persistence/ProjectFile.h"
#include "engine/persistence/ProjectSnapshot.h"
#include "engine/persistence/RecoveryFile.h"
#include "tests/persistence/ProjectTestSupport.h"

namespace veltaro {
namespace {

using testing::FakeIESReader;
using testing::TempFolder;
using testing::WriteText;

TEST(ProjectSnapshot, ChangesWithWhatTheFileKeepsOnly) {
  const auto base = std::make_unique<ProjectModel>();
  const std::string before = ProjectSnapshot(*base);
  const struct {
    const char* what;
    std::function<void(ProjectModel&)> change;
    bool counts;
  } cases[] = {
      {"name", [](ProjectModel& m) { m.Name = "Quay"; }, true},
      {"a Misc line", [](ProjectModel& m) { m.Misc.push_back(""); }, true},
      {"the room", [](ProjectModel& m) { m.RoomLength += 0.001f; }, true},
      {"a plot flag", [](ProjectModel& m) { m.IsoLuxPlot = !m.IsoLuxPlot; }, true},
      {"a placement",
       [](ProjectModel& m) {
         m.List(CalcKind::Tennis).Count = 1;
         m.List(CalcKind::Tennis)[0].Tilt = 10.0f;
       },
       true},
      {"a slot's file", [](ProjectModel& m) { m.Slots[34].FileName = "/ies/a.ies"; }, true},
      // Beyond a list's count nothing is written.
      {"a placement past the count", [](ProjectModel& m) { m.List(CalcKind::Roadway)[5].x = 3; },
       false},
      {"the name of a file that could not be read",
       [](ProjectModel& m) { m.UnreadPhotometryFiles[6] = "courts.ies"; }, false},
      {"the room dialog's choice", [](ProjectModel& m) { m.IndoorQuickChosen = true; }, false},
  };
  for (const auto& c : cases) {
    auto m = std::make_unique<ProjectModel>(*base);
    c.change(*m);
    EXPECT_EQ(ProjectSnapshot(*m) != before, c.counts) << c.what;
  }
}

TEST(ProjectSnapshot, AProjectReadBackIsWhatItsFileHolds) {
  TempFolder folder;
  auto saved = std::make_unique<ProjectModel>();
  testing::FillEveryValue(*saved, folder);
  saved->ProjectFileName = folder / "p.KRV";
  ASSERT_TRUE(WriteProjectFile(*saved).ok);
  FakeIESReader reader;
  ProjectReadHooks hooks;
  hooks.readIES = reader.Function();
  auto read = std::make_unique<ProjectModel>();
  std::string asRead;
  ASSERT_TRUE(OpenProject(*read, folder / "p.KRV", hooks, &asRead).ok);
  EXPECT_EQ(asRead, ProjectSnapshot(*read));
  EXPECT_EQ(ProjectSnapshot(*read), ProjectSnapshot(*saved));
}

TEST(ProjectSnapshot, OnlyAFileLocatedByHandLeavesTheProjectChanged) {
  TempFolder folder;
  WriteText(folder / "beside.ies", "1");
  WriteText(folder / "chosen/other.ies", "2");
  WriteText(folder / "p.KRV",
            "[Luminaire1]\nFileName=/gone/beside.ies\n[Luminaire2]\nFileName=/gone/lost.ies\n"
            "[Luminaire3]\nFileName=/gone/given-up.ies\n");
  FakeIESReader reader;
  ProjectReadHooks hooks;
  hooks.readIES = reader.Function();
  hooks.locate = [&](const LocateFileRequest& r) -> std::optional<std::string> {
    if (r.slot == 2) return folder / "chosen/other.ies";
    return std::nullopt;
  };
  auto m = std::make_unique<ProjectModel>();
  std::string asRead;
  ASSERT_TRUE(OpenProject(*m, folder / "p.KRV", hooks, &asRead).ok);
  ASSERT_EQ(m->Slots[1].FileName, folder / "beside.ies");        // found without asking
  ASSERT_EQ(m->Slots[2].FileName, folder / "chosen/other.ies");  // chosen by the user
  ASSERT_FALSE(m->Slots[3].HasFile());                           // given up
  EXPECT_NE(asRead, ProjectSnapshot(*m));
  // Slot 2 alone makes the difference.
  auto without = std::make_unique<ProjectModel>(*m);
  without->Slots[2].FileName = "/gone/lost.ies";
  EXPECT_EQ(asRead, ProjectSnapshot(*without));
}

TEST(StartNewProject, KeepsThePreferencesAndDropsTheProject) {
  TempFolder folder;
  auto m = std::make_unique<ProjectModel>();
  testing::FillEveryValue(*m, folder);
  m->PathToIESFiles = "/work/ies/";
  m->ProjectFileName = folder / "p.KRV";
  const auto before = std::make_unique<ProjectModel>(*m);
  StartNewProject(*m);
  // What the settings file would carry to the next start.
  EXPECT_EQ(m->PathToIESFiles, before->PathToIESFiles);
  EXPECT_EQ(m->RoomLength, before->RoomLength);
  EXPECT_EQ(m->CeilingHeight, before->CeilingHeight);
  EXPECT_EQ(m->MaintainanceFactor, before->MaintainanceFactor);
  EXPECT_EQ(m->xCalcs, before->xCalcs);
  EXPECT_EQ(m->IsoLShade, before->IsoLShade);
  EXPECT_EQ(m->LuxGridPlot, before->LuxGridPlot);
  EXPECT_EQ(m->IsoLLumType, before->IsoLLumType);
  EXPECT_EQ(m->WallsReflectance, before->WallsReflectance);
  EXPECT_EQ(m->Building.TopView, before->Building.TopView);
  // The project itself starts afresh.
  const auto fresh = std::make_unique<ProjectModel>();
  EXPECT_EQ(m->Name, "New Project");
  EXPECT_TRUE(m->Model.empty());
  EXPECT_TRUE(m->Misc.empty());
  EXPECT_TRUE(m->ProjectFileName.empty());
  EXPECT_EQ(m->OutDoorType, fresh->OutDoorType);
  EXPECT_EQ(m->TennisNumCourts, fresh->TennisNumCourts);
  EXPECT_EQ(m->RoadWay.Spacing, fresh->RoadWay.Spacing);
  EXPECT_EQ(m->Building.Width, fresh->Building.Width);
  for (int n = 1; n <= PhotometrySlots::kCount; ++n) EXPECT_FALSE(m->Slots[n].HasFile()) << n;
  for (const CalcKindInfo& kind : kCalcKinds) EXPECT_EQ(m->List(kind.kind).Count, 0);
}

TEST(RecoveryFile, ReopensTheProjectAsItWasWithItsOwnFile) {
  TempFolder folder;
  EXPECT_EQ(RecoveryFilePath(folder / "cfg/Korvo.Ini"), folder / "cfg/Recovery.KRV");
  const std::string path = RecoveryFilePath(folder / "cfg/Korvo.Ini");
  EXPECT_FALSE(PeekRecoveryFile(path).has_value());

  auto m = std::make_unique<ProjectModel>();
  testing::FillEveryValue(*m, folder);
  m->ProjectFileName = "/projects/hall.KRV";
  m->PathToIESFiles = folder.path().string() + "/";
  // An older recovery file's lines must not survive into the new one.
  WriteText(path, "[Stale]\nKey=1\n[PointLums9]\nx=5\n");
  ASSERT_TRUE(WriteRecoveryFile(*m, path).ok);
  const std::optional<RecoveredProject> peeked = PeekRecoveryFile(path);
  ASSERT_TRUE(peeked.has_value());
  EXPECT_EQ(peeked->name, m->Name);
  EXPECT_EQ(peeked->projectFileName, "/projects/hall.KRV");
  auto text = ProfileFile::Load(path);
  ASSERT_TRUE(text.ok());
  EXPECT_FALSE(text->HasKey("Stale", "Key"));

  FakeIESReader reader;
  ProjectReadHooks hooks;
  hooks.readIES = reader.Function();
  auto back = std::make_unique<ProjectModel>();
  back->PathToIESFiles = "/somewhere/else/";
  ASSERT_TRUE(ReadRecoveryFile(*back, path, hooks).ok);
  testing::ExpectSameStoredValues(*back, *m);
  EXPECT_EQ(back->ProjectFileName, "/projects/hall.KRV");
  EXPECT_EQ(back->PathToIESFiles, m->PathToIESFiles);
}

// A file by the recovery file's name that a recovery save did not write is not offered.
TEST(RecoveryFile, AFileThatHoldsNoProjectIsNotOffered) {
  TempFolder folder;
  const std::string path = folder / "Recovery.KRV";
  // Its length from the literal itself: the NUL bytes inside end a C string early.
  static constexpr char kPngStart[] =
      "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0";
  const std::string png(kPngStart, sizeof kPngStart - 1);
  const struct {
    const char* title;
    std::string text;
    bool offered;
  } cases[] = {
      {"a picture renamed", png, false},
      {"an empty file", "", false},
      {"plain text", "remember to buy milk\n", false},
      {"a settings file", "[General]\nRoomLength=6\n[History]\n1=&1: /p/a.KRV\n", false},
      {"a project without its recovery section", "[Project]\nName=Hall\n", false},
      {"a recovery section without a project", "[Recovery]\nProjectFileName=/p/a.KRV\n", false},
      {"a recovery save", "[Project]\nName=Hall\n[Recovery]\nProjectFileName=\n", true},
  };
  for (const auto& c : cases) {
    WriteText(path, c.text);
    EXPECT_EQ(PeekRecoveryFile(path).has_value(), c.offered) << c.title;
  }
}

TEST(RecoveryFile, AFileThatStopsHalfWayLeavesTheProjectAsItWas) {
  TempFolder folder;
  WriteText(folder / "Recovery.KRV",
            "[Project]\nName=Broken\n[Reflectances]\nCeiling=abc\n[Recovery]\n"
            "ProjectFileName=/p/x.KRV\n");
  auto m = std::make_unique<ProjectModel>();
  m->Name = "Open";
  const Status read = ReadRecoveryFile(*m, folder / "Recovery.KRV");
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.message.text, "'abc' is not a valid floating point value");
  EXPECT_EQ(m->Name, "Open");
  EXPECT_TRUE(m->ProjectFileName.empty());
}

}  // namespace
}  // namespace veltaro
