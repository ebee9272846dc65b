// Where `veltaro-cli calc` and `veltaro-cli project --save` write, what they refuse, and the words
// they find for files that are not what they should be.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/CliRun.h"
#include "tests/cli/MiniJson.h"
#include "tests/support/FilePlaces.h"
#include "tests/support/SmallDisk.h"

namespace veltaro {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;
using testing::CopyExample;
using testing::JsonReader;
using testing::ModeOf;
using testing::ReadFifo;
using testing::ReadText;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteText;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

struct Outcome {
  const TempFolder& folder;
  std::string project;  // the copy of the example project
  CliRun result;
  std::string fifoText;  // what arrived through "fifo", when the case made one
};

struct OutputCase {
  const char* title;
  // The arguments, given the folder and the project; a "fifo" in the folder gets a reader.
  std::function<std::vector<std::string>(const TempFolder&, const std::string& project)> args;
  int status;
  const char* err;  // a part of standard error ("%s" for the folder)
  // What must hold afterwards: an empty text, or what is wrong.
  std::function<std::string(const Outcome&)> check;
};

void PrintTo(const OutputCase& c, std::ostream* os) {
  *os << c.title;
}

std::string Made(const std::string& path, const std::string& what) {
  WriteText(path, what);
  return path;
}

std::string Fifo(const TempFolder& f) {
  EXPECT_EQ(::mkfifo((f / "fifo").c_str(), 0600), 0);
  return f / "fifo";
}

// A device node of the folder's own where that is allowed (root), else a link to the system's:
// should a write ever replace it, only the test's copy is lost.
std::string Device(const TempFolder& f, const std::string& name, unsigned minor) {
  const std::string path = f / name;
  if (::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, minor)) != 0)
    fs::create_symlink("/dev/" + name, path);
  return path;
}

bool IsDevice(const std::string& path) {
  return S_ISCHR(ModeOf(path)) || S_ISLNK(ModeOf(path));
}

std::string Unchanged(const std::string& path, const std::string& was) {
  return ReadText(path) == was ? "" : path + " changed";
}

const std::string kOld = "an older file\n";

std::vector<std::string> Calc(const std::string& project, std::vector<std::string> outputs) {
  std::vector<std::string> args{"calc", project, "--kind", "custom"};
  args.insert(args.end(), outputs.begin(), outputs.end());
  return args;
}

