// veltaro-cli calc PROJECT --kind KIND: one calculation of a saved project, as the application
// runs it, with its statistics on standard output and its exports written only on success.

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/core/CalcKindNames.h"
#include "cli/core/CalcOptions.h"
#include "cli/core/Commands.h"
#include "cli/core/ExitStatus.h"
#include "cli/core/ResultJson.h"
#include "cli/core/TerminalProgress.h"
#include "cli/diagrams/PngExport.h"
#include "cli/persistence/BatchProjectRead.h"
#include "engine/core/GridCsv.h"
#include "engine/indoor/IndoorCalculation.h"
#include "engine/outdoor/OutdoorCalculation.h"
#include "engine/outdoor/OutdoorCalculationArea.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/persistence/AtomicFileWrite.h"

namespace veltaro::cli {

namespace {

constexpr const char* kPrefix = "veltaro-cli calc: ";
constexpr std::string_view kNoLuminairesInRoom = "No Luminaires in Room!";

void Fail(const std::string& text) {
  std::fprintf(stderr, "%s%s\n", kPrefix, text.c_str());
}

std::string Num(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// The exit status of a calculation the engine refused.
int StatusOfRefusal(const Message& message) {
  if (message.text == kNoLuminairesInRoom || message.text == kNoLuminairesOutdoor)
    return kExitNoLuminaires;
  if (message.text == kNoLightOnTargetArea) return kExitNoLight;
  return kExitRefused;
}

bool IsIndoor(CalcKind kind) {
  return kind == CalcKind::IndoorPointByPoint || kind == CalcKind::IndoorQuick;
}

// The "Which Court?" items the calculation would ask about, empty when it asks nothing.
std::vector<std::string> CourtQuestion(const ProjectModel& model, CalcKind kind) {
  std::vector<std::string> asked;
  if (!SportsTypeOfKind(kind) || !model.SportsCalcCBA || model.List(kind).Count < 1) return asked;
  OutdoorCalculationArea(model, kind, [&asked](const std::vector<std::string>& items) {
    asked = items;
    return 0;
  });
  return asked;
}

// The dimensions dialog of the custom area (relabelled for the wall, whose height stands in the
// length field) does not close with a side that is not greater than zero.
std::optional<std::string> AreaRefusal(const ProjectModel& model, CalcKind kind) {
  float length = 0.0f, width = 0.0f;
  if (kind == CalcKind::CustomArea) {
    length = model.Custom.Length;
    width = model.Custom.Width;
  } else if (kind == CalcKind::BuildingExterior) {
    length = model.Building.Height;
    width = model.Building.Width;
  } else {
    return std::nullopt;
  }
  if (!(length > 0.0f)) return "Please make length greater than zero";
  if (!(width > 0.0f)) return "Please make width greater than zero";
  return std::nullopt;
}

void PrintStatistics(const ProjectModel& model, const CalculationResult& r) {
  const GridStatistics& s = r.Statistics;
  std::printf("Project: %s\n", model.Name.c_str());
  std::printf("Calculation: %s\n", r.CalcCaption.c_str());
  std::printf("Area: %s x %s m from (%s, %s); %d x %d points\n", Num(r.GridWidth).c_str(),
              Num(r.GridHeight).c_str(), Num(r.GridOriginX).c_str(), Num(r.GridOriginY).c_str(),
              r.xCalcs, r.yCalcs);
  std::printf("Max: %s lx\n", Num(s.Max).c_str());
  std::printf("Min: %s lx\n", Num(s.Min).c_str());
  std::printf("Average: %s lx\n", Num(s.Average).c_str());
  if (s.RatiosDefined()) {
    const double min = s.Min;
    std::printf("Max / Min: %s\n", Num(static_cast<float>(s.Max / min)).c_str());
    std::printf("Ave / Min: %s\n", Num(static_cast<float>(s.Average / min)).c_str());
  } else {
    std::printf("Max / Min: Undefinable\nAve / Min: Undefinable\n");
  }
  std::fflush(stdout);
}

struct Export {
  std::string path;
  std::string contents;
};

}  // namespace

int RunCalcCommand(const std::vector<std::string>& args) {
  Result<CalcOptions> parsed = ParseCalcOptions(args);
  if (!parsed) {
    Fail(parsed.message().text);
    std::fprintf(stderr, "Try 'veltaro-cli help' for the options.\n");
    return kExitUsage;
  }
  const CalcOptions& options = parsed.value();
  const CalcKind kind = options.kind;
  const std::string label(Info(kind).label);

  // About 10 MB with the photometry of 34 slots: not for the stack.
  auto model = std::make_unique<ProjectModel>();
  IesFileTrouble trouble;
  if (const Status opened = OpenProjectForBatch(*model, options.project, trouble); !opened) {
    Fail(opened.message.text);
    return kExitProject;
  }
  // What the dialogs would set before the calculation; the project file does not store
  // DirectCalcsOnly.
  model->DirectCalcsOnly = options.directOnly;
  if (options.cba) model->SportsCalcCBA = *options.cba;

  if (const std::optional<std::string> refusal = AreaRefusal(*model, kind)) {
    Fail(label + ": " + *refusal);
    return kExitRefused;
  }

  if (const std::vector<std::string> problems = IesFileProblems(*model, kind, trouble);
      !problems.empty()) {
    for (const std::string& problem : problems) Fail(problem);
    return kExitIesFile;
  }

  // The roadway dialog generates its placements from the roadway settings on every run.
  if (kind == CalcKind::Roadway) {
    Result<PlacementList> generated = GenerateRoadwayPlacements(model->RoadWay);
    if (!generated) {
      Fail(label + ": " + generated.message().text);
      return kExitRefused;
    }
    model->List(CalcKind::Roadway) = generated.value();
  }

  if (const std::vector<std::string> items = CourtQuestion(*model, kind); !items.empty()) {
    if (!options.court || *options.court >= static_cast<int>(items.size())) {
      std::string text = options.court ? "--court " + std::to_string(*options.court) +
                                             " is not one of the answers to \"Which Court?\" for " +
                                             label + ":"
                                       : label +
                                             " is calculated to the court boundary area only and "
                                             "asks \"Which Court?\"; answer with --court K:";
      for (size_t k = 0; k < items.size(); ++k)
        text += "\n  --court " + std::to_string(k) + "   " + items[k];
      Fail(text);
      return kExitUsage;
    }
  }

  TerminalProgress progress(stderr);
  Result<CalculationResult> outcome = Message::Error("");
  if (IsIndoor(kind)) {
    outcome = RunIndoorSequence(*model, kind == CalcKind::IndoorQuick, progress, options.threads);
  } else {
    OutdoorRequest request;
    request.Kind = kind;
    const int court = options.court.value_or(0);
    request.ChooseCourt = [court](const std::vector<std::string>&) { return court; };
    outcome = RunOutdoorSequence(*model, request, progress, options.threads);
  }
  if (!outcome) {
    progress.Clear();
    Fail(label + ": " + outcome.message().text);
    return StatusOfRefusal(outcome.message());
  }
  const CalculationResult& result = outcome.value();

  // Everything is made before anything is written.
  std::vector<Export> exports;
  if (options.csv) exports.push_back({*options.csv, GridCsv(result)});
  if (options.json) exports.push_back({*options.json, ResultJson(result, *model)});
  if (options.png) {
    PngRenderer renderer;
    const IsoLuxOptions isoLux{model->IsoLShade, model->IsoLGrey};
    Result<std::string> image =
        renderer.Render(result, options.diagram, options.width, options.height, isoLux, &progress);
    if (!image) {
      progress.Clear();
      Fail(*options.png + ": " + image.message().text);
      return kExitRefused;
    }
    exports.push_back({*options.png, std::move(image.value())});
  }
  progress.Clear();
  for (const Message& warning : result.Warnings) Fail(warning.text);

  PrintStatistics(*model, result);
  for (const Export& file : exports) {
    if (const Status written = WriteFileAtomically(file.path, file.contents); !written) {
      Fail(written.message.text);
      return kExitWrite;
    }
  }
  return kExitOk;
}

}  // namespace veltaro::cli
