// veltaro-cli compare PROJECT --kind K --measured FILLED.csv: measured against designed. The
// report page is drawn by the drawing module; the rest stays without Qt.

#include "cli/measurement/CompareCommand.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "cli/core/ArgumentScanner.h"
#include "cli/core/CommandMessage.h"
#include "cli/core/CommandOutputs.h"
#include "cli/core/ExitStatus.h"
#include "cli/core/FixedText.h"
#include "cli/core/JsonText.h"
#include "cli/diagrams/DrawingModule.h"
#include "cli/measurement/DesignSheet.h"
#include "cli/road/ClassCheckTable.h"
#include "cli/road/RoadJson.h"
#include "engine/measurement/ComparisonPage.h"
#include "engine/measurement/FilledSheet.h"
#include "engine/measurement/MeasurementComparison.h"

namespace veltaro::cli {

namespace {

constexpr std::string_view kHelp =
    "Usage: veltaro-cli compare FILE --kind KIND --measured FILLED.csv [--pdf OUT]\n"
    "                          [--json OUT] [OPTIONS]\n"
    "\n"
    "Compares a measurement sheet filled in on site (as sitesheet wrote it, its measured\n"
    "column in lux) with the design: per point measured / designed, the minimum, maximum,\n"
    "average and uniformity of both over the points measured, and on a roadway with a\n"
    "lighting class the class checked on the measured illuminances (the criteria a lux\n"
    "meter cannot measure keep the design's values). Lines at fault (a point not on the\n"
    "sheet, a point given twice, a value that is no number) are told and left out; the\n"
    "rest is used.\n"
    "\n"
    "Options:\n"
    "  --kind KIND       the calculation, as for sitesheet\n"
    "  --measured FILE   the filled sheet\n"
    "  --points N, --spacing S\n"
    "                    as given to sitesheet, so that the points are the same\n"
    "  --pdf FILE        the report page: the statistics, the class check and the iso-lux\n"
    "                    diagram of the measured field interpolated between the points\n"
    "  --json FILE       every point (Id, X, Y, Designed, Measured, Ratio), Designed and\n"
    "                    Measured statistics (Points, Minimum, Maximum, Average,\n"
    "                    Uniformity), the Class rows, the Note and the Messages\n"
    "  --court K, --threads N\n"
    "                    as for calc\n"
    "\n"
    "Exit status: as calc, 3 also for a measured sheet that cannot be read, and 8 when\n"
    "the class is checked and not met.\n";

constexpr std::string_view kCommand = "compare";

void Fail(const std::string& text) {
  PrintCommandMessage(kCommand, text);
}

struct CompareOptions {
  DesignOptions design;
  std::string measured;
  std::optional<std::string> pdf, json;
};

Result<CompareOptions> Parse(const std::vector<std::string>& args) {
  CompareOptions o;
  ArgumentScanner scanner(
      args, {},
      {"--kind", "--measured", "--points", "--spacing", "--pdf", "--json", "--court", "--threads"});
  const Status scanned = ScanArguments(scanner, [&](const Argument& a) {
    if (std::optional<Status> taken = TakeDesignOption(a, o.design)) return *taken;
    Result<std::string> file = FileNameValue(a);
    if (!file) return Status::Fail(file.message());
    if (a.name == "--measured") {
      o.measured = std::move(file.value());
    } else {
      (a.name == "--pdf" ? o.pdf : o.json) = std::move(file.value());
    }
    return Status::Ok();
  });
  if (!scanned) return scanned.message;
  const auto bad = [](std::string text) { return Message::Error(std::move(text)); };
  if (!o.design.kind) return bad("compare needs --kind KIND");
  if (o.measured.empty()) return bad("compare needs --measured FILE");
  if (o.design.choice.points && o.design.choice.spacing)
    return bad("give --points or --spacing, not both");
  Result<std::string> named = scanner.Project();
  if (!named) return named.message();
  o.design.project = named.value();
  return o;
}

std::string StatisticsJson(const FieldStatistics& s) {
  return JsonObject()
      .Whole("Points", s.points)
      .Number("Minimum", s.minimum)
      .Number("Maximum", s.maximum)
      .Number("Average", s.average)
      .Number("Uniformity", s.uniformity)
      .Close();
}

std::string ComparisonJson(const ProjectModel& model, const SiteSheet& design,
                           const MeasurementComparison& c, const MeasuredSheet& sheet) {
  JsonArray points;
  for (const PointComparison& p : c.points)
    points.Add(JsonObject()
                   .Whole("Id", p.point.id)
                   .Number("X", p.point.x)
                   .Number("Y", p.point.y)
                   .Number("Designed", p.point.designed)
                   .Raw("Measured", p.measured ? JsonNumber(*p.measured) : "null")
                   .Raw("Ratio", p.ratio ? JsonNumber(*p.ratio) : "null")
                   .Close());
  JsonObject root;
  root.Text("Project", model.Name)
      .Text("Calculation", design.caption)
      .Raw("Points", points.Close())
      .Raw("Designed", StatisticsJson(c.designed))
      .Raw("Measured", StatisticsJson(c.measured));
  if (c.verdict)
    root.Raw("Class", JsonObject()
                          .Text("Name", c.verdict->className)
                          .Bool("Pass", c.verdict->Passed())
                          .Raw("Rows", ClassRowsJson(*c.verdict, &c.measuredCriteria))
                          .Close());
  root.Text("Note", c.note);
  JsonArray messages;
  for (const std::string& m : sheet.messages) messages.Add(JsonString(m));
  root.Raw("Messages", messages.Close());
  return root.Close() + "\n";
}

}  // namespace

std::string_view CompareHelp() {
  return kHelp;
}

int RunCompareCommand(const std::vector<std::string>& args) {
  Result<CompareOptions> parsed = Parse(args);
  if (!parsed) return RefuseCommandLine(kCommand, parsed.message().FullText(), "compare --help");
  const CompareOptions& o = parsed.value();
  auto model = std::make_unique<ProjectModel>();
  SiteSheet design;
  if (std::optional<int> failed = MakeDesignSheet(std::string(kCommand), o.design, *model, design))
    return *failed;

  Result<MeasuredSheet> sheet = ReadMeasuredSheetFile(o.measured, design);
  if (!sheet) {
    Fail(sheet.message().FullText());
    return kExitProject;
  }
  for (const std::string& m : sheet->messages) Fail(m);
  Result<MeasurementComparison> compared = CompareWithDesign(design, sheet.value());
  if (!compared) {
    Fail(compared.message().FullText());
    return kExitRefused;
  }
  const MeasurementComparison& c = compared.value();

  CommandOutputs outputs(kCommand);
  outputs.ProtectProject(o.design.project, *model);
  outputs.Protect(o.measured, "the measurement sheet");
  if (o.pdf) {
    PdfRequest request;
    request.title = "Project: " + model->Name;
    request.pageTitles = {ComparisonPageTitle(design)};
    Status drawn = Status::Ok();
    request.draw = [&](Canvas& page, size_t) { drawn = DrawComparisonPage(page, design, c); };
    std::optional<std::string> pdf = PdfThroughModule(kCommand, request);
    if (!pdf) return kExitRefused;
    if (!drawn) {
      Fail(drawn.message.FullText());
      return kExitRefused;
    }
    if (!outputs.Add(*o.pdf, std::move(*pdf))) return kExitWrite;
  }
  if (o.json && !outputs.Add(*o.json, ComparisonJson(*model, design, c, sheet.value())))
    return kExitWrite;
  if (!outputs.Commit()) return kExitWrite;
  std::FILE* out = outputs.ReportStream();
  std::fprintf(out, "Project: %s\nCalculation: %s\n", model->Name.c_str(), design.caption.c_str());
  std::fprintf(out, "%-10s %12s %12s\n", "", "Designed", "Measured");
  std::fprintf(out, "%-10s %12d %12d\n", "Points", c.designed.points, c.measured.points);
  const auto row = [&](const char* name, double a, double b, int decimals, const char* unit) {
    std::fprintf(out, "%-10s %12s %12s\n", name, (Fixed(a, decimals) + unit).c_str(),
                 (Fixed(b, decimals) + unit).c_str());
  };
  row("Average", c.designed.average, c.measured.average, 1, " lx");
  row("Minimum", c.designed.minimum, c.measured.minimum, 1, " lx");
  row("Maximum", c.designed.maximum, c.measured.maximum, 1, " lx");
  row("Min / Ave", c.designed.uniformity, c.measured.uniformity, 2, "");
  std::fprintf(out, "%s\n", c.note.c_str());
  if (c.verdict) PrintClassCheck(out, *c.verdict, &c.measuredCriteria);
  std::fflush(out);
  return c.verdict && !c.verdict->Passed() ? kExitClassNotMet : kExitOk;
}

}  // namespace veltaro::cli
