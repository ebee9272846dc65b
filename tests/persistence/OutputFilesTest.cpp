// Where a save or export may write, and what it leaves there when it succeeds or fails.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/persistence/AtomicFileWrite.h"
#include "engine/persistence/OutputFiles.h"
#include "tests/support/FilePlaces.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempFolder.h"

namespace veltaro {
namespace {

namespace fs = std::filesystem;
using testing::FileNamesIn;
using testing::ModeOf;
using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

struct Place {
  const char* title;
  // Makes the place in the folder and returns the path to write to.
  std::function<std::string(const TempFolder&)> make;
  bool written;
  const char* refusal;  // the cause after "Unable to write to PATH: "
  // What the place must hold afterwards: an empty text, or what is wrong.
  std::function<std::string(const TempFolder&, const std::string& path)> check;
  std::vector<std::string> names;  // the folder's entries afterwards
};

void PrintTo(const Place& p, std::ostream* os) {
  *os << p.title;
}

const std::string kNew = "new contents\n";

std::string HoldsNew(const std::string& path) {
  const std::string text = ReadText(path);
  return text == kNew ? "" : "holds '" + text + "'";
}

const Place kPlaces[] = {
    {"a new file",
     [](const TempFolder& f) { return f / "out.csv"; },
     true,
     "",
     [](const TempFolder&, const std::string& p) { return HoldsNew(p); },
     {"out.csv"}},
    {"a regular file keeps its permissions",
     [](const TempFolder& f) {
       WriteText(f / "out.csv", "old contents that are longer than the new ones\n");
       ::chmod((f / "out.csv").c_str(), 0640);
       return f / "out.csv";
     },
     true,
     "",
     [](const TempFolder&, const std::string& p) {
       if ((ModeOf(p) & 07777) != 0640) return std::string("the permissions changed");
       return HoldsNew(p);
     },
     {"out.csv"}},
    {"a link to a file stays a link",
     [](const TempFolder& f) {
       WriteText(f / "real.csv", "old\n");
       fs::create_symlink("real.csv", f / "link.csv");
       return f / "link.csv";
     },
     true,
     "",
     [](const TempFolder& f, const std::string& p) {
       if (!S_ISLNK(ModeOf(p))) return std::string("the link was replaced");
       return HoldsNew(f / "real.csv");
     },
     {"link.csv", "real.csv"}},
    {"a dangling link gets its target",
     [](const TempFolder& f) {
       fs::create_symlink("later.csv", f / "link.csv");
       return f / "link.csv";
     },
     true,
     "",
     [](const TempFolder& f, const std::string& p) {
       if (!S_ISLNK(ModeOf(p))) return std::string("the link was replaced");
       return HoldsNew(f / "later.csv");
     },
     {"later.csv", "link.csv"}},
    {"a name of 244 bytes",
     [](const TempFolder& f) { return f / std::string(240, 'n') + ".csv"; },
     true,
     "",
     [](const TempFolder&, const std::string& p) { return HoldsNew(p); },
     {std::string(240, 'n') + ".csv"}},
    {"a directory",
     [](const TempFolder& f) {
       fs::create_directory(f / "out.csv");
       return f / "out.csv";
     },
     false,
     "it is a directory",
     [](const TempFolder&, const std::string& p) {
       return S_ISDIR(ModeOf(p)) && fs::is_empty(p) ? "" : "the directory changed";
     },
     {"out.csv"}},
    {"a read-only file",
     [](const TempFolder& f) {
       WriteText(f / "out.csv", "old\n");
       ::chmod((f / "out.csv").c_str(), 0444);
       return f / "out.csv";
     },
     false,
     "it is read-only",
     [](const TempFolder&, const std::string& p) {
       return ReadText(p) == "old\n" ? "" : "the read-only file was replaced";
     },
     {"out.csv"}},
    {"a socket",
     [](const TempFolder& f) {
       const std::string path = f / "out.sock";
       EXPECT_TRUE(testing::MakeSocket(path));
       return path;
     },
     false,
     "it is not a regular file",
     [](const TempFolder&, const std::string& p) {
       return S_ISSOCK(ModeOf(p)) ? "" : "the socket was replaced";
     },
     {"out.sock"}},
};

class WriteInto : public ::testing::TestWithParam<Place> {};

TEST_P(WriteInto, ReplacesOnlyWhatItShould) {
  const Place& place = GetParam();
  TempFolder folder;
  const std::string path = place.make(folder);
  const Status s = WriteFileAtomically(path, kNew);
  EXPECT_EQ(s.ok, place.written) << s.message.FullText();
  if (!place.written) {
    EXPECT_EQ(s.message.FullText(), "Unable to write to " + path + ": " + place.refusal);
  }
  EXPECT_EQ(place.check(folder, path), "");
  EXPECT_EQ(FileNamesIn(folder.path()), place.names) << "files appeared or vanished";
}

INSTANTIATE_TEST_SUITE_P(Places, WriteInto, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<Place>& info) {
                           std::string name = info.param.title;
                           std::replace_if(
                               name.begin(), name.end(), [](char c) { return !std::isalnum(c); },
                               '_');
                           return name;
                         });

// A FIFO and a character device take the data as they are; neither is replaced by a file.
TEST(OutputFiles, WritesIntoAFifoAndADeviceDirectly) {
  TempFolder folder;
  const std::string fifo = folder / "out.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::future<std::string> reader = testing::ReadFifo(fifo);
  ASSERT_TRUE(WriteFileAtomically(fifo, kNew).ok);
  EXPECT_EQ(reader.get(), kNew);
  EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));

  // A device node of its own where that is allowed (root), the system's null device elsewhere.
  std::string device = folder / "null";
  if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) device = "/dev/null";
  ASSERT_TRUE(WriteFileAtomically(device, kNew).ok);
  EXPECT_TRUE(S_ISCHR(ModeOf(device)));
  EXPECT_EQ(ReadText(device), "");
  const std::vector<std::string> left = FileNamesIn(folder.path());
  EXPECT_EQ(left.size(), device == "/dev/null" ? 1u : 2u) << "a temporary file was left";
}

