// A missing input file gives every command the same status for the same cause, and one form of
// message: "veltaro-cli COMMAND: " and the text that names the file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/CliRun.h"
#include "tests/support/TempFolder.h"

namespace veltaro {
namespace {

using testing::CliRun;
using testing::RunCli;
using testing::TempFolder;

TEST(MissingInput, SameCauseSameStatusAndForm) {
  if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  TempFolder folder;
  const std::string ies = folder / "none.ies";
  const std::string project = folder / "none.KRV";
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"ies", ies}, 4, "veltaro-cli ies: Unable to find IES file " + ies + "\n"},
      {{"convert", ies, folder / "out.ldt"},
       4,
       "veltaro-cli convert: Unable to find IES file " + ies + "\n"},
      {{"project", project}, 3, "veltaro-cli project: File " + project + " does not exist!\n"},
      {{"calc", project, "--kind", "quick"},
       3,
       "veltaro-cli calc: File " + project + " does not exist!\n"},
      {{"quick", project, "--lux", "300"},
       3,
       "veltaro-cli quick: File " + project + " does not exist!\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(folder, c.args);
    EXPECT_EQ(run.status, c.status) << c.args[0];
    EXPECT_EQ(run.err, c.err) << c.args[0];
    EXPECT_EQ(run.out, "") << c.args[0];
  }
}

}  // namespace
}  // namespace veltaro
