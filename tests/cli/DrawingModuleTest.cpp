// Qt is loaded by veltaro-cli only for a picture or a report, from the drawing module beside the
// program; a calculation without one starts without it, and a picture without the module is
// refused.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/cli/CliRun.h"
#include "tests/support/TempFolder.h"

namespace veltaro {
namespace {

using testing::Quoted;
using testing::ReadText;
using testing::TempFolder;

// Runs `program` with `args` and the dynamic loader's list of the libraries it loads; the exit
// status and what went to standard error, where that list goes.
testing::CliRun RunWithLoaderLog(const TempFolder& folder, const std::string& program,
                                 const std::string& args) {
  const std::string err = folder / "stderr.txt";
  const std::string command = "LD_DEBUG=libs " + Quoted(program) + " " + args + " >/dev/null 2>" +
                              Quoted(err) + " </dev/null";
  const int raw = std::system(command.c_str());
  testing::CliRun run;
  run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = ReadText(err);
  return run;
}

TEST(DrawingModule, QtIsLoadedOnlyForAPicture) {
  const TempFolder folder;
  const std::string project = Quoted(testing::ExampleProject());
  const testing::CliRun plain =
      RunWithLoaderLog(folder, VELTARO_CLI_PATH, "calc " + project + " --kind custom");
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(plain.err.find("libQt6"), std::string::npos);

  const std::string png = folder / "isolux.png";
  const testing::CliRun picture = RunWithLoaderLog(
      folder, VELTARO_CLI_PATH,
      "calc " + project + " --kind custom --png " + Quoted(png) + " --diagram isolux");
  ASSERT_EQ(picture.status, 0) << picture.err;
  EXPECT_NE(picture.err.find("libQt6Gui"), std::string::npos);
  EXPECT_EQ(ReadText(png).substr(1, 3), "PNG");
}

TEST(DrawingModule, APictureWithoutTheModuleIsRefusedAndNothingWritten) {
  const TempFolder folder;
  // The program alone, as if its installation had lost the module.
  const std::string program = folder / "veltaro-cli";
  std::filesystem::copy_file(VELTARO_CLI_PATH, program);
  const std::string project = Quoted(testing::ExampleProject());
  const std::string png = folder / "isolux.png";
  const testing::CliRun run = RunWithLoaderLog(
      folder, program,
      "calc " + project + " --kind custom --png " + Quoted(png) + " --diagram isolux");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("no drawing module veltaro-drawing.so"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(png));
  EXPECT_EQ(RunWithLoaderLog(folder, program, "calc " + project + " --kind custom").status, 0);
}

}  // namespace
}  // namespace veltaro
