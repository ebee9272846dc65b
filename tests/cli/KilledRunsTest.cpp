// Runs of veltaro-cli killed at any moment of their work: every output is the old file or the
// complete new one, never a part, and what a killed run left behind goes with the next run.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/CliRun.h"
#include "tests/support/FilePlaces.h"

extern char** environ;

namespace veltaro {
namespace {

namespace fs = std::filesystem;
using testing::CopyExample;
using testing::FileNamesIn;
using testing::ReadText;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteText;

using Clock = std::chrono::steady_clock;

// Starts veltaro-cli with `args`, its output thrown away, and kills it after `delay`; returns
// whether it was still running then.
bool KillAfter(const std::vector<std::string>& args, Clock::duration delay) {
  std::vector<std::string> all{VELTARO_CLI_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(spawned, 0);
  if (spawned != 0) return false;
  // The delay only picks the moment of the kill; what is checked holds at every moment.
  std::this_thread::sleep_for(delay);
  const bool running = ::kill(child, SIGKILL) == 0;
  int status = 0;
  ::waitpid(child, &status, 0);
  return running && WIFSIGNALED(status);
}

// The text with the time a PDF file says it was made blanked out: runs a second apart differ there.
std::string WithoutCreationDate(std::string text) {
  const std::string key = "/CreationDate (D:";
  if (const size_t at = text.find(key); at != std::string::npos)
    for (size_t k = at + key.size(); k < text.size() && text[k] != ')'; ++k) text[k] = '0';
  return text;
}

struct Output {
  std::string path;
  std::string complete;  // what a run that is not killed writes, without its creation date
};

struct KilledRun {
  const char* title;
  // The arguments for the project and the folder, and the outputs among them.
  std::function<std::vector<std::string>(const std::string& project, const TempFolder&)> args;
  std::vector<std::string> outputs;  // names in the folder
};

void PrintTo(const KilledRun& r, std::ostream* os) {
  *os << r.title;
}

const KilledRun kRuns[] = {
    {"calc with three outputs",
     [](const std::string& p, const TempFolder& f) {
       return std::vector<std::string>{
           "calc",         p,        "--kind",           "tennis", "--csv",
           f / "grid.csv", "--json", f / "figures.json", "--png",  f / "plan.png",
           "--diagram",    "isolux"};
     },
     {"grid.csv", "figures.json", "plan.png"}},
    {"report",
     [](const std::string& p, const TempFolder& f) {
       return std::vector<std::string>{"report",         p,         "--pdf",
                                       f / "report.pdf", "--pages", "tennis,custom"};
     },
     {"report.pdf"}},
};

class KilledRuns : public ::testing::TestWithParam<KilledRun> {
 protected:
  void SetUp() override {
    if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  }
};

TEST_P(KilledRuns, LeaveEveryOutputWholeOrAsItWas) {
  const KilledRun& run = GetParam();
  TempFolder folder;
  const std::string project = CopyExample(folder);
  const std::vector<std::string> args = run.args(project, folder);

  // What a run that is not killed writes, and how long it takes.
  const Clock::time_point start = Clock::now();
  ASSERT_EQ(RunCli(folder, args).status, 0);
  const Clock::duration whole = Clock::now() - start;
  std::vector<Output> outputs;
  for (const std::string& name : run.outputs) {
    outputs.push_back({folder / name, WithoutCreationDate(ReadText(folder / name))});
    ASSERT_FALSE(outputs.back().complete.empty()) << name;
  }
  const std::vector<std::string> names = FileNamesIn(folder.path());

  constexpr int kKills = 40;
  int killed = 0;
  for (int k = 0; k < kKills; ++k) {
    const std::string old = "an older file, run " + std::to_string(k) + "\n";
    for (const Output& out : outputs) WriteText(out.path, old);
    // Moments from the start to a little beyond the run's usual end.
    killed += KillAfter(args, whole * k / (kKills - 8)) ? 1 : 0;
    for (const Output& out : outputs) {
      const std::string text = WithoutCreationDate(ReadText(out.path));
      ASSERT_TRUE(text == old || text == out.complete)
          << out.path << " is neither the old file nor the new one after kill " << k << " ("
          << text.size() << " bytes)";
    }
  }
  EXPECT_GT(killed, 0) << "no run was killed before its end";

  // Temporaries of killed runs go with the next run.
  ASSERT_EQ(RunCli(folder, args).status, 0);
  EXPECT_EQ(FileNamesIn(folder.path()), names);
  for (const Output& out : outputs)
    EXPECT_EQ(WithoutCreationDate(ReadText(out.path)), out.complete) << out.path;
}

INSTANTIATE_TEST_SUITE_P(Runs, KilledRuns, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<KilledRun>& info) {
                           std::string name = info.param.title;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace veltaro
