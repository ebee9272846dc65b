// veltaro-cli sitesheet PROJECT --kind K: where to measure on site and what the design gives
// there. The PDF is drawn by the drawing module; everything else stays without Qt.

#include "cli/measurement/SiteSheetCommand.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "cli/core/ArgumentScanner.h"
#include "cli/core/CalcKindNames.h"
#include "cli/core/CommandMessage.h"
#include "cli/core/Commands.h"
#include "cli/core/ExitStatus.h"
#include "cli/diagrams/DrawingModule.h"
#include "cli/measurement/DesignSheet.h"
#include "engine/core/DecimalText.h"
#include "engine/measurement/SiteSheet.h"
#include "engine/measurement/SiteSheetPage.h"
#include "engine/persistence/OutputFiles.h"
#include "engine/persistence/ProjectFile.h"

namespace veltaro::cli {

namespace {

constexpr int kMaxThreads = 256;

constexpr std::string_view kHelp =
    "Usage: veltaro-cli sitesheet FILE --kind KIND [--points N | --spacing S]\n"
    "                            [--pdf OUT] [--csv OUT] [OPTIONS]\n"
    "\n"
    "Makes the measurement sheet of one calculation of a project file: numbered measuring\n"
    "points with the maintained horizontal illuminance the design gives at each. On the\n"
    "roadway they are the points of its road field (EN 13201-3: along the field between\n"
    "two luminaires, three a lane across); elsewhere the centres of the calculation area\n"
    "divided by EN 12464-1's grid rule, p = 0.2 x 5^log10(d) m with d the longer side and\n"
    "the odd number of points nearest d / p along it (the same spacing across).\n"
    "\n"
    "Options:\n"
    "  --kind KIND     the calculation, as for calc\n"
    "  --points N      N points along the longer side instead of the rule's\n"
    "  --spacing S     points S m apart instead of the rule's spacing\n"
    "  --pdf FILE      the plan with the numbered points and designed values (A4 PDF)\n"
    "  --csv FILE      the table: id, x (m), y (m), designed (lx) and an empty measured\n"
    "                  column to fill in on site (see compare)\n"
    "  --court K       the answer to \"Which Court?\", as for calc\n"
    "  --threads N     calculate on N threads (default: all cores)\n"
    "At least one of --pdf and --csv. Files are written only when both can be; a FILE of\n"
    "- is standard output.\n"
    "\n"
    "Exit status: as calc.\n";

void Fail(const std::string& text) {
  PrintCommandMessage("sitesheet", text);
}

struct SheetOptions {
  std::string project;
  std::optional<CalcKind> kind;
  MeasuringChoice choice;
  std::optional<std::string> pdf, csv;
  std::optional<int> court;
  int threads = 0;
};

Result<SheetOptions> Parse(const std::vector<std::string>& args) {
  SheetOptions o;
  ArgumentScanner scanner(
      args, {}, {"--kind", "--points", "--spacing", "--pdf", "--csv", "--court", "--threads"});
  const auto bad = [](std::string text) { return Message::Error(std::move(text)); };
  while (true) {
    Result<std::optional<Argument>> next = scanner.Next();
    if (!next) return next.message();
    if (!next.value()) break;
    const std::string& option = next.value()->name;
    const std::string& value = next.value()->value;
    if (option == "--kind") {
      o.kind = KindFromName(value);
      if (!o.kind) return bad("unknown calculation kind '" + value + "'");
    } else if (option == "--points") {
      o.choice.points = WholeNumber(value, 1, 500);
      if (!o.choice.points) return bad("--points needs a whole number from 1 to 500");
    } else if (option == "--spacing") {
      o.choice.spacing = ParseDecimalText(value);
      if (!o.choice.spacing || !(*o.choice.spacing > 0.0))
        return bad("--spacing needs a number of metres above 0");
    } else if (option == "--court") {
      o.court = WholeNumber(value, 0, 100);
      if (!o.court) return bad("--court needs a whole number");
    } else if (option == "--threads") {
      const std::optional<int> n = WholeNumber(value, 1, kMaxThreads);
      if (!n) return bad("--threads needs a number from 1 to " + std::to_string(kMaxThreads));
      o.threads = *n;
    } else if (value.empty()) {
      return bad("option " + option + " needs a file name");
    } else if (option == "--pdf") {
      o.pdf = value;
    } else {
      o.csv = value;
    }
  }
  if (!o.kind) return bad("sitesheet needs --kind KIND");
  if (o.choice.points && o.choice.spacing) return bad("give --points or --spacing, not both");
  if (!o.pdf && !o.csv) return bad("sitesheet needs --pdf FILE or --csv FILE");
  Result<std::string> named = scanner.Project();
  if (!named) return named.message();
  o.project = named.value();
  return o;
}

}  // namespace

std::string_view SiteSheetHelp() {
  return kHelp;
}

int RunSiteSheetCommand(const std::vector<std::string>& args) {
  Result<SheetOptions> parsed = Parse(args);
  if (!parsed) {
    Fail(parsed.message().FullText());
    std::fprintf(stderr, "Try 'veltaro-cli sitesheet --help' for the options.\n");
    return kExitUsage;
  }
  const SheetOptions& o = parsed.value();
  auto model = std::make_unique<ProjectModel>();
  Result<SiteSheet> sheet = SiteSheet{};
  DesignOptions design{o.project, *o.kind, o.choice, o.court, o.threads};
  if (std::optional<int> failed = MakeDesignSheet("sitesheet", design, *model, sheet.value()))
    return *failed;

  OutputFiles outputs;
  outputs.Protect(o.project, "the project file");
  ProtectPhotometryFiles(*model, outputs);
  const auto add = [&](const std::string& path, std::string contents) {
    return path == kStandardOutputName ? outputs.AddStandardOutput(std::move(contents))
                                       : outputs.Add(path, std::move(contents));
  };
  if (o.pdf) {
    std::string failure;
    const DrawingEntries* module = DrawingModule(failure);
    if (module == nullptr) {
      Fail(failure);
      return kExitRefused;
    }
    PdfRequest request;
    request.title = "Project: " + model->Name;
    request.pageTitles = {"Measurement Sheet - " + sheet->caption};
    const SiteSheet& drawn = sheet.value();
    request.draw = [&drawn](Canvas& page, size_t) { DrawSiteSheetPage(page, drawn); };
    PdfAnswer answer;
    if (!module->pdf(request, answer)) {
      Fail(answer.failure.FullText());
      return kExitRefused;
    }
    if (const Status s = add(*o.pdf, std::move(answer.pdf)); !s) {
      Fail(s.message.FullText());
      return kExitWrite;
    }
  }
  if (o.csv)
    if (const Status s = add(*o.csv, SiteSheetCsv(sheet.value())); !s) {
      Fail(s.message.FullText());
      return kExitWrite;
    }
  if (const Status written = outputs.Commit(); !written) {
    Fail(written.message.FullText());
    return kExitWrite;
  }
  std::FILE* out = outputs.WritesStandardOutput() ? stderr : stdout;
  std::fprintf(out, "Project: %s\nCalculation: %s\n%s\n", model->Name.c_str(),
               sheet->caption.c_str(), sheet->rule.c_str());
  std::fflush(out);
  return kExitOk;
}

}  // namespace veltaro::cli
