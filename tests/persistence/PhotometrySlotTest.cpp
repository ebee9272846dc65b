#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>

#include <optional>
#include <string>
#include <vector>

#include "engine/persistence/MissingIESFile.h"
#include "engine/persistence/OpenProject.h"
#include "engine/persistence/ProfileFile.h"
#include "engine/persistence/ProjectFile.h"
#include "tests/persistence/ProjectTestSupport.h"
#include "tests/support/EulumdatText.h"
#include "tests/support/TempFolder.h"

namespace veltaro {
namespace {

using testing::FakeIESReader;
using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

const std::string kFixtures = std::string(VELTARO_TEST_DATA_DIR) + "/persistence";

// Answers the requests to locate a file with prepared paths, and remembers them.
struct LocateAnswers {
  std::vector<std::optional<std::string>> answers;
  std::vector<LocateFileRequest> requests;

  LocateFileFunction Function() {
    return [this](const LocateFileRequest& r) -> std::optional<std::string> {
      requests.push_back(r);
      const size_t i = requests.size() - 1;
      return i < answers.size() ? answers[i] : std::nullopt;
    };
  }
};

std::string SlotLines(int n, const std::string& fileName, const std::string& userLumens = "") {
  std::string text = "[Luminaire" + std::to_string(n) + "]\nFileName=" + fileName + "\n";
  if (!userLumens.empty()) text += "UserLumens=" + userLumens + "\n";
  return text;
}

TEST(ReadPhotometrySlot, ScalesByTheFileLumensAndNeverByANegativeOne) {
  TempFolder folder;
  const std::string ies = folder / "A.IES";
  WriteText(ies, "stand-in\n");
  const struct {
    const char* stored;  // nullptr: no UserLumens key
    float userLumens, lumenScale;
  } cases[] = {
      {"1500", 1500.0f, 0.75f}, {nullptr, 1000.0f, 0.5f},  {"-1", 2000.0f, 1.0f},
      {"0", 2000.0f, 1.0f},     {"4000,0", 4000.0f, 2.0f},
  };
  for (const auto& c : cases) {
    ProjectModel m;
    FakeIESReader reader;
    ProjectReadHooks hooks;
    hooks.readIES = reader.Function();
    const ProfileFile file = ProfileFile::Parse(SlotLines(7, ies, c.stored ? c.stored : ""));
    ASSERT_TRUE(ReadPhotometrySlot(m, file, 7, hooks).ok);
    EXPECT_EQ(m.Slots[7].FileName, ies);
    EXPECT_EQ(m.Slots[7].UserLumens, c.userLumens) << (c.stored ? c.stored : "missing");
    EXPECT_EQ(m.Slots[7].LumenScale, c.lumenScale) << (c.stored ? c.stored : "missing");
  }
}

TEST(ReadPhotometrySlot, ReadsARealIESFile) {
  ProjectModel m;
  const std::string ies = kFixtures + "/LUM3000.IES";
  ASSERT_TRUE(ReadPhotometrySlot(m, ProfileFile::Parse(SlotLines(1, ies, "1500")), 1, {}).ok);
  EXPECT_EQ(m.Slots[1].FileName, ies);
  EXPECT_EQ(m.Slots[1].LumensPerLamp, 3000.0f);
  EXPECT_EQ(m.Slots[1].NumVertAngles, 3);
  EXPECT_EQ(m.Slots[1].UserLumens, 1500.0f);
  EXPECT_EQ(m.Slots[1].LumenScale, 0.5f);
}

TEST(ReadPhotometrySlot, AFileThatFailsToReadLeavesTheSlotEmptyAndTheReadGoingOn) {
  TempFolder folder;
  WriteText(folder / "p.KRV", SlotLines(1, kFixtures + "/BROKEN.IES", "1000") +
                                  SlotLines(2, kFixtures + "/LUM3000.IES", "3000"));
  std::vector<std::string> shown;
  ProjectReadHooks hooks;
  std::vector<std::string> details;
  hooks.show = [&](const Message& message) {
    shown.push_back(message.text);
    details.push_back(message.detail);
  };
  ProjectModel m;
  ASSERT_TRUE(OpenProject(m, folder / "p.KRV", hooks).ok);
  EXPECT_FALSE(m.Slots[1].HasFile());
  // The reader's words, with the file, the slot and why as the detail.
  EXPECT_EQ(shown, std::vector<std::string>{"Bad IES File"});
  EXPECT_EQ(details,
            std::vector<std::string>{
                kFixtures + "/BROKEN.IES for Indoor Point-by-point Calcs (slot 1): the file ends "
                            "before its candela table is complete"});
  EXPECT_EQ(m.Slots[2].FileName, kFixtures + "/LUM3000.IES");
  EXPECT_EQ(m.Slots[2].LumenScale, 1.0f);
}

TEST(ReadPhotometrySlot, AnEmptyFileNameReadsNoLumens) {
  ProjectModel m;
  m.Slots[3].FileName = "/was/here.IES";
  m.Slots[3].UserLumens = 1234.0f;
  FakeIESReader reader;
  ProjectReadHooks hooks;
  hooks.readIES = reader.Function();
  ASSERT_TRUE(ReadPhotometrySlot(m, ProfileFile::Parse(SlotLines(3, "", "oops")), 3, hooks).ok);
  EXPECT_FALSE(m.Slots[3].HasFile());
  EXPECT_EQ(m.Slots[3].UserLumens, 1234.0f);
  EXPECT_TRUE(reader.paths.empty());
}

TEST(LocateMissingIESFile, FindsFilesBesideTheProjectWithoutAPrompt) {
  TempFolder folder;
  WriteText(folder / "LUM1.IES", "1");
  WriteText(folder / "LUM2.IES", "2");
  WriteText(folder / "LUM3.IES", "3 upper");
  WriteText(folder / "lum3.ies", "3 lower");
  WriteText(folder / "p.KRV", SlotLines(1, "C:\\Lighting\\IES\\LUM1.IES") +  // Windows path
                                  SlotLines(2, "/elsewhere/lum2.ies") +      // other case
                                  SlotLines(3, "/elsewhere/lum3.ies") +      // exact name wins
                                  SlotLines(26, "D:/Road/LUM3.IES"));
  FakeIESReader reader;
  LocateAnswers locate;
  ProjectReadHooks hooks;
  hooks.readIES = reader.Function();
  hooks.locate = locate.Function();
  ProjectModel m;
  ASSERT_TRUE(OpenProject(m, folder / "p.KRV", hooks).ok);

  EXPECT_TRUE(locate.requests.empty());
  EXPECT_EQ(m.Slots[1].FileName, folder / "LUM1.IES");
  EXPECT_EQ(m.Slots[2].FileName, folder / "LUM2.IES");
  EXPECT_EQ(m.Slots[3].FileName, folder / "lum3.ies");
  EXPECT_EQ(m.Slots[26].FileName, folder / "LUM3.IES");
  EXPECT_EQ(m.PathToIESFiles, folder.path().string() + "/");

  // The next save stores where the files are now.
  ASSERT_TRUE(WriteProjectFile(m).ok);
  const std::string text = ReadText(folder / "p.KRV");
  EXPECT_NE(text.find("FileName=" + folder / "LUM1.IES" + "\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("C:\\Lighting"), std::string::npos) << text;
}

// EULUMDAT files are found as IES files are, and the project's reader reads them by their content.
TEST(LocateMissingIESFile, FindsEulumdatFilesTheSameWay) {
  TempFolder folder;
  WriteText(folder / "PANEL.LDT", testing::LdtText(testing::LdtContent{}));
  WriteText(folder / "renamed.ies", testing::LdtText(testing::LdtContent{}));
  WriteText(folder / "p.KRV", SlotLines(1, "C:\\Lighting\\LDT\\panel.ldt", "500") +
                                  SlotLines(2, "/elsewhere/renamed.ies", "1000"));
  ProjectModel m;
  ASSERT_TRUE(OpenProject(m, folder / "p.KRV", {}).ok);
  for (int slot : {1, 2}) {
    EXPECT_EQ(m.Slots[slot].Format, "EULUMDAT") << slot;
    EXPECT_EQ(m.Slots[slot].LumensPerLamp, 1000.0f) << slot;
  }
  EXPECT_EQ(m.Slots[1].FileName, folder / "PANEL.LDT");
  EXPECT_EQ(m.Slots[1].LumenScale, 0.5f);
  ASSERT_TRUE(WriteProjectFile(m).ok);
  EXPECT_NE(ReadText(folder / "p.KRV").find("FileName=" + folder / "PANEL.LDT" + "\n"),
            std::string::npos);
}

TEST(LocateMissingIESFile, AsksOnceForAFileTwoSlotsShare) {
  TempFolder project;
  TempFolder other;
  WriteText(other / "X.IES", "x");
  WriteText(project / "p.KRV", SlotLines(1, "/gone/X.IES") + SlotLines(6, "/gone/X.IES"));
  FakeIESReader reader;
  LocateAnswers locate;
  locate.answers = {other / "X.IES"};
  ProjectReadHooks hooks;
  hooks.readIES = reader.Function();
  hooks.locate = locate.Function();
  ProjectModel m;
  ASSERT_TRUE(OpenProject(m, project / "p.KRV", hooks).ok);

  ASSERT_EQ(locate.requests.size(), 1u);
  const LocateFileRequest& r = locate.requests[0];
  EXPECT_EQ(r.slot, 1);
  EXPECT_EQ(r.storedPath, "/gone/X.IES");
  EXPECT_EQ(r.fileName, "X.IES");
  EXPECT_EQ(r.label, "Indoor Point-by-point Calcs");
  EXPECT_EQ(r.message.text,
            "File X.IES for Indoor Point-by-point Calcs not found.  Please locate this file or "
            "select an alternative.");
  EXPECT_EQ(r.message.kind, MessageKind::Plain);
  EXPECT_EQ(r.initialFolder, project.path().string() + "/");

  EXPECT_EQ(m.Slots[1].FileName, other / "X.IES");
  EXPECT_EQ(m.Slots[6].FileName, other / "X.IES");
  EXPECT_EQ(m.PathToIESFiles, other.path().string() + "/");
}

TEST(LocateMissingIESFile, AChosenFileMayHaveAnotherName) {
  TempFolder project;
  TempFolder other;
  WriteText(other / "Replacement.ies", "x");
  WriteText(project / "p.KRV", SlotLines(27, "/gone/Old.IES"));
  FakeIESReader reader;
  LocateAnswers locate;
  locate.answers = {other / "Replacement.ies"};
  ProjectReadHooks hooks;
  hooks.readIES = reader.Function();
  hooks.locate = locate.Function();
  ProjectModel m;
  ASSERT_TRUE(OpenProject(m, project / "p.KRV", hooks).ok);
  ASSERT_EQ(locate.requests.size(), 1u);
  EXPECT_EQ(locate.requests[0].label, "Custom Horizontal Area Calcs");
  EXPECT_EQ(m.Slots[27].FileName, other / "Replacement.ies");
  EXPECT_EQ(reader.paths, std::vector<std::string>{other / "Replacement.ies"});
}

TEST(LocateMissingIESFile, GivingUpLeavesTheSlotWithoutAFile) {
  TempFolder project;
  const std::string ies = project / "Here.IES";
  WriteText(ies, "x");
  WriteText(project / "p.KRV",
            SlotLines(5, "/gone/A.IES") + SlotLines(31, "/gone/B.IES") + SlotLines(34, ies));
  for (const bool withHook : {true, false}) {
    FakeIESReader reader;
    LocateAnswers locate;
    ProjectReadHooks hooks;
    hooks.readIES = reader.Function();
    if (withHook) hooks.locate = locate.Function();
    ProjectModel m;
    ASSERT_TRUE(OpenProject(m, project / "p.KRV", hooks).ok);
    EXPECT_FALSE(m.Slots[5].HasFile());
    EXPECT_FALSE(m.Slots[31].HasFile());
    EXPECT_EQ(m.Slots[34].FileName, ies);
    EXPECT_EQ(locate.requests.size(), withHook ? 2u : 0u);
    EXPECT_EQ(reader.paths, std::vector<std::string>{ies});
  }
}

TEST(StoredFileNamePart, TakesThePartAfterTheLastSlashOrBackslash) {
  EXPECT_EQ(StoredFileNamePart("C:\\Lighting\\IES\\LUM1.IES"), "LUM1.IES");
  EXPECT_EQ(StoredFileNamePart("/home/u/ies/a.ies"), "a.ies");
  EXPECT_EQ(StoredFileNamePart("D:/mixed\\b.IES"), "b.IES");
  EXPECT_EQ(StoredFileNamePart("plain.IES"), "plain.IES");
}

TEST(OpenProject, SetsTheFileNameAndTheWorkingFolder) {
  TempFolder folder;
  WriteText(folder / "Hall.KRV", "[Project]\nName=Hall\n");
  ProjectModel m;
  ASSERT_TRUE(OpenProject(m, folder / "Hall.KRV").ok);
  EXPECT_EQ(m.Name, "Hall");
  EXPECT_EQ(m.ProjectFileName, folder / "Hall.KRV");
  EXPECT_EQ(m.PathToIESFiles, folder.path().string() + "/");
}

// A folder deeper than the longest path the system takes, made and removed one level at a time
// from within, since no path to its bottom can be given whole.
class DeepWorkingFolder {
 public:
  explicit DeepWorkingFolder(const std::string& top) : before_(std::filesystem::current_path()) {
    EXPECT_EQ(::chdir(top.c_str()), 0);
    size_t depth = top.size();
    while (depth <= PATH_MAX + 200) {
      EXPECT_EQ(::mkdir(kLevel.c_str(), 0700), 0);
      EXPECT_EQ(::chdir(kLevel.c_str()), 0);
      depth += kLevel.size() + 1;
      ++levels_;
    }
  }
  ~DeepWorkingFolder() {
    for (const auto& entry : std::filesystem::directory_iterator("."))
      ::unlink(entry.path().filename().c_str());
    for (int k = 0; k < levels_; ++k) {
      (void)::chdir("..");
      ::rmdir(kLevel.c_str());
    }
    std::filesystem::current_path(before_);
  }

 private:
  const std::string kLevel = std::string(200, 'd');
  std::filesystem::path before_;
  int levels_ = 0;
};

void WriteHere(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

// The project's absolute name is longer than any the system takes: it is opened relative to the
// working folder, and so is the photometric file found beside it.
TEST(OpenProject, ARelativeNameInAFolderDeeperThanThePathLimitOpens) {
  TempFolder folder;
  const DeepWorkingFolder deep(folder.path().string());
  WriteHere("A.IES",
            "IESNA:LM-63-2002\n[TEST] T\nTILT=NONE\n1 1000 1 3 1 1 2 0 0 0\n1 1 10\n0 45 90\n0\n"
            "100 80 0\n");
  WriteHere("Deep.KRV", "[Project]\nName=Deep\n[Luminaire1]\nFileName=C:\\IES\\A.IES\n");
  auto m = std::make_unique<ProjectModel>();
  const Status s = OpenProject(*m, "Deep.KRV");
  ASSERT_TRUE(s.ok) << s.message.FullText();
  EXPECT_EQ(m->Name, "Deep");
  EXPECT_GT(m->ProjectFileName.size(), static_cast<size_t>(PATH_MAX));
  EXPECT_TRUE(m->ProjectFileName.ends_with("/Deep.KRV")) << m->ProjectFileName;
  EXPECT_TRUE(m->Slots[1].HasFile());
}

TEST(OpenProject, AFileThatStopsHalfWayLeavesTheProjectAsItWas) {
  TempFolder folder;
  WriteText(folder / "bad.KRV",
            "[General]\nMaintainanceFactor=0.5\n[Project]\nName=Bad\n[Indoor]\nRoomLength=x\n");
  ProjectModel m;
  m.Name = "Current";
  m.ProjectFileName = "/projects/current.KRV";
  m.PathToIESFiles = "/projects/";
  m.MaintainanceFactor = 0.9f;
  const Status s = OpenProject(m, folder / "bad.KRV");
  ASSERT_FALSE(s.ok);
  EXPECT_EQ(s.message.text, "'x' is not a valid floating point value");
  EXPECT_EQ(m.Name, "Current");
  EXPECT_EQ(m.ProjectFileName, "/projects/current.KRV");
  EXPECT_EQ(m.PathToIESFiles, "/projects/");
  EXPECT_EQ(m.MaintainanceFactor, 0.9f);
}

TEST(OpenHistoryEntry, OpensTheEntryOrSaysItsFileIsGone) {
  TempFolder folder;
  WriteText(folder / "Hall.KRV", "[Project]\nName=Hall\n");
  ProjectModel m;
  m.Name = "Current";
  const Status gone = OpenHistoryEntry(m, "&2: " + folder / "Gone.KRV");
  ASSERT_FALSE(gone.ok);
  EXPECT_EQ(gone.message.text, "File " + folder / "Gone.KRV" + " does not exist!");
  EXPECT_EQ(m.Name, "Current");

  ASSERT_TRUE(OpenHistoryEntry(m, "&1: " + folder / "Hall.KRV").ok);
  EXPECT_EQ(m.Name, "Hall");
}

}  // namespace
}  // namespace veltaro
