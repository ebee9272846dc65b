// veltaro-cli sitesheet PROJECT --kind K: where to measure on site and what the design gives
// there. The PDF is drawn by the drawing module; everything else stays without Qt.

#include "cli/measurement/SiteSheetCommand.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "cli/core/ArgumentScanner.h"
#include "cli/core/CommandMessage.h"
#include "cli/core/CommandOutputs.h"
#include "cli/core/ExitStatus.h"
#include "cli/diagrams/DrawingModule.h"
#include "cli/measurement/DesignSheet.h"
#include "engine/measurement/SiteSheet.h"
#include "engine/measurement/SiteSheetPage.h"

namespace veltaro::cli {

namespace {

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

constexpr std::string_view kCommand = "sitesheet";

struct SheetOptions {
  DesignOptions design;
  std::optional<std::string> pdf, csv;
};

Result<SheetOptions> Parse(const std::vector<std::string>& args) {
  SheetOptions o;
  ArgumentScanner scanner(
      args, {}, {"--kind", "--points", "--spacing", "--pdf", "--csv", "--court", "--threads"});
  const Status scanned = ScanArguments(scanner, [&](const Argument& a) {
    if (std::optional<Status> taken = TakeDesignOption(a, o.design)) return *taken;
    Result<std::string> file = FileNameValue(a);
    if (!file) return Status::Fail(file.message());
    (a.name == "--pdf" ? o.pdf : o.csv) = std::move(file.value());
    return Status::Ok();
  });
  if (!scanned) return scanned.message;
  const auto bad = [](std::string text) { return Message::Error(std::move(text)); };
  if (!o.design.kind) return bad("sitesheet needs --kind KIND");
  if (o.design.choice.points && o.design.choice.spacing)
    return bad("give --points or --spacing, not both");
  if (!o.pdf && !o.csv) return bad("sitesheet needs --pdf FILE or --csv FILE");
  Result<std::string> named = scanner.Project();
  if (!named) return named.message();
  o.design.project = named.value();
  return o;
}

}  // namespace

std::string_view SiteSheetHelp() {
  return kHelp;
}

int RunSiteSheetCommand(const std::vector<std::string>& args) {
  Result<SheetOptions> parsed = Parse(args);
  if (!parsed) return RefuseCommandLine(kCommand, parsed.message().FullText(), "sitesheet --help");
  const SheetOptions& o = parsed.value();
  auto model = std::make_unique<ProjectModel>();
  SiteSheet sheet;
  if (std::optional<int> failed = MakeDesignSheet(std::string(kCommand), o.design, *model, sheet))
    return *failed;

  CommandOutputs outputs(kCommand);
  outputs.ProtectProject(o.design.project, *model);
  if (o.pdf) {
    PdfRequest request;
    request.title = "Project: " + model->Name;
    request.pageTitles = {SiteSheetPageTitle(sheet)};
    request.draw = [&sheet](Canvas& page, size_t) { DrawSiteSheetPage(page, sheet); };
    std::optional<std::string> pdf = PdfThroughModule(kCommand, request);
    if (!pdf) return kExitRefused;
    if (!outputs.Add(*o.pdf, std::move(*pdf))) return kExitWrite;
  }
  if (o.csv && !outputs.Add(*o.csv, SiteSheetCsv(sheet))) return kExitWrite;
  if (!outputs.Commit()) return kExitWrite;
  std::FILE* out = outputs.ReportStream();
  std::fprintf(out, "Project: %s\nCalculation: %s\n%s\n", model->Name.c_str(),
               sheet.caption.c_str(), sheet.rule.c_str());
  std::fflush(out);
  return kExitOk;
}

}  // namespace veltaro::cli
