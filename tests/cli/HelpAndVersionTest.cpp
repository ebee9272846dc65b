// What veltaro-cli answers when asked for its version or for a command's help: on standard output,
// with status 0, and without doing the command.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/CliRun.h"

namespace veltaro {
namespace {

using testing::CliRun;
using testing::ExampleProject;
using testing::RunCli;
using testing::TempFolder;

struct HelpCase {
  const char* title;
  std::vector<std::string> args;
  int status;
  std::string starts;                 // the beginning of standard output
  std::vector<std::string> mentions;  // parts of standard output
  std::string error;                  // a part of standard error; none expected when empty
};

void PrintTo(const HelpCase& c, std::ostream* os) {
  *os << c.title;
}

class HelpAndVersion : public ::testing::TestWithParam<HelpCase> {
 protected:
  void SetUp() override {
    if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  }
};

TEST_P(HelpAndVersion, Answers) {
  const HelpCase& c = GetParam();
  TempFolder folder;
  const CliRun run = RunCli(folder, c.args);
  EXPECT_EQ(run.status, c.status) << run.err;
  EXPECT_EQ(run.out.substr(0, c.starts.size()), c.starts) << run.out;
  for (const std::string& part : c.mentions)
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
  if (c.error.empty())
    EXPECT_EQ(run.err, "");
  else
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
}

const std::vector<std::string> kCalcParts = {"--kind KIND", "--court K",    "--png FILE",
                                             "--size WxH",  "Exit status:", "7  an output file"};

INSTANTIATE_TEST_SUITE_P(
    Cli, HelpAndVersion,
    ::testing::Values(
        HelpCase{"version", {"--version"}, 0, "veltaro-cli " VELTARO_VERSION "\n", {}, ""},
        HelpCase{"calc", {"calc", "--help"}, 0, "Usage: veltaro-cli calc FILE", kCalcParts, ""},
        // Asked for among a full command line, help wins and nothing is calculated.
        HelpCase{"calc with a whole command line",
                 {"calc", ExampleProject(), "--kind", "tennis", "-h"},
                 0,
                 "Usage: veltaro-cli calc FILE",
                 kCalcParts,
                 ""},
        HelpCase{"help calc", {"help", "calc"}, 0, "Usage: veltaro-cli calc FILE", kCalcParts, ""},
        HelpCase{
            "ies", {"ies", "--help"}, 0, "Usage: veltaro-cli ies FILE [--json]", {"--json"}, ""},
        HelpCase{"convert",
                 {"convert", "a.ldt", "b.ies", "--help"},
                 0,
                 "Usage: veltaro-cli convert IN OUT",
                 {".ies for an LM-63-2002", ".ldt for a EULUMDAT"},
                 ""},
        HelpCase{"project",
                 {"project", "-h", ExampleProject()},
                 0,
                 "Usage: veltaro-cli project FILE [--save OUT]",
                 {"--save OUT"},
                 ""},
        HelpCase{"overall",
                 {"--help"},
                 0,
                 "Usage: veltaro-cli COMMAND",
                 {"help [COMMAND]", "--version", "Options of calc:", "--kind KIND",
                  "Exit status of calc:"},
                 ""},
        // After "--" it is a file name like any other.
        HelpCase{"help after --", {"calc", "--", "--help"}, 2, "", {}, "--kind is missing"},
        HelpCase{"unknown command", {"frobnicate", "--help"}, 2, "", {}, "unknown command"}),
    [](const ::testing::TestParamInfo<HelpCase>& info) {
      std::string name;
      for (const char* p = info.param.title; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

}  // namespace
}  // namespace veltaro