const OutputCase kCases[] = {
    {"calc into a FIFO",
     [](const TempFolder& f, const std::string& p) {
       return Calc(p, {"--csv", Fifo(f)});
     },
     0, "",
     [](const Outcome& r) -> std::string {
       if (!S_ISFIFO(ModeOf(r.folder / "fifo"))) return "the FIFO was replaced";
       return r.fifoText.rfind(",", 0) == 0 ? "" : "the FIFO got '" + r.fifoText + "'";
     }},
    {"calc into a device",
     [](const TempFolder& f, const std::string& p) {
       return Calc(p, {"--json", Device(f, "null", 3)});
     },
     0, "",
     [](const Outcome& r) -> std::string {
       return IsDevice(r.folder / "null") ? "" : "the device was replaced";
     }},
    {"calc to standard output",
     [](const TempFolder&, const std::string& p) {
       return Calc(p, {"--json", "-"});
     },
     0, "Max: ",
     [](const Outcome& r) -> std::string {
       return JsonReader::Parse(r.result.out) ? "" : "standard output is no JSON: " + r.result.out;
     }},
    {"calc to standard output by its name",
     [](const TempFolder&, const std::string& p) {
       return Calc(p, {"--json", "/dev/stdout"});
     },
     0, "Max: ",
     [](const Outcome& r) -> std::string {
       return JsonReader::Parse(r.result.out) ? "" : "standard output is no JSON: " + r.result.out;
     }},
    {"calc onto a read-only file",
     [](const TempFolder& f, const std::string& p) {
       Made(f / "grid.csv", kOld);
       ::chmod((f / "grid.csv").c_str(), 0444);
       return Calc(p, {"--csv", f / "grid.csv"});
     },
     7, "Unable to write to %s/grid.csv: it is read-only",
     [](const Outcome& r) { return Unchanged(r.folder / "grid.csv", kOld); }},
    {"calc onto its own project",
     [](const TempFolder&, const std::string& p) {
       return Calc(p, {"--csv", p});
     },
     7, "Unable to write to %s/Project.KRV: it is the project file",
     [](const Outcome& r) { return Unchanged(r.project, ReadText(testing::ExampleProject())); }},
    {"calc onto one of its IES files",
     [](const TempFolder& f, const std::string& p) {
       return Calc(p, {"--png", f / "VX-F3.IES", "--diagram", "isolux"});
     },
     7, "Unable to write to %s/VX-F3.IES: it is the IES file of slot 6 (Sports - Tennis, type 1)",
     [](const Outcome& r) {
       return Unchanged(r.folder / "VX-F3.IES", ReadText(testing::ExamplesFolder() / "VX-F3.IES"));
     }},
    {"calc onto a socket",
     [](const TempFolder& f, const std::string& p) {
       const std::string path = f / "sock";
       EXPECT_TRUE(testing::MakeSocket(path));
       return Calc(p, {"--csv", path});
     },
     7, "Unable to write to %s/sock: it is not a regular file",
     [](const Outcome& r) -> std::string {
       return S_ISSOCK(ModeOf(r.folder / "sock")) ? "" : "the socket was replaced";
     }},
    {"calc whose second output fails keeps the first",
     [](const TempFolder& f, const std::string& p) {
       return Calc(p, {"--csv", Made(f / "grid.csv", kOld), "--json", f / "gone/figures.json"});
     },
     7, "Unable to write to %s/gone/figures.json: No such file or directory",
     [](const Outcome& r) { return Unchanged(r.folder / "grid.csv", kOld); }},
    {"calc to a name of 244 bytes",
     [](const TempFolder& f, const std::string& p) {
       return Calc(p, {"--csv", f / std::string(240, 'g') + ".csv"});
     },
     0, "",
     [](const Outcome& r) -> std::string {
       return fs::file_size(r.folder / std::string(240, 'g') + ".csv") > 0 ? "" : "empty";
     }},
    {"calc through a dangling link",
     [](const TempFolder& f, const std::string& p) {
       fs::create_symlink("made.csv", f / "link.csv");
       return Calc(p, {"--csv", f / "link.csv"});
     },
     0, "",
     [](const Outcome& r) -> std::string {
       if (!S_ISLNK(ModeOf(r.folder / "link.csv"))) return "the link was replaced";
       return fs::exists(r.folder / "made.csv") ? "" : "the link's target was not made";
     }},
    {"report onto its own project",
     [](const TempFolder&, const std::string& p) {
       return std::vector<std::string>{"report", p, "--pdf", p, "--pages", "custom"};
     },
     7, "Unable to write to %s/Project.KRV: it is the project file",
     [](const Outcome& r) { return Unchanged(r.project, ReadText(testing::ExampleProject())); }},
    {"report to standard output",
     [](const TempFolder&, const std::string& p) {
       return std::vector<std::string>{"report", p, "--pdf", "-", "--pages", "custom"};
     },
     0, "Page 1: ",
     [](const Outcome& r) -> std::string {
       return r.result.out.rfind("%PDF-", 0) == 0 ? "" : "standard output is no PDF";
     }},
    {"project saved into a FIFO",
     [](const TempFolder& f, const std::string& p) {
       return std::vector<std::string>{"project", p, "--save", Fifo(f)};
     },
     0, "",
     [](const Outcome& r) -> std::string {
       return Has(r.fifoText, "[Project]\nName=Veltaro Example\n") ? "" : "the FIFO got no project";
     }},
    {"project saved into an endless device",
     [](const TempFolder& f, const std::string& p) {
       return std::vector<std::string>{"project", p, "--save", Device(f, "zero", 5)};
     },
     0, "",
     [](const Outcome& r) -> std::string {
       return IsDevice(r.folder / "zero") ? "" : "the device was replaced";
     }},
    {"project saved to standard output",
     [](const TempFolder&, const std::string& p) {
       return std::vector<std::string>{"project", p, "--save", "-"};
     },
     0, "Project: Veltaro Example\n",
     [](const Outcome& r) -> std::string {
       return r.result.out.rfind("[General]", 0) == 0 ? "" : "standard output: " + r.result.out;
     }},
    {"project saved onto one of its IES files",
     [](const TempFolder& f, const std::string& p) {
       return std::vector<std::string>{"project", p, "--save", f / "VX-L2.IES"};
     },
     7, "veltaro-cli project: Unable to write to %s/VX-L2.IES: it is the IES file of slot ",
     [](const Outcome& r) {
       return Unchanged(r.folder / "VX-L2.IES", ReadText(testing::ExamplesFolder() / "VX-L2.IES"));
     }},
    {"project names the file and slot of a bad IES file",
     [](const TempFolder& f, const std::string& p) {
       Made(f / "VX-F3.IES", "no photometry here\n");
       return std::vector<std::string>{"project", p};
     },
     0,
     "veltaro-cli project: Bad IES File: %s/VX-F3.IES for Sports - Tennis (slot 6): it has no "
     "TILT= line\n",
     nullptr},
    {"calc whose IES file is a directory",
     [](const TempFolder& f, const std::string& p) {
       fs::remove(f / "VX-F3.IES");
       fs::create_directory(f / "VX-F3.IES");
       return std::vector<std::string>{"calc", p, "--kind", "tennis"};
     },
     4,
     "File VX-F3.IES for Sports - Tennis not found: C:\\Veltaro\\Examples\\VX-F3.IES does not "
     "exist and %s/VX-F3.IES is a directory.",
     nullptr},
    {"calc whose IES file is gone from the project's own folder",
     [](const TempFolder& f, const std::string& p) {
       std::string text = ReadText(p);
       const std::string stored = "C:\\Veltaro\\Examples\\VX-F3.IES";
       for (size_t at; (at = text.find(stored)) != std::string::npos;)
         text.replace(at, stored.size(), f / "VX-F3.IES");
       WriteText(p, text);
       fs::remove(f / "VX-F3.IES");
       return std::vector<std::string>{"calc", p, "--kind", "tennis"};
     },
     4, "File VX-F3.IES for Sports - Tennis not found: %s/VX-F3.IES does not exist.\n", nullptr},
    {"calc of a project that is a directory",
     [](const TempFolder& f, const std::string&) {
       fs::create_directory(f / "Dir.KRV");
       return std::vector<std::string>{"calc", f / "Dir.KRV", "--kind", "custom"};
     },
     3, "Unable to read %s/Dir.KRV: it is a directory", nullptr},
    {"an IES file over the size limit",
     [](const TempFolder& f, const std::string&) {
       Made(f / "BIG.IES", "");
       fs::resize_file(f / "BIG.IES", (size_t{256} << 20) + 1);  // sparse: takes no disk
       return std::vector<std::string>{"ies", f / "BIG.IES"};
     },
     4, "veltaro-cli ies: Unable to open IES file %s/BIG.IES: it is too large (more than 256 MiB)",
     nullptr},
    {"calc with two outputs to one file",
     [](const TempFolder& f, const std::string& p) {
       return Calc(p, {"--csv", f / "out.dat", "--json", f / "out.dat"});
     },
     7, "Unable to write to %s/out.dat: it is the same file as the output %s/out.dat",
     [](const Outcome& r) -> std::string {
       return fs::exists(r.folder / "out.dat") ? "out.dat was written" : "";
     }},
    {"calc with an output and a link to it",
     [](const TempFolder& f, const std::string& p) {
       Made(f / "grid.csv", kOld);
       fs::create_symlink("grid.csv", f / "link.csv");
       return Calc(p, {"--csv", f / "grid.csv", "--json", f / "link.csv"});
     },
     7, "Unable to write to %s/link.csv: it is the same file as the output %s/grid.csv",
     [](const Outcome& r) { return Unchanged(r.folder / "grid.csv", kOld); }},
    {"calc into a FIFO that nobody reads",
     [](const TempFolder& f, const std::string& p) {
       EXPECT_EQ(::mkfifo((f / "unread").c_str(), 0600), 0);
       return Calc(p, {"--csv", Made(f / "grid.csv", kOld), "--json", f / "unread"});
     },
     7, "Unable to write to %s/unread: no reader opened it within 5 seconds",
     [](const Outcome& r) { return Unchanged(r.folder / "grid.csv", kOld); }},
    {"calc whose commit fails prints no statistics",
     [](const TempFolder& f, const std::string& p) {
       return Calc(p, {"--csv", Device(f, "full", 7)});
     },
     7, "Unable to write to %s/full: No space left on device",
     [](const Outcome& r) -> std::string {
       return Has(r.result.out, "Max: ") ? "the statistics were printed: " + r.result.out : "";
     }},
};

