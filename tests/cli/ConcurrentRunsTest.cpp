// Two runs of calc at once that write the same pair of names: the pair left is one run's, never
// the grid of one with the figures of the other.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/cli/CliRun.h"

extern char** environ;

namespace veltaro {
namespace {

using testing::CopyExample;
using testing::ReadText;
using testing::RunCli;
using testing::TempFolder;

pid_t Start(std::vector<std::string> args) {
  args.insert(args.begin(), VELTARO_CLI_PATH);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) child = -1;
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

int Wait(pid_t child) {
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ConcurrentRuns, LeaveThePairOfOneRun) {
  if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  TempFolder folder;
  // Two projects whose figures differ everywhere: one maintenance factor is half the other.
  const std::string first = CopyExample(folder);
  TempFolder other;
  const std::string second =
      CopyExample(other, {{"MaintainanceFactor=0.8", "MaintainanceFactor=0.4"}});
  const std::string csv = folder / "grid.csv";
  const std::string json = folder / "figures.json";
  const auto args = [&](const std::string& project) {
    return std::vector<std::string>{"calc",  project, "--kind", "tennis",
                                    "--csv", csv,     "--json", json};
  };

  // What each run writes alone.
  ASSERT_EQ(RunCli(folder, args(first)).status, 0);
  const std::string firstCsv = ReadText(csv), firstJson = ReadText(json);
  ASSERT_EQ(RunCli(folder, args(second)).status, 0);
  const std::string secondCsv = ReadText(csv), secondJson = ReadText(json);
  ASSERT_NE(firstCsv, secondCsv);
  ASSERT_NE(firstJson, secondJson);

  constexpr int kPairs = 40;
  for (int k = 0; k < kPairs; ++k) {
    const pid_t a = Start(args(first));
    const pid_t b = Start(args(second));
    ASSERT_EQ(Wait(a), 0);
    ASSERT_EQ(Wait(b), 0);
    const std::string gotCsv = ReadText(csv);
    const std::string gotJson = ReadText(json);
    const bool firstPair = gotCsv == firstCsv && gotJson == firstJson;
    const bool secondPair = gotCsv == secondCsv && gotJson == secondJson;
    ASSERT_TRUE(firstPair || secondPair)
        << "pair " << k << ": the grid of " << (gotCsv == firstCsv ? "one" : "the other")
        << " run beside the figures of " << (gotJson == firstJson ? "one" : "the other");
  }
}

}  // namespace
}  // namespace veltaro
