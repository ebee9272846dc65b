// veltaro-cli quick PROJECT (--lux L | --count N): the quick layout dialog without its window.
// The count, the array and the estimate as the dialog shows them; --save writes the project with
// the layout as the dialog's OK leaves it.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/core/CommandMessage.h"
#include "cli/core/Commands.h"
#include "cli/core/ExitStatus.h"
#include "cli/core/JsonText.h"
#include "cli/indoor/QuickCommand.h"
#include "engine/core/CalcKind.h"
#include "engine/core/DecimalText.h"
#include "engine/core/TextRoutines.h"
#include "engine/indoor/QuickLayout.h"
#include "engine/persistence/OpenProjectUnattended.h"
#include "engine/persistence/OutputFiles.h"
#include "engine/persistence/ProjectFile.h"
#include "engine/photometry/PhotometricFile.h"
#include "engine/photometry/UserLumens.h"

namespace veltaro::cli {

namespace {

constexpr int kQuickSlot = 5;

void Fail(const std::string& text) {
  PrintCommandMessage("quick", text);
}

int UsageError(const std::string& text) {
  Fail(text);
  std::fprintf(stderr, "Try 'veltaro-cli quick --help' for the options.\n");
  return kExitUsage;
}

std::optional<double> Number(const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, value);
  if (r.ec != std::errc() || r.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

struct QuickOptions {
  std::string project;
  std::optional<double> lux;
  std::optional<int> count;
  std::optional<std::string> file;
  std::optional<std::string> save;
  std::optional<std::string> json;
};

// The options, or the exit status of a bad command line after its message.
std::optional<QuickOptions> Parse(const std::vector<std::string>& args, int& status) {
  QuickOptions o;
  status = kExitUsage;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--lux" || a == "--count" || a == "--file" || a == "--save" || a == "--json") {
      if (!hasValue) {
        UsageError(a + " needs a value");
        return std::nullopt;
      }
      const std::string& v = args[++i];
      if (a == "--lux") {
        const auto lux = Number(v);
        if (!lux || !(*lux > 0.0)) {
          UsageError("--lux needs a lux level above 0, not '" + v + "'");
          return std::nullopt;
        }
        o.lux = lux;
      } else if (a == "--count") {
        int n = 0;
        const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
        if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 1 ||
            n > PlacementList::kCapacity) {
          UsageError("--count needs a number of luminaires from 1 to 100, not '" + v + "'");
          return std::nullopt;
        }
        o.count = n;
      } else if (a == "--file") {
        o.file = v;
      } else if (a == "--save") {
        o.save = v;
      } else {
        o.json = v;
      }
    } else if (!a.empty() && a[0] == '-') {
      UsageError("unexpected argument '" + a + "'");
      return std::nullopt;
    } else if (!o.project.empty()) {
      UsageError("one project file only, not also '" + a + "'");
      return std::nullopt;
    } else {
      o.project = a;
    }
  }
  if (o.project.empty()) {
    UsageError("no project file");
    return std::nullopt;
  }
  if (o.lux.has_value() == o.count.has_value()) {
    UsageError("give either --lux or --count");
    return std::nullopt;
  }
  if (o.save && o.json && *o.save == kStandardOutputName && *o.json == kStandardOutputName) {
    UsageError("--save and --json cannot both write to standard output");
    return std::nullopt;
  }
  status = kExitOk;
  return o;
}

std::string Absolute(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(path, ec);
  return ec ? path : p.lexically_normal().string();
}

std::string QuickJson(const QuickLayoutState& s) {
  return JsonObject()
             .Whole("Count", s.Count)
             .Whole("Rows", s.QuickRows)
             .Whole("Columns", s.QuickColumns)
             .Number("EstimatedLux", s.EstimatedLux)
             .Close() +
         "\n";
}

constexpr std::string_view kQuickHelp =
    "Usage: veltaro-cli quick FILE (--lux L | --count N) [--file IES] [--save OUT] [--json OUT]\n"
    "\n"
    "The quick layout of a project's room, as its dialog works it out: the estimate of one\n"
    "luminaire by the zonal cavity method, the smallest count whose estimate reaches the\n"
    "required level (or the estimate of a given count), and the array of rows and columns\n"
    "that holds at least that many with spacings that follow the room's proportions.\n"
    "\n"
    "Options:\n"
    "  --lux L      the required average illuminance, lux\n"
    "  --count N    the number of luminaires, 1 to 100, instead\n"
    "  --file IES   the luminaire, with its own lumens (default: the project's quick layout\n"
    "               luminaire)\n"
    "  --save OUT   write the project with the layout, as the dialog's OK leaves it; - is\n"
    "               standard output (what is shown then goes to standard error)\n"
    "  --json OUT   write Count, Rows, Columns and EstimatedLux as JSON\n"
    "\n"
    "Exit status: 0 done, 1 the file cannot be used for a quick layout (the message says\n"
    "why), 2 bad command line, 3 the project is missing or cannot be read, 4 the IES file\n"
    "is missing or cannot be read, 6 the luminaire gives no light on the work plane, 7 an\n"
    "output file cannot be written.\n";

}  // namespace

std::string_view QuickCommandHelp() {
  return kQuickHelp;
}