class OutputPlaces : public ::testing::TestWithParam<OutputCase> {
 protected:
  void SetUp() override {
    if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  }
};

std::string WithFolder(std::string text, const std::string& folder) {
  for (size_t at; (at = text.find("%s")) != std::string::npos;) text.replace(at, 2, folder);
  return text;
}

TEST_P(OutputPlaces, WritesOnlyWhereItShould) {
  const OutputCase& c = GetParam();
  TempFolder folder;
  Outcome run{folder, CopyExample(folder), {}, {}};
  const std::vector<std::string> args = c.args(folder, run.project);
  std::optional<std::future<std::string>> fifo;
  if (S_ISFIFO(ModeOf(folder / "fifo"))) fifo = ReadFifo(folder / "fifo");
  run.result = RunCli(folder, args);
  if (fifo) run.fifoText = fifo->get();
  EXPECT_EQ(run.result.status, c.status) << run.result.err;
  EXPECT_TRUE(Has(run.result.err, WithFolder(c.err, folder.path().string()))) << run.result.err;
  if (c.check) {
    EXPECT_EQ(c.check(run), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Table, OutputPlaces, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OutputCase>& info) {
                           std::string name = info.param.title;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// A full disk: the old grid stays, the message gives the system's cause.
TEST(CalcOnAFullDisk, KeepsTheOldFileAndSaysWhy) {
  if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  TempFolder folder;
  const std::string project = CopyExample(folder);
  const auto failure = testing::RunOnSmallDisk(
      16 * 1024, false, [](const std::string& disk) { WriteText(disk + "/grid.csv", kOld); },
      [&](const std::string& disk) -> std::string {
        const std::string csv = disk + "/grid.csv";
        const CliRun run = RunCli(folder, {"calc", project, "--kind", "custom", "--csv", csv});
        if (run.status != 7) return "status " + std::to_string(run.status) + ": " + run.err;
        if (!Has(run.err, "Unable to write to " + csv + ": No space left on device"))
          return "message: " + run.err;
        return Unchanged(csv, kOld);
      });
  if (!failure) GTEST_SKIP() << "cannot mount a small file system here";
  EXPECT_EQ(*failure, "");
}

// Strictly valid UTF-8, checked apart from the program's own reading of it.
bool ValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    unsigned long code = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      code = (code << 6) | (d & 0x3F);
    }
    const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += n;
  }
  return true;
}

