// Messages that say what is wrong where the plain failure would send the user looking elsewhere:
// a loop of links, the key of a value that is no number, a file in the wrong encoding, light too
// faint to hold.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/CliRun.h"

namespace veltaro {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;
using testing::CopyExample;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteText;

const std::string kFaint =
    "IESNA:LM-63-2002\n[TEST] faint\nTILT=NONE\n1 1000 1 3 1 1 2 0 0 0\n1 1 10\n0 45 90\n0\n"
    "0.4 0.4 0.4\n";

// `text` (ASCII) in a 16- or 32-bit encoding, with or without its byte-order mark.
std::string Wide(const std::string& text, size_t width, bool littleEndian, bool mark) {
  std::string out;
  const auto unit = [&](unsigned code) {
    for (size_t k = 0; k < width; ++k) {
      const size_t shift = 8 * (littleEndian ? k : width - 1 - k);
      out += static_cast<char>((code >> shift) & 0xFF);
    }
  };
  if (mark) unit(0xFEFF);
  for (const char c : text) unit(static_cast<unsigned char>(c));
  return out;
}

struct CauseCase {
  const char* title;
  // Prepares the folder with its copy of the example project and returns the arguments.
  std::function<std::vector<std::string>(const TempFolder&, const std::string& project)> args;
  int status;
  const char* err;  // the whole of standard error; "%s" is the folder
};

void PrintTo(const CauseCase& c, std::ostream* os) {
  *os << c.title;
}

std::vector<std::string> IesOf(const TempFolder& f, const std::string& text) {
  WriteText(f / "wide.ies", text);
  return {"ies", f / "wide.ies"};
}

const CauseCase kCases[] = {
    {"an IES file that is a loop of links",
     [](const TempFolder& f, const std::string& p) {
       fs::remove(f / "VX-F3.IES");
       fs::create_symlink("VX-F3.IES", f / "VX-F3.IES");
       return std::vector<std::string>{"calc", p, "--kind", "tennis"};
     },
     4,
     "veltaro-cli calc: File VX-F3.IES for Sports - Tennis not found: "
     "C:\\Veltaro\\Examples\\VX-F3.IES does not exist and %s/VX-F3.IES is a loop of symbolic "
     "links.\n"},
    {"a placement's orientation that is no number",
     [](const TempFolder& f, const std::string&) {
       const std::string project =
           CopyExample(f,
                       {{"[TennisLums1]\nx=1\ny=4\nType=6\nOrientation=90\n",
                         "[TennisLums1]\nx=1\ny=4\nType=6\nOrientation=nan\n"}},
                       false);
       return std::vector<std::string>{"calc", project, "--kind", "tennis"};
     },
     3,
     "veltaro-cli calc: 'nan' is not a valid floating point value: key Orientation of section "
     "[TennisLums1]\n"},
    {"a UTF-16 IES file with its mark",
     [](const TempFolder& f, const std::string&) { return IesOf(f, Wide(kFaint, 2, true, true)); },
     4,
     "veltaro-cli ies: Bad IES File: wide.ies: it is UTF-16LE text, and IES files are 8-bit text "
     "(ANSI or UTF-8)\n"},
    {"a UTF-16 IES file without a mark",
     [](const TempFolder& f, const std::string&) {
       return IesOf(f, Wide(kFaint, 2, false, false));
     },
     4,
     "veltaro-cli ies: Bad IES File: wide.ies: it is UTF-16BE text, and IES files are 8-bit text "
     "(ANSI or UTF-8)\n"},
    {"a UTF-32 IES file with its mark",
     [](const TempFolder& f, const std::string&) { return IesOf(f, Wide(kFaint, 4, true, true)); },
     4,
     "veltaro-cli ies: Bad IES File: wide.ies: it is UTF-32LE text, and IES files are 8-bit text "
     "(ANSI or UTF-8)\n"},
    {"a UTF-32 IES file without a mark",
     [](const TempFolder& f, const std::string&) {
       return IesOf(f, Wide(kFaint, 4, false, false));
     },
     4,
     "veltaro-cli ies: Bad IES File: wide.ies: it is UTF-32BE text, and IES files are 8-bit text "
     "(ANSI or UTF-8)\n"},
    {"intensities that round to 0 cd",
     [](const TempFolder& f, const std::string& p) {
       WriteText(f / "VX-F3.IES", kFaint);
       return std::vector<std::string>{"calc", p, "--kind", "tennis"};
     },
     6,
     "veltaro-cli calc: Sports - Tennis: No light on target area: the photometry gives none: "
     "%s/VX-F3.IES (slot 6): every intensity rounds to 0 cd (the largest is 0.4 cd), so it gives "
     "no light\n"},
};

class MessageCauses : public ::testing::TestWithParam<CauseCase> {
 protected:
  void SetUp() override {
    if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  }
};

std::string WithFolder(std::string text, const std::string& folder) {
  for (size_t at; (at = text.find("%s")) != std::string::npos;) text.replace(at, 2, folder);
  return text;
}

TEST_P(MessageCauses, NameTheCause) {
  const CauseCase& c = GetParam();
  TempFolder folder;
  const std::string project = CopyExample(folder);
  const CliRun run = RunCli(folder, c.args(folder, project));
  EXPECT_EQ(run.status, c.status) << run.err;
  EXPECT_EQ(run.err, WithFolder(c.err, folder.path().string()));
}

INSTANTIATE_TEST_SUITE_P(Table, MessageCauses, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CauseCase>& info) {
                           std::string name = info.param.title;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace veltaro
