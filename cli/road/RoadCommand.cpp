// veltaro-cli road PROJECT: the road lighting of a project's roadway (luminance for every
// observer, TI, REI, the illuminances and the class check), printed as a table; the figures as
// JSON and the luminance grids as CSV, written only on success.

#include "cli/road/RoadCommand.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "cli/core/ArgumentScanner.h"
#include "cli/core/CommandMessage.h"
#include "cli/core/CommandOutputs.h"
#include "cli/core/CommandProject.h"
#include "cli/core/ExitStatus.h"
#include "cli/core/FixedText.h"
#include "cli/core/TerminalProgress.h"
#include "cli/road/ClassCheckTable.h"
#include "cli/road/RoadJson.h"
#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/core/DecimalText.h"
#include "engine/road/RoadFromProject.h"
#include "engine/road/RoadLuminanceCsv.h"

namespace veltaro::cli {

namespace {

constexpr std::string_view kHelp =
    "Usage: veltaro-cli road FILE [OPTIONS]\n"
    "\n"
    "Evaluates the roadway of a project file as road lighting: the luminance each lane's\n"
    "observer sees on the field between two luminaires (average, Uo, Ul), the threshold\n"
    "increment TI, the edge illuminance ratio REI and the illuminances, and checks them\n"
    "against a lighting class of the requirement table. The options replace what the\n"
    "project's road description says, for this run only.\n"
    "\n"
    "Options:\n"
    "  --class C        check class C of the table (M1-M6, C0-C5, P1-P6, HS1-HS3), or none\n"
    "  --surface S      the road surface: R1 to R4, C1, C2, or a table file of a measured\n"
    "                   surface (29 rows of tan epsilon by 20 columns of beta, r x 10^4)\n"
    "  --q0 Q           the surface's average luminance coefficient Q0 (a standard table is\n"
    "                   scaled to it; a table file needs it)\n"
    "  --lanes N        split the carriageway into N equal lanes\n"
    "  --age A          the observer's age in years (default 23)\n"
    "  --rotation DEG   turn the luminaires' C planes by DEG degrees about their axes\n"
    "  --threads N      calculate on N threads (default: all cores)\n"
    "  --json FILE      write the figures per lane and of the carriageway and the class\n"
    "                   rows as JSON\n"
    "  --csv FILE       write the luminance grid of each observer as comma-separated values\n"
    "                   (observer lane, x m, y m, L cd/m2)\n"
    "Files are written only when the evaluation succeeds and every one of them can be;\n"
    "a FILE of - is standard output (the table then goes to standard error).\n"
    "\n"
    "Exit status: as calc (0 done, 1 refused, 2 bad command line, 3 project, 4 IES file,\n"
    "5 no luminaires, 6 no light, 7 an output file), and 8 when the class is checked and\n"
    "not met.\n";

constexpr std::string_view kCommand = "road";

void Fail(const std::string& text) {
  PrintCommandMessage(kCommand, text);
}

struct RoadOptions {
  std::optional<std::string> lightingClass, surface, json, csv;
  std::optional<double> q0, age, rotation;
  std::optional<int> lanes;
  int threads = 0;
};

Result<RoadOptions> Parse(const std::vector<std::string>& args, std::string& project) {
  RoadOptions o;
  ArgumentScanner scanner(args, {},
                          {"--class", "--surface", "--q0", "--lanes", "--age", "--rotation",
                           "--threads", "--json", "--csv"});
  const auto bad = [](std::string text) { return Status::Fail(Message::Error(std::move(text))); };
  const Status scanned = ScanArguments(scanner, [&](const Argument& a) {
    const std::string& option = a.name;
    const std::string& value = a.value;
    const auto number = [&](std::optional<double>& out) {
      out = ParseDecimalText(value);
      return out.has_value();
    };
    if (option == "--class") {
      o.lightingClass = value == "none" ? std::string() : value;
    } else if (option == "--surface") {
      if (value.empty()) return bad("--surface needs a surface class or a table file");
      o.surface = value;
    } else if (option == "--q0") {
      if (!number(o.q0)) return bad("--q0 needs a number");
    } else if (option == "--age") {
      if (!number(o.age)) return bad("--age needs a number of years");
    } else if (option == "--rotation") {
      if (!number(o.rotation)) return bad("--rotation needs a number of degrees");
    } else if (option == "--lanes") {
      o.lanes = WholeNumber(value, 0, 1000);
      if (!o.lanes) return bad("--lanes needs a whole number");
    } else if (option == "--threads") {
      Result<int> n = ThreadCount(value);
      if (!n) return Status::Fail(n.message());
      o.threads = n.value();
    } else {
      Result<std::string> file = FileNameValue(a);
      if (!file) return Status::Fail(file.message());
      (option == "--json" ? o.json : o.csv) = std::move(file.value());
    }
    return Status::Ok();
  });
  if (!scanned) return scanned.message;
  Result<std::string> named = scanner.Project();
  if (!named) return named.message();
  project = named.value();
  return o;
}

void PrintTable(std::FILE* out, const ProjectModel& model, const RoadEvaluation& e) {
  const RoadField& f = e.field;
  std::fprintf(out, "Project: %s\n", model.Name.c_str());
  std::fprintf(out, "Road: %d lane%s of %s m, surface %s (Q0 %s), observer age %s years\n", f.lanes,
               f.lanes == 1 ? "" : "s", Fixed(f.laneWidth, 2).c_str(), e.surfaceName.c_str(),
               Fixed(e.q0, 3).c_str(), Fixed(model.Road.ObserverAge, 0).c_str());
  std::fprintf(out,
               "Field: %s m from x = %s m, %d points along x %zu across; observers at x = %s m\n",
               Fixed(f.length, 2).c_str(), Fixed(f.start, 2).c_str(), f.along, f.ys.size(),
               Fixed(f.observerX, 2).c_str());
  std::fprintf(out, "%-6s %14s %6s %6s %8s\n", "Lane", "Lavg (cd/m2)", "Uo", "Ul", "TI (%)");
  for (const LaneResult& l : e.lanes)
    std::fprintf(out, "%-6d %14s %6s %6s %8s\n", l.lane, Fixed(l.luminance.average, 3).c_str(),
                 Fixed(l.luminance.uo, 2).c_str(), Fixed(l.luminance.ul, 2).c_str(),
                 Fixed(l.thresholdIncrement, 1).c_str());
  const RoadFigures& c = e.figures;
  std::fprintf(out, "%-6s %14s %6s %6s %8s   REI %s\n", "Road",
               Fixed(c.averageLuminance, 3).c_str(), Fixed(c.luminanceUniformity, 2).c_str(),
               Fixed(c.longitudinalUniformity, 2).c_str(), Fixed(c.thresholdIncrement, 1).c_str(),
               Fixed(c.edgeRatio, 2).c_str());
  std::fprintf(out, "Illuminance: average %s lx, minimum %s lx, Uo %s\n",
               Fixed(c.averageIlluminance, 2).c_str(), Fixed(c.minimumIlluminance, 2).c_str(),
               Fixed(c.illuminanceUniformity, 2).c_str());
  std::fprintf(out, "At 1.5 m: minimum vertical %s lx, minimum semi-cylindrical %s lx\n",
               Fixed(c.minimumVertical, 2).c_str(), Fixed(c.minimumSemiCylindrical, 2).c_str());
  if (e.classCheck) {
    std::fprintf(out, "Class %s (%s):\n", e.classCheck->className.c_str(),
                 e.classCheck->source.c_str());
    PrintClassCheck(out, *e.classCheck);
  }
  std::fflush(out);
}

}  // namespace

std::string_view RoadHelp() {
  return kHelp;
}

int RunRoadCommand(const std::vector<std::string>& args) {
  std::string project;
  Result<RoadOptions> parsed = Parse(args, project);
  if (!parsed) return RefuseCommandLine(kCommand, parsed.message().FullText(), "road --help");
  const RoadOptions& o = parsed.value();

  auto model = std::make_unique<ProjectModel>();
  PhotometryTrouble trouble;
  if (!OpenCommandProject(kCommand, project, *model, trouble)) return kExitProject;
  RoadDescription& road = model->Road;
  if (o.lightingClass) road.LightingClass = *o.lightingClass;
  if (o.surface) {
    road.Surface = *o.surface;
    if (!o.q0) road.Q0 = 0.0f;
  }
  if (o.q0) road.Q0 = static_cast<float>(*o.q0);
  if (o.lanes) road.Lanes = *o.lanes;
  if (o.age) road.ObserverAge = static_cast<float>(*o.age);
  if (o.rotation) road.C0Rotation = static_cast<float>(*o.rotation);

  const std::string label = "Roadway";
  // The roadway's own checks, as its calculation makes them.
  if (const Result<CalculationRequest> request =
          BuildCalculationRequest(*model, CalcKind::Roadway, {}, &trouble);
      !request) {
    Fail(label + ": " + request.message().FullText());
    return StatusOfRefusal(request.message());
  }
  Result<RoadEvaluationInput> input = RoadEvaluationFromProject(*model);
  if (!input) {
    Fail(label + ": " + input.message().FullText());
    return StatusOfRefusal(input.message());
  }
  TerminalProgress progress(stderr);
  Result<RoadEvaluation> outcome = EvaluateRoad(input.value(), progress, o.threads);
  progress.Clear();
  if (!outcome) {
    Fail(label + ": " + outcome.message().FullText());
    return StatusOfRefusal(outcome.message());
  }
  const RoadEvaluation& e = outcome.value();
  for (const std::string& w : e.warnings) Fail(w);

  CommandOutputs outputs(kCommand);
  outputs.ProtectProject(project, *model);
  if (o.json && !outputs.Add(*o.json, RoadJson(e, model->Name))) return kExitWrite;
  if (o.csv && !outputs.Add(*o.csv, RoadLuminanceCsv(e))) return kExitWrite;
  if (!outputs.Commit()) return kExitWrite;
  // After the commit, as calc prints its figures; an export on standard output keeps it clean.
  PrintTable(outputs.ReportStream(), *model, e);
  return e.classCheck && !e.classCheck->Passed() ? kExitClassNotMet : kExitOk;
}

}  // namespace veltaro::cli
