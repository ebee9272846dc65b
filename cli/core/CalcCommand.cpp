// veltaro-cli calc PROJECT --kind KIND: one calculation of a saved project, as the application
// runs it, with its statistics on standard output and its exports written only on success.

#include <array>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/core/ArgumentScanner.h"
#include "cli/core/CalcKindNames.h"
#include "cli/core/CalcOptions.h"
#include "cli/core/CommandMessage.h"
#include "cli/core/CommandOutputs.h"
#include "cli/core/CommandProject.h"
#include "cli/core/Commands.h"
#include "cli/core/ExitStatus.h"
#include "cli/core/ResultJson.h"
#include "cli/core/TerminalProgress.h"
#include "cli/diagrams/PngExport.h"
#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/calculation/RunCalculationRequest.h"
#include "engine/core/GridCsv.h"
#include "engine/core/RequirementCheckText.h"
#include "engine/core/RequirementTables.h"
#include "engine/core/SurfaceFigures.h"
#include "engine/glare/RoomGlareOfResult.h"
#include "engine/glare/RoomGlareText.h"
#include "engine/persistence/OpenProjectUnattended.h"
#include "engine/persistence/ProjectFile.h"

namespace veltaro::cli {

namespace {

constexpr const char* kPrefix = "veltaro-cli calc: ";
void Fail(const std::string& text) {
  std::fprintf(stderr, "%s%s\n", kPrefix, text.c_str());
}

std::string Num(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

void PrintStatistics(std::FILE* out, const ProjectModel& model, const CalculationResult& r) {
  const GridStatistics& s = r.Statistics;
  std::fprintf(out, "Project: %s\n", model.Name.c_str());
  std::fprintf(out, "Calculation: %s\n", r.CalcCaption.c_str());
  std::fprintf(out, "Area: %s x %s m from (%s, %s); %d x %d points\n", Num(r.GridWidth).c_str(),
               Num(r.GridHeight).c_str(), Num(r.GridOriginX).c_str(), Num(r.GridOriginY).c_str(),
               r.xCalcs, r.yCalcs);
  if (!IsPlainHorizontal(r.Quantity))
    std::fprintf(out, "Quantity: %s\n", QuantityTitle(r.Quantity, r.PlaneHeight).c_str());
  std::fprintf(out, "Max: %s lx\n", Num(s.Max).c_str());
  std::fprintf(out, "Min: %s lx\n", Num(s.Min).c_str());
  std::fprintf(out, "Average: %s lx\n", Num(s.Average).c_str());
  if (s.RatiosDefined()) {
    const double min = s.Min;
    std::fprintf(out, "Max / Min: %s\n", Num(static_cast<float>(s.Max / min)).c_str());
    std::fprintf(out, "Ave / Min: %s\n", Num(static_cast<float>(s.Average / min)).c_str());
  } else {
    std::fprintf(out, "Max / Min: Undefinable\nAve / Min: Undefinable\n");
  }
  if (r.Surfaces) {
    std::fprintf(out, "Ceiling: %s lx\n", Num(static_cast<float>(r.Surfaces->Ceiling)).c_str());
    std::fprintf(out, "Floor: %s lx\n", Num(static_cast<float>(r.Surfaces->Floor)).c_str());
    std::fprintf(out, "Walls: %s lx\n", Num(static_cast<float>(r.Surfaces->Walls)).c_str());
  }
  if (!IsPlainHorizontal(r.Quantity))
    std::fprintf(out, "Uo = Min / Average: %s\n", Num(s.MinOverAverage()).c_str());
  if (r.WallsIlluminance && !r.Surfaces)
    std::fprintf(out, "Walls (average): %s lx\n",
                 Num(static_cast<float>(*r.WallsIlluminance)).c_str());
  if (r.CeilingIlluminance && !r.Surfaces)
    std::fprintf(out, "Ceiling (average): %s lx\n",
                 Num(static_cast<float>(*r.CeilingIlluminance)).c_str());
  if (const std::optional<std::array<double, 4>> walls = SurfaceFiguresOf(r).Wall)
    for (size_t w = 0; w < kWallNames.size(); ++w)
      std::fprintf(out, "%s: %s lx\n", std::string(kWallNames[w]).c_str(),
                   Num(static_cast<float>((*walls)[w])).c_str());
  if (const auto& m = r.Modelling)
    std::fprintf(out, "Modelling Ez / Eh: average %s, min %s, max %s\n", Num(m->Average).c_str(),
                 Num(m->Min).c_str(), Num(m->Max).c_str());
  if (const std::string glare = RoomGlareLine(RoomGlareOf(model, r)); !glare.empty())
    std::fprintf(out, "%s\n", glare.c_str());
  if (!r.Requirements.empty()) {
    // The rows of one calculation share their origin.
    std::fprintf(out, "Requirements (%s):\n", r.Requirements.front().Source.c_str());
    for (const RequirementCheck& row : r.Requirements)
      std::fprintf(out, "  %s\n", RequirementLine(row).c_str());
  }
  std::fflush(out);
}

struct Export {
  std::string path;
  std::string contents;
};

}  // namespace

int RunCalcCommand(const std::vector<std::string>& args) {
  Result<CalcOptions> parsed = ParseCalcOptions(args);
  if (!parsed) return RefuseCommandLine("calc", parsed.message().FullText(), "help");
  const CalcOptions& options = parsed.value();
  const CalcKind kind = options.kind;
  const std::string label(Info(kind).label);

  // About 10 MB with the photometry of 34 slots: not for the stack.
  auto model = std::make_unique<ProjectModel>();
  PhotometryTrouble trouble;
  if (!OpenCommandProject("calc", options.project, *model, trouble)) return kExitProject;
  // What the dialogs would set before the calculation; the project file does not store
  // DirectCalcsOnly.
  CalculationAnswers answers;
  answers.DirectOnly = options.directOnly;
  answers.CourtBoundaryOnly = options.cba;
  answers.Court = options.court;
  if (options.quantity || options.planeHeight) {
    CalculationQuantity quantity = options.quantity ? *options.quantity : model->QuantityOf(kind);
    if (options.planeHeight) quantity.Height = *options.planeHeight;
    answers.Quantity = quantity;
  }
  if (options.interReflections) model->InterReflections = *options.interReflections;
  if (options.requirement) {
    Result<CalculationRequirements> required = RequirementsFromSpelling(kind, *options.requirement);
    if (!required) {
      Fail("--requirement " + *options.requirement + ": " + required.message().FullText());
      return kExitUsage;
    }
    model->RequirementsOf(kind) = std::move(required.value());
  }

  const Result<CalculationRequest> request =
      BuildCalculationRequest(*model, kind, answers, &trouble);
  if (!request) {
    const Message& refusal = request.message();
    // The photometry lines name their kind already.
    if (refusal.reason == Refusal::PhotometryMissing) {
      std::string_view lines = refusal.text;
      for (size_t end; (end = lines.find('\n')) != std::string_view::npos;
           lines.remove_prefix(end + 1))
        Fail(std::string(lines.substr(0, end)));
      Fail(std::string(lines));
    } else if (refusal.reason == Refusal::CourtNotChosen) {
      Fail(CourtNotAnswered(label, options.court,
                            CourtsToChooseFrom(*model, kind, answers.CourtBoundaryOnly))
               .text);
      return kExitUsage;
    } else {
      Fail(label + ": " + refusal.FullText());
    }
    return StatusOfRefusal(refusal);
  }

  TerminalProgress progress(stderr);
  Result<CalculationResult> outcome =
      RunCalculationRequest(request.value(), progress, options.threads);
  if (!outcome) {
    progress.Clear();
    Fail(label + ": " + outcome.message().FullText());
    return StatusOfRefusal(outcome.message());
  }
  const CalculationResult& result = outcome.value();

  // Everything is made before anything is written.
  std::vector<Export> exports;
  if (options.csv) exports.push_back({*options.csv, GridCsv(result)});
  if (options.json) exports.push_back({*options.json, ResultJson(result, *model)});
  if (options.png) {
    PngRenderer renderer;
    const IsoLuxOptions isoLux{model->IsoLShade, model->IsoLGrey, model->IsoLuxLevels};
    Result<std::string> image =
        renderer.Render(result, options.diagram, options.width, options.height, isoLux, &progress);
    if (!image) {
      progress.Clear();
      Fail(*options.png + ": " + image.message().FullText());
      return kExitRefused;
    }
    exports.push_back({*options.png, std::move(image.value())});
  }
  progress.Clear();
  for (const Message& warning : result.Warnings) Fail(warning.FullText());

  // Every file is complete before the first is replaced; none may be the project or its
  // photometry.
  CommandOutputs outputs("calc");
  outputs.ProtectProject(options.project, *model);
  for (Export& file : exports)
    if (!outputs.Add(file.path, std::move(file.contents))) return kExitWrite;
  if (!outputs.Commit()) return kExitWrite;
  // After the commit, so that a script never reads figures whose files were not written;
  // standard output carries an export: the statistics must not mix with it.
  PrintStatistics(outputs.ReportStream(), *model, result);
  return kExitOk;
}

}  // namespace veltaro::cli