int RunQuickCommand(const std::vector<std::string>& args) {
  int status = kExitOk;
  const std::optional<QuickOptions> parsed = Parse(args, status);
  if (!parsed) return status;
  const QuickOptions& options = *parsed;
  const std::string label(Info(CalcKind::IndoorQuick).label);

  auto model = std::make_unique<ProjectModel>();
  PhotometryTrouble trouble;
  if (const Status opened = OpenProjectUnattended(*model, options.project, trouble); !opened) {
    Fail(opened.message.FullText());
    return kExitProject;
  }
  SlotPhotometry& slot = model->Slots[kQuickSlot];
  if (options.file) {
    // As the dialog's Select: the file's own lumens.
    const std::string path = Absolute(*options.file);
    if (const Status read = ReadPhotometricFile(slot, path); !read) {
      slot.FileName.clear();
      Fail(read.message.text.empty() ? "Bad IES File" : read.message.FullText());
      return kExitIesFile;
    }
    SetUserLumens(slot, slot.LumensPerLamp);
  } else if (!slot.HasFile()) {
    for (const LocateFileRequest& request : trouble.missing) {
      if (request.slot != kQuickSlot) continue;
      Fail(WhyNoPhotometry(kQuickSlot, request.storedPath, trouble, label));
      return kExitIesFile;
    }
    Fail(label + ": Please load an IES File. (or give one with --file)");
    return kExitIesFile;
  }
  model->Counts[kQuickSlot] = 1;
  // The project file does not store it; the dialog starts with it off.
  model->DirectCalcsOnly = false;

  const Result<double> unit = QuickEstimate(*model, kQuickSlot);
  if (!unit) {
    Fail(label + ": " + unit.message().FullText());
    return kExitRefused;
  }
  if (!(unit.value() > 0.0)) {
    Fail(label + ": the luminaire gives no light on the work plane");
    return kExitNoLight;
  }

  QuickLayoutState state;
  state.QuickUnitLux = unit.value();
  const QuickDirection direction =
      options.lux ? QuickDirection::LuxGiven : QuickDirection::CountGiven;
  if (options.lux)
    state.QuickLux = *options.lux;
  else
    state.Count = *options.count;
  state = QuickArrange(state, direction, model->RoomWidth, model->RoomLength);

  // Everything is made before anything is written. The project may be saved over itself, as
  // the program's Save does; the figures may not replace it.
  OutputFiles outputs;
  ProtectPhotometryFiles(*model, outputs);
  if (options.save) {
    // As the dialog's OK: the lux level of the field (the requirement, or the estimate shown),
    // the list at the centres of the cells at the ceiling.
    model->LuxLevel = static_cast<float>(
        options.lux ? *options.lux : std::stod(FormatTwoFigures(state.EstimatedLux)));
    model->List(CalcKind::IndoorQuick) =
        QuickLayoutPlacements(state, model->RoomWidth, model->RoomLength, model->CeilingHeight);
    Status added = Status::Ok();
    if (*options.save == kStandardOutputName) {
      ProfileFile file;
      WriteProject(*model, file);
      added = outputs.AddStandardOutput(file.Text());
    } else {
      model->ProjectFileName = Absolute(*options.save);
      // An older file keeps the lines that are not written again, as with Save.
      Result<ProfileFile> file = ProfileFile::LoadToRewrite(model->ProjectFileName);
      if (file) {
        WriteProject(*model, file.value());
        added = outputs.Add(model->ProjectFileName, file->Text());
      } else {
        added = Status::Fail(file.message());
      }
    }
    if (!added) {
      Fail(added.message.FullText());
      return kExitWrite;
    }
  }
  outputs.Protect(options.project, "the project file");
  if (options.json) {
    const Status added = *options.json == kStandardOutputName
                             ? outputs.AddStandardOutput(QuickJson(state))
                             : outputs.Add(*options.json, QuickJson(state));
    if (!added) {
      Fail(added.message.FullText());
      return kExitWrite;
    }
  }
  std::FILE* out = outputs.WritesStandardOutput() ? stderr : stdout;
  std::fprintf(out, "Project: %s\n", model->Name.c_str());
  std::fprintf(out, "Luminaire: %s, %s lm\n",
               std::filesystem::path(slot.FileName).filename().string().c_str(),
               FormatPlainNumber(slot.UserLumens).c_str());
  std::fprintf(out, "Estimate per luminaire: %s lx\n", FormatThreeFigures(unit.value()).c_str());
  if (state.Count > state.AskedCount)
    std::fprintf(out, "Count: %d (%d asked; the array holds %d)\n", state.Count, state.AskedCount,
                 state.Count);
  else
    std::fprintf(out, "Count: %d\n", state.Count);
  std::fprintf(out, "Rows: %d\nColumns: %d\n", state.QuickRows, state.QuickColumns);
  std::fprintf(out, "Estimated: %s lx\n", FormatTwoFigures(state.EstimatedLux).c_str());
  std::fflush(out);

  if (const Status written = outputs.Commit(); !written) {
    Fail(written.message.FullText());
    return kExitWrite;
  }
  return kExitOk;
}

}  // namespace veltaro::cli
