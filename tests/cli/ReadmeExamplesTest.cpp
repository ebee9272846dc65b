// The README's examples of the command line, run as they stand: each command printed before a
// line "prints" must print exactly the block after it. With VELTARO_UPDATE_README=1 in the
// environment the blocks are written from the program's output instead, so that a change of
// the example project or of the figures updates the README in one run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/CliRun.h"
#include "tests/support/TempFolder.h"

namespace veltaro {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;
using testing::ReadText;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteText;

fs::path SourceRoot() {
  return fs::path(VELTARO_TEST_DATA_DIR).parent_path().parent_path();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

bool Indented(const std::string& line) {
  return line.starts_with("    ");
}

// An example: the command's words and the lines [first, last) of the printed block.
struct Example {
  std::vector<std::string> words;
  size_t first = 0, last = 0;
};

std::vector<std::string> Words(const std::string& command) {
  std::vector<std::string> words;
  std::string word;
  for (char c : command) {
    if (c == ' ' || c == '\\') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::vector<Example> Examples(const std::vector<std::string>& lines) {
  std::vector<Example> examples;
  for (size_t i = 0; i + 2 < lines.size(); ++i) {
    if (lines[i] != "prints" || i < 2 || !lines[i - 1].empty()) continue;
    size_t top = i - 1;
    while (top > 0 && Indented(lines[top - 1])) --top;
    std::string command;
    for (size_t k = top; k + 1 < i; ++k) command += lines[k].substr(4) + " ";
    Example e;
    e.words = Words(command);
    e.first = i + 2;
    e.last = e.first;
    while (e.last < lines.size() && Indented(lines[e.last])) ++e.last;
    examples.push_back(e);
  }
  return examples;
}

TEST(ReadmeExamples, PrintWhatTheProgramPrints) {
  if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  const fs::path readme = SourceRoot() / "README.md";
  std::vector<std::string> lines = Lines(ReadText(readme));
  const std::vector<Example> examples = Examples(lines);
  ASSERT_FALSE(examples.empty()) << "no example in " << readme;

  // The commands name the examples folder and their outputs from the source tree's root.
  TempFolder folder;
  fs::create_directory_symlink(SourceRoot() / "examples", folder / "examples");
  const bool update = std::getenv("VELTARO_UPDATE_README") != nullptr;
  bool changed = false;
  // From the last, so that a block of another length leaves the earlier ones where they are.
  for (auto e = examples.rbegin(); e != examples.rend(); ++e) {
    ASSERT_GE(e->words.size(), 2u);
    ASSERT_EQ(e->words[0], "build/cli/veltaro-cli");
    const std::vector<std::string> args(e->words.begin() + 1, e->words.end());
    const CliRun run = RunCli(folder, args, true);
    ASSERT_EQ(run.status, 0) << e->words[1] << ": " << run.err;
    std::vector<std::string> printed;
    for (const std::string& line : Lines(run.out)) printed.push_back("    " + line);
    const std::vector<std::string> shown(lines.begin() + static_cast<long>(e->first),
                                         lines.begin() + static_cast<long>(e->last));
    if (printed == shown) continue;
    if (update) {
      lines.erase(lines.begin() + static_cast<long>(e->first),
                  lines.begin() + static_cast<long>(e->last));
      lines.insert(lines.begin() + static_cast<long>(e->first), printed.begin(), printed.end());
      changed = true;
      continue;
    }
    std::string expected;
    for (const std::string& line : printed) expected += line + "\n";
    ADD_FAILURE() << "README line " << e->first + 1 << ": the program prints\n"
                  << expected << "(run with VELTARO_UPDATE_README=1 to write it there)";
  }
  if (changed) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    WriteText(readme, text);
  }
}

}  // namespace
}  // namespace veltaro
