// What the readers and the saves make of places that hold no regular file, or too large a one:
// none blocks, floods memory or replaces what is there, and each says what it found.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/persistence/OpenProject.h"
#include "engine/persistence/ProjectFile.h"
#include "engine/persistence/Settings.h"
#include "engine/photometry/IESReader.h"
#include "tests/support/FilePlaces.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WithoutRoot.h"

namespace veltaro {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

using MakePlace = std::function<std::string(const TempFolder&)>;

std::string Missing(const TempFolder& f) {
  return f / "none";
}
std::string Directory(const TempFolder& f) {
  fs::create_directory(f / "dir");
  return f / "dir";
}
std::string Fifo(const TempFolder& f) {
  EXPECT_EQ(::mkfifo((f / "fifo").c_str(), 0600), 0);
  return f / "fifo";
}
// A device that never ends: a node of the folder's own where that is allowed (root), else a
// link to the system's, so that a save that replaced it would lose only the test's copy.
std::string EndlessDevice(const TempFolder& f) {
  const std::string path = f / "zero";
  if (::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 5)) != 0)
    fs::create_symlink("/dev/zero", path);
  return path;
}
std::string Socket(const TempFolder& f) {
  const std::string path = f / "sock";
  EXPECT_TRUE(testing::MakeSocket(path));
  return path;
}
// A file of the size, all zero bytes, that takes no room on the disk.
MakePlace Sparse(size_t bytes) {
  return [bytes](const TempFolder& f) {
    const std::string path = f / "big";
    { std::ofstream(path, std::ios::binary); }
    fs::resize_file(path, bytes);
    return path;
  };
}

enum class Reader { Project, Settings, Photometry };

struct ReadCase {
  const char* title;
  Reader reader;
  MakePlace make;
  const char* message;  // "%s" stands for the path; empty: the read succeeds
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.title;
}

std::string WithPath(std::string text, const std::string& path) {
  if (const size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, path);
  return text;
}

const ReadCase kReads[] = {
    {"project missing", Reader::Project, Missing, "File %s does not exist!"},
    {"project a directory", Reader::Project, Directory, "Unable to read %s: it is a directory"},
    {"project a fifo", Reader::Project, Fifo, "Unable to read %s: it is not a regular file"},
    {"project an endless device", Reader::Project, EndlessDevice,
     "Unable to read %s: it is not a regular file"},
    {"project a socket", Reader::Project, Socket, "Unable to read %s: it is not a regular file"},
    {"project too large", Reader::Project, Sparse(5 << 20),
     "Unable to read %s: it is too large (more than 4 MiB)"},
    {"settings missing", Reader::Settings, Missing, ""},
    {"settings a directory", Reader::Settings, Directory, "Unable to read %s: it is a directory"},
    {"settings a fifo", Reader::Settings, Fifo, "Unable to read %s: it is not a regular file"},
    {"settings an endless device", Reader::Settings, EndlessDevice,
     "Unable to read %s: it is not a regular file"},
    {"settings too large", Reader::Settings, Sparse(5 << 20),
     "Unable to read %s: it is too large (more than 4 MiB)"},
    {"IES file an endless device", Reader::Photometry, EndlessDevice,
     "Unable to open IES file %s: it is not a regular file"},
    {"IES file a socket", Reader::Photometry, Socket,
     "Unable to open IES file %s: it is not a regular file"},
    {"IES file too large", Reader::Photometry, Sparse((size_t{256} << 20) + 1),
     "Unable to open IES file %s: it is too large (more than 256 MiB)"},
};

class ReadFrom : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadFrom, SaysWhatIsThere) {
  const ReadCase& c = GetParam();
  TempFolder folder;
  const std::string path = c.make(folder);
  Status status;
  ProjectModel model;
  model.Name = "Open";
  switch (c.reader) {
    case Reader::Project:
      status = OpenProject(model, path);
      EXPECT_EQ(model.Name, "Open") << "a failed open changed the project";
      break;
    case Reader::Settings: {
      SettingsRecord record;
      status = ReadSettings(model, record, path, "/");
      break;
    }
    case Reader::Photometry:
      status = ReadIESFile(model.Slots[1], path);
      EXPECT_FALSE(model.Slots[1].HasFile());
      break;
  }
  if (*c.message == '\0') {
    EXPECT_TRUE(status.ok) << status.message.FullText();
  } else {
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.message.FullText(), WithPath(c.message, path));
  }
}