TEST(OutputFiles, KeepsTheOwnerAndGroupOfAReplacedFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  TempFolder folder;
  const std::string path = folder / "user.KRV";
  WriteText(path, "old\n");
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
  ASSERT_TRUE(WriteFileAtomically(path, kNew).ok);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kNobody);
  EXPECT_EQ(st.st_gid, kNobody);
  EXPECT_EQ(HoldsNew(path), "");
}

// A save killed half-way (here by the file size limit, whose signal ends the process) leaves its
// temporary file behind: with the old file's private permissions from the start, and removed by
// the next save to the same place.
TEST(OutputFiles, AnInterruptedSaveLeavesAPrivateTemporaryThatTheNextSaveRemoves) {
  TempFolder folder;
  const std::string path = folder / "private.KRV";
  WriteText(path, "old\n");
  ::chmod(path.c_str(), 0600);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::umask(0);
    rlimit small{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &small);
    (void)WriteFileAtomically(path, std::string(100000, 'x'));
    ::_exit(0);  // not reached: SIGXFSZ ends the process inside the write
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;

  std::vector<std::string> names = FileNamesIn(folder.path());
  ASSERT_EQ(names.size(), 2u) << "the killed save left no temporary file";
  const std::string stale = names[0] == "private.KRV" ? names[1] : names[0];
  EXPECT_EQ(ModeOf(folder / stale) & 0777, 0600u) << stale;
  EXPECT_LE(stale.size(), 40u) << stale;
  EXPECT_EQ(ReadText(path), "old\n");

  ASSERT_TRUE(WriteFileAtomically(path, kNew).ok);
  EXPECT_EQ(FileNamesIn(folder.path()), std::vector<std::string>{"private.KRV"});
  EXPECT_EQ(HoldsNew(path), "");
}

// A run's files are replaced together: when one cannot be written, none is.
TEST(OutputFiles, ReplacesNothingUntilEveryOutputIsComplete) {
  TempFolder folder;
  const std::string csv = folder / "grid.csv";
  const std::string json = folder / "figures.json";
  WriteText(csv, "old grid\n");
  WriteText(json, "old figures\n");
  {
    OutputFiles outputs;
    ASSERT_TRUE(outputs.Add(csv, "new grid\n").ok);
    EXPECT_EQ(ReadText(csv), "old grid\n");
    const Status refused = outputs.Add(folder / "no-folder/x.png", "png");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message.FullText(),
              "Unable to write to " + folder / "no-folder/x.png" + ": No such file or directory");
    // Given up without Commit: the temporary file goes, the old file stays.
  }
  EXPECT_EQ(ReadText(csv), "old grid\n");
  EXPECT_EQ(FileNamesIn(folder.path()), (std::vector<std::string>{"figures.json", "grid.csv"}));

  OutputFiles outputs;
  ASSERT_TRUE(outputs.Add(csv, "new grid\n").ok);
  ASSERT_TRUE(outputs.Add(json, "new figures\n").ok);
  ASSERT_TRUE(outputs.Commit().ok);
  EXPECT_EQ(ReadText(csv), "new grid\n");
  EXPECT_EQ(ReadText(json), "new figures\n");
  EXPECT_EQ(FileNamesIn(folder.path()), (std::vector<std::string>{"figures.json", "grid.csv"}));
}

TEST(OutputFiles, RefusesAProtectedFileByAnyName) {
  TempFolder folder;
  const std::string project = folder / "p.KRV";
  WriteText(project, "[Project]\n");
  fs::create_hard_link(project, folder / "same.KRV");
  fs::create_symlink("p.KRV", folder / "link.KRV");
  for (const std::string& name : {project, folder / "same.KRV", folder / "link.KRV"}) {
    OutputFiles outputs;
    outputs.Protect(project, "the project file");
    const Status s = outputs.Add(name, "grid");
    EXPECT_EQ(s.message.FullText(), "Unable to write to " + name + ": it is the project file");
  }
  EXPECT_EQ(ReadText(project), "[Project]\n");
}

