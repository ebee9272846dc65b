#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace veltaro::testing {

// The example project shipped with the sources, and the files that lie beside it.
inline std::filesystem::path ExamplesFolder() {
  return std::filesystem::path(VELTARO_TEST_DATA_DIR).parent_path().parent_path() / "examples";
}
inline std::string ExampleProject() {
  return (ExamplesFolder() / "Example.KRV").string();
}

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string Quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs the built veltaro-cli with the arguments, its output caught in files of `folder`; with
// `inFolder`, in that folder as its working directory, so that relative names are found there.
inline CliRun RunCli(const TempFolder& folder, const std::vector<std::string>& args,
                     bool inFolder = false) {
  const std::string out = folder / "cli-stdout.txt";
  const std::string err = folder / "cli-stderr.txt";
  std::string command = inFolder ? "cd " + Quoted(folder.path()) + " && " : std::string();
  command += Quoted(VELTARO_CLI_PATH);
  for (const std::string& a : args) command += " " + Quoted(a);
  command += " >" + Quoted(out) + " 2>" + Quoted(err) + " </dev/null";
  const int raw = std::system(command.c_str());
  CliRun run;
  run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadText(out);
  run.err = ReadText(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

// A copy of the example project in `folder`, each `from` of the pairs replaced by its `to`, and,
// unless told otherwise, its IES files beside it.
inline std::string CopyExample(const TempFolder& folder,
                               const std::vector<std::pair<std::string, std::string>>& edits = {},
                               bool withIesFiles = true) {
  std::string text = ReadText(ExampleProject());
  for (const auto& [from, to] : edits) {
    const size_t at = text.find(from);
    if (at == std::string::npos) {
      ADD_FAILURE() << "the example project has no '" << from << "'";
      continue;
    }
    text.replace(at, from.size(), to);
  }
  const std::string project = folder / "Project.KRV";
  WriteText(project, text);
  if (withIesFiles) {
    for (const auto& entry : std::filesystem::directory_iterator(ExamplesFolder()))
      if (entry.path().extension() == ".IES")
        std::filesystem::copy_file(entry.path(), folder.path() / entry.path().filename());
  }
  return project;
}

}  // namespace veltaro::testing