INSTANTIATE_TEST_SUITE_P(Places, ReadFrom, ::testing::ValuesIn(kReads),
                         [](const ::testing::TestParamInfo<ReadCase>& info) {
                           std::string name = info.param.title;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

// A save keeps the lines of the file it replaces; where there is no such file to read (a FIFO,
// a device) it writes the project as it is, and where it may not replace it says why.
TEST(SaveOver, APlaceWithoutLinesToKeepGetsTheWholeProject) {
  TempFolder folder;
  ProjectModel m;
  m.Name = "Hall";
  m.ProjectFileName = Fifo(folder);
  auto received = std::async(std::launch::async, [path = m.ProjectFileName] {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  });
  ASSERT_TRUE(WriteProjectFile(m).ok);
  const std::string text = received.get();
  EXPECT_EQ(text.rfind("[General]\n", 0), 0u) << text;
  EXPECT_NE(text.find("[Project]\nName=Hall\n"), std::string::npos);

  m.ProjectFileName = EndlessDevice(folder);
  EXPECT_TRUE(WriteProjectFile(m).ok);
  SettingsRecord record;
  EXPECT_TRUE(WriteSettings(m, record, m.ProjectFileName).ok);
  struct stat st {};
  ASSERT_EQ(::stat(m.ProjectFileName.c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device was replaced";
}

TEST(SaveOver, RefusesTheProjectsOwnPhotometryAndFilesTooLargeToKeep) {
  TempFolder folder;
  ProjectModel m;
  const std::string ies = folder / "LUM.IES";
  WriteText(ies, "IESNA:LM-63-2002\nTILT=NONE\n");
  m.Slots[6].FileName = ies;
  m.ProjectFileName = ies;
  Status s = WriteProjectFile(m);
  EXPECT_EQ(s.message.FullText(), "Unable to write to " + ies +
                                      ": it is the IES file of slot 6 (Sports - Tennis, type 1)");
  EXPECT_EQ(ReadText(ies), "IESNA:LM-63-2002\nTILT=NONE\n");

  m.ProjectFileName = Sparse(5 << 20)(folder);
  s = WriteProjectFile(m);
  EXPECT_EQ(s.message.FullText(),
            "Unable to write to " + m.ProjectFileName + ": it is too large (more than 4 MiB)");
  EXPECT_EQ(fs::file_size(m.ProjectFileName), size_t{5} << 20);
}

// Files of another user: one this user may not read, one it may read but not write. Root owns
// them and an unprivileged child tries them.
TEST(SaveOver, FilesOfAnotherUserSayWhatStandsInTheWay) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files of another user";
  TempFolder folder;
  ::chmod(folder.path().c_str(), 0777);
  const std::string secret = folder / "secret.KRV";
  const std::string shared = folder / "shared.KRV";
  WriteText(secret, "[Project]\nName=Secret\n");
  WriteText(shared, "[Project]\nName=Shared\n");
  ::chmod(secret.c_str(), 0600);
  ::chmod(shared.c_str(), 0644);
  const auto failure = testing::RunWhereFilePermissionsApply([&]() -> std::string {
    ProjectModel m;
    const Status opened = OpenProject(m, secret);
    if (opened.message.FullText() != "Unable to read " + secret + ": Permission denied")
      return "open: " + opened.message.FullText();
    m.ProjectFileName = shared;
    const Status saved = WriteProjectFile(m);
    if (saved.message.FullText() != "Unable to write to " + shared + ": it is read-only")
      return "save: " + saved.message.FullText();
    return {};
  });
  if (!failure) GTEST_SKIP() << "file permissions do not apply here";
  EXPECT_EQ(*failure, "");
  EXPECT_EQ(ReadText(shared), "[Project]\nName=Shared\n");
}

}  // namespace
}  // namespace veltaro