// Two outputs of one run to one file would leave only the later: the second is refused as an
// output that cannot be written, whatever name it uses for the file.
TEST(OutputFiles, RefusesASecondOutputToTheSameFile) {
  TempFolder folder;
  WriteText(folder / "old.dat", "old\n");
  fs::create_symlink("old.dat", folder / "link.dat");
  fs::create_hard_link(folder / "old.dat", folder / "hard.dat");
  fs::create_directory(folder / "sub");
  fs::create_symlink("new.dat", folder / "dangling.dat");
  const struct {
    std::string first;
    std::string second;
  } cases[] = {
      {folder / "old.dat", folder / "old.dat"},
      {folder / "old.dat", folder / "link.dat"},
      {folder / "old.dat", folder / "hard.dat"},
      {folder / "old.dat", folder / "sub/../old.dat"},
      {folder / "new.dat", folder / "new.dat"},
      {folder / "new.dat", folder / "sub/../new.dat"},
      {folder / "new.dat", folder / "dangling.dat"},
  };
  for (const auto& c : cases) {
    OutputFiles outputs;
    ASSERT_TRUE(outputs.Add(c.first, "grid\n").ok) << c.first;
    const Status second = outputs.Add(c.second, "figures\n");
    EXPECT_FALSE(second.ok) << c.second;
    EXPECT_EQ(second.message.FullText(),
              "Unable to write to " + c.second + ": it is the same file as the output " + c.first);
  }
  EXPECT_EQ(ReadText(folder / "old.dat"), "old\n");
  EXPECT_FALSE(fs::exists(folder / "new.dat"));

  OutputFiles outputs;
  ASSERT_TRUE(outputs.Add(folder / "old.dat", "grid\n").ok);
  EXPECT_TRUE(outputs.Add(folder / "other.dat", "figures\n").ok) << "a different file is refused";
}

// A FIFO that nobody reads must not hold the run for ever: after a few seconds without a reader
// the commit is refused, and the files of the set stay as they were.
TEST(OutputFiles, GivesUpOnAFifoWithoutAReader) {
  TempFolder folder;
  const std::string fifo = folder / "out.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  WriteText(folder / "grid.csv", "old\n");
  OutputFiles outputs;
  ASSERT_TRUE(outputs.Add(folder / "grid.csv", "new\n").ok);
  ASSERT_TRUE(outputs.Add(fifo, kNew).ok);
  const Status s = outputs.Commit();
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(s.message.FullText(), "Unable to write to " + fifo + ": no reader opened it within " +
                                      std::to_string(kFifoReaderWaitSeconds) + " seconds");
  EXPECT_EQ(ReadText(folder / "grid.csv"), "old\n");
}

// Concurrent runs that write the same names commit one after the other: a commit waits while
// another holds the folder's lock. (Should the wait not be seen, the test passes on a slow
// machine rather than fails on a loaded one.)
TEST(OutputFiles, CommitWaitsForTheFolderLock) {
  TempFolder folder;
  const int held = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  OutputFiles outputs;
  ASSERT_TRUE(outputs.Add(folder / "grid.csv", "new grid\n").ok);
  ASSERT_TRUE(outputs.Add(folder / "figures.json", "new figures\n").ok);
  std::future<Status> commit = std::async(std::launch::async, [&] { return outputs.Commit(); });
  EXPECT_EQ(commit.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
      << "the commit did not wait for the lock";
  EXPECT_FALSE(fs::exists(folder / "grid.csv"));
  ::close(held);
  EXPECT_TRUE(commit.get().ok);
  EXPECT_EQ(ReadText(folder / "grid.csv"), "new grid\n");
  EXPECT_EQ(ReadText(folder / "figures.json"), "new figures\n");
}

// The causes the system gives, on a disk that is full and on one that is read-only.
TEST(OutputFiles, SaysWhyTheSystemRefused) {
  const struct {
    bool readOnly;
    const char* cause;
  } cases[] = {{false, "No space left on device"}, {true, "Read-only file system"}};
  for (const auto& c : cases) {
    const auto failure = testing::RunOnSmallDisk(
        64 * 1024, c.readOnly, [](const std::string& disk) { WriteText(disk + "/p.KRV", "old\n"); },
        [&](const std::string& disk) -> std::string {
          const std::string path = disk + "/p.KRV";
          const Status s = WriteFileAtomically(path, std::string(1 << 20, 'x'));
          if (s.ok) return "the write reported success";
          if (s.message.FullText() != "Unable to write to " + path + ": " + c.cause)
            return "message: " + s.message.FullText();
          if (ReadText(path) != "old\n") return "the old file changed";
          if (FileNamesIn(disk) != std::vector<std::string>{"p.KRV"})
            return "a temporary file was left";
          return {};
        });
    if (!failure) GTEST_SKIP() << "cannot mount a small file system here";
    EXPECT_EQ(*failure, "") << c.cause;
  }
}

}  // namespace
}  // namespace veltaro
