#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/persistence/AtomicFileWrite.h"
#include "tests/support/FilePlaces.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WithoutRoot.h"

namespace veltaro {
namespace {

namespace fs = std::filesystem;
using testing::FileNamesIn;
using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNothingElse) {
  TempFolder folder;
  const std::string path = folder / "p.KRV";
  WriteText(path, "old contents that are longer than the new ones\n");
  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomically(path, "new\n").ok);
  EXPECT_EQ(ReadText(path), "new\n");
  EXPECT_EQ(FileNamesIn(folder.path()), std::vector<std::string>{"p.KRV"});
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
  TempFolder folder;
  const std::string target = folder / "real.KRV";
  const std::string link = folder / "link.KRV";
  WriteText(target, "old\n");
  fs::create_symlink(target, link);
  ASSERT_TRUE(WriteFileAtomically(link, "new\n").ok);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadText(target), "new\n");
}

TEST(WriteFileAtomically, FailsWhereNoFileCanBeCreated) {
  TempFolder folder;
  const std::string notAFolder = folder / "plain";
  WriteText(notAFolder, "x");
  const std::string path = notAFolder + "/p.KRV";
  const Status s = WriteFileAtomically(path, "new\n");
  ASSERT_FALSE(s.ok);
  EXPECT_EQ(s.message.FullText(), "Unable to write to " + path + ": Not a directory");
  EXPECT_EQ(ReadText(notAFolder), "x");
}

TEST(WriteFileAtomically, LeavesAFolderOfTheSameNameAlone) {
  TempFolder folder;
  const std::string path = folder / "p.KRV";
  fs::create_directory(path);
  WriteText(path + "/inside", "x");
  EXPECT_FALSE(WriteFileAtomically(path, "new\n").ok);
  EXPECT_EQ(ReadText(path + "/inside"), "x");
  EXPECT_EQ(FileNamesIn(folder.path()), std::vector<std::string>{"p.KRV"});
}

// A write that the system refuses half-way (here: beyond the process's file size limit, which
// holds for root too) must not touch the old file.
TEST(WriteFileAtomically, AWriteFailingHalfWayKeepsTheOldFile) {
  TempFolder folder;
  const std::string path = folder / "p.KRV";
  const std::string old = "[General]\nxCalcs=100\n";
  WriteText(path, old);

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const Status s = WriteFileAtomically(path, std::string(100000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  ASSERT_FALSE(s.ok);
  EXPECT_EQ(s.message.FullText(), "Unable to write to " + path + ": File too large");
  EXPECT_EQ(ReadText(path), old);
  EXPECT_EQ(FileNamesIn(folder.path()), std::vector<std::string>{"p.KRV"});
}

TEST(WriteFileAtomically, AReadOnlyFolderKeepsTheOldFile) {
  TempFolder folder;
  const std::string path = folder / "p.KRV";
  WriteText(path, "old\n");
  ::chmod(path.c_str(), 0666);  // the folder, not the file, is in the way
  ::chmod(folder.path().c_str(), 0555);
  const auto failure = testing::RunWhereFilePermissionsApply([&]() -> std::string {
    const Status s = WriteFileAtomically(path, "new\n");
    if (s.ok) return "the write into a read-only folder reported success";
    // The file could be written: the message names the folder that refuses.
    if (s.message.FullText() != "Unable to write to " + path + ": the folder " +
                                    folder.path().string() +
                                    " takes no new files (Permission denied)")
      return "message: " + s.message.FullText();
    return {};
  });
  ::chmod(folder.path().c_str(), 0755);
  if (!failure) GTEST_SKIP() << "cannot drop root to make the folder read-only";
  EXPECT_EQ(*failure, "");
  EXPECT_EQ(ReadText(path), "old\n");
  EXPECT_EQ(FileNamesIn(folder.path()), std::vector<std::string>{"p.KRV"});
}

}  // namespace
}  // namespace veltaro