TEST(CalcJson, IsValidUtf8WhateverTheProjectHolds) {
  if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
  const struct {
    const char* title;
    std::string name;
    std::string read;  // as the JSON reader gives it back
  } cases[] = {
      {"a surrogate", "a\xED\xA0\x80z", "a\uFFFDz"},
      {"an overlong slash", "a\xC0\xAFz", "a\uFFFDz"},
      {"an overlong three-byte form", "a\xE0\x80\x80z", "a\uFFFDz"},
      {"beyond U+10FFFF", "a\xF4\x90\x80\x80z", "a\uFFFDz"},
      {"Latin-1", "caf\xE9", "caf\u00E9"},
      {"UTF-8", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x92\xA1", "caf\u00E9 \u20AC \U0001F4A1"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const std::string project = CopyExample(folder, {{"Name=Veltaro Example", "Name=" + c.name}});
    const CliRun run = RunCli(folder, {"calc", project, "--kind", "custom", "--json", "-"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(ValidUtf8(run.out)) << c.title;
    const std::optional<testing::JsonValue> json = JsonReader::Parse(run.out);
    ASSERT_TRUE(json.has_value()) << c.title;
    EXPECT_EQ((*json)["Project"].text, c.read) << c.title;
  }
}

}  // namespace
}  // namespace veltaro
