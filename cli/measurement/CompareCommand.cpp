// veltaro-cli compare PROJECT --kind K --measured FILLED.csv: measured against designed. The
// report page is drawn by the drawing module; the rest stays without Qt.

#include "cli/measurement/CompareCommand.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cli/core/ArgumentScanner.h"
#include "cli/core/CalcKindNames.h"
#include "cli/core/CommandMessage.h"
#include "cli/core/Commands.h"
#include "cli/core/ExitStatus.h"
#include "cli/core/JsonText.h"
#include "cli/diagrams/DrawingModule.h"
#include "cli/measurement/DesignSheet.h"
#include "engine/core/DecimalText.h"
#include "engine/core/FileText.h"
#include "engine/measurement/ComparisonPage.h"
#include "engine/measurement/MeasurementComparison.h"
#include "engine/persistence/OutputFiles.h"
#include "engine/persistence/ProjectFile.h"

namespace veltaro::cli {

namespace {

constexpr int kMaxThreads = 256;
constexpr size_t kMaxSheetBytes = size_t{64} << 20;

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

void Fail(const std::string& text) {
  PrintCommandMessage("compare", text);
}

struct CompareOptions {
  DesignOptions design;
  std::optional<CalcKind> kind;
  std::string measured;
  std::optional<std::string> pdf, json;
};

Result<CompareOptions> Parse(const std::vector<std::string>& args) {
  CompareOptions o;
  ArgumentScanner scanner(
      args, {},
      {"--kind", "--measured", "--points", "--spacing", "--pdf", "--json", "--court", "--threads"});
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
      o.design.choice.points = WholeNumber(value, 1, 500);
      if (!o.design.choice.points) return bad("--points needs a whole number from 1 to 500");
    } else if (option == "--spacing") {
      o.design.choice.spacing = ParseDecimalText(value);
      if (!o.design.choice.spacing || !(*o.design.choice.spacing > 0.0))
        return bad("--spacing needs a number of metres above 0");
    } else if (option == "--court") {
      o.design.court = WholeNumber(value, 0, 100);
      if (!o.design.court) return bad("--court needs a whole number");
    } else if (option == "--threads") {
      const std::optional<int> n = WholeNumber(value, 1, kMaxThreads);
      if (!n) return bad("--threads needs a number from 1 to " + std::to_string(kMaxThreads));
      o.design.threads = *n;
    } else if (value.empty()) {
      return bad("option " + option + " needs a file name");
    } else if (option == "--measured") {
      o.measured = value;
    } else if (option == "--pdf") {
      o.pdf = value;
    } else {
      o.json = value;
    }
  }
  if (!o.kind) return bad("compare needs --kind KIND");
  if (o.measured.empty()) return bad("compare needs --measured FILE");
  if (o.design.choice.points && o.design.choice.spacing)
    return bad("give --points or --spacing, not both");
  o.design.kind = *o.kind;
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
  std::string points = "[";
  for (const PointComparison& p : c.points) {
    if (points.size() > 1) points += ",";
    points += JsonObject()
                  .Whole("Id", p.point.id)
                  .Number("X", p.point.x)
                  .Number("Y", p.point.y)
                  .Number("Designed", p.point.designed)
                  .Raw("Measured", p.measured ? JsonNumber(*p.measured) : "null")
                  .Raw("Ratio", p.ratio ? JsonNumber(*p.ratio) : "null")
                  .Close();
  }
  points += "]";
  JsonObject root;
  root.Text("Project", model.Name)
      .Text("Calculation", design.caption)
      .Raw("Points", points)
      .Raw("Designed", StatisticsJson(c.designed))
      .Raw("Measured", StatisticsJson(c.measured));
  if (c.verdict) {
    std::string rows = "[";
    for (size_t i = 0; i < c.verdict->checks.size(); ++i) {
      const ClassCheck& check = c.verdict->checks[i];
      if (rows.size() > 1) rows += ",";
      rows += JsonObject()
                  .Text("Criterion", check.criterion)
                  .Number("Reached", check.reached)
                  .Number("Required", check.required)
                  .Bool("AtMost", check.atMost)
                  .Bool("Pass", check.pass)
                  .Bool("Measured", i < c.measuredCriteria.size() && c.measuredCriteria[i])
                  .Close();
    }
    rows += "]";
    root.Raw("Class", JsonObject()
                          .Text("Name", c.verdict->className)
                          .Bool("Pass", c.verdict->Passed())
                          .Raw("Rows", rows)
                          .Close());
  }
  root.Text("Note", c.note);
  std::string messages = "[";
  for (const std::string& m : sheet.messages) {
    if (messages.size() > 1) messages += ",";
    messages += JsonString(m);
  }
  root.Raw("Messages", messages + "]");
  return root.Close() + "\n";
}

std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

}  // namespace

std::string_view CompareHelp() {
  return kHelp;
}

int RunCompareCommand(const std::vector<std::string>& args) {
  Result<CompareOptions> parsed = Parse(args);
  if (!parsed) {
    Fail(parsed.message().FullText());
    std::fprintf(stderr, "Try 'veltaro-cli compare --help' for the options.\n");
    return kExitUsage;
  }
  const CompareOptions& o = parsed.value();
  auto model = std::make_unique<ProjectModel>();
  SiteSheet design;
  if (std::optional<int> failed = MakeDesignSheet("compare", o.design, *model, design))
    return *failed;

  const FileText read = ReadFileText(o.measured, kMaxSheetBytes);
  if (read.trouble != FileTrouble::None) {
    Fail("The measurement sheet cannot be read: " + o.measured + ": " +
         FileTroubleCause(read, kMaxSheetBytes));
    return kExitProject;
  }
  Result<MeasuredSheet> sheet =
      ReadMeasuredSheet(read.text, std::filesystem::path(o.measured).filename().string(), design);
  if (!sheet) {
    Fail(sheet.message().FullText());
    return kExitProject;
  }
  for (const std::string& m : sheet->messages) Fail(m);
  std::optional<RoadClassTable> classes;
  if (design.road && !design.lightingClass.empty()) {
    Result<RoadClassTable> table = ReadRoadClasses();
    if (!table) {
      Fail(table.message().FullText());
      return kExitRefused;
    }
    classes = std::move(table.value());
  }
  Result<MeasurementComparison> compared =
      CompareMeasurements(design, sheet.value(), classes ? &*classes : nullptr);
  if (!compared) {
    Fail(compared.message().FullText());
    return kExitRefused;
  }
  const MeasurementComparison& c = compared.value();

  OutputFiles outputs;
  outputs.Protect(o.design.project, "the project file");
  outputs.Protect(o.measured, "the measurement sheet");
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
    request.pageTitles = {"Measured against Designed - " + design.caption};
    Status drawn = Status::Ok();
    request.draw = [&](Canvas& page, size_t) { drawn = DrawComparisonPage(page, design, c); };
    PdfAnswer answer;
    if (!module->pdf(request, answer)) {
      Fail(answer.failure.FullText());
      return kExitRefused;
    }
    if (!drawn) {
      Fail(drawn.message.FullText());
      return kExitRefused;
    }
    if (const Status s = add(*o.pdf, std::move(answer.pdf)); !s) {
      Fail(s.message.FullText());
      return kExitWrite;
    }
  }
  if (o.json)
    if (const Status s = add(*o.json, ComparisonJson(*model, design, c, sheet.value())); !s) {
      Fail(s.message.FullText());
      return kExitWrite;
    }
  if (const Status written = outputs.Commit(); !written) {
    Fail(written.message.FullText());
    return kExitWrite;
  }
  std::FILE* out = outputs.WritesStandardOutput() ? stderr : stdout;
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
  if (c.verdict) {
    for (size_t i = 0; i < c.verdict->checks.size(); ++i) {
      const ClassCheck& check = c.verdict->checks[i];
      std::fprintf(
          out, "  %-58s %9s %s %-9s %s %s\n", check.criterion.c_str(),
          Fixed(check.reached, 3).c_str(),
          check.atMost ? "<=" : ">=", Fixed(check.required, 3).c_str(),
          check.pass ? "pass" : "FAIL",
          i < c.measuredCriteria.size() && c.measuredCriteria[i] ? "measured" : "designed");
    }
    std::fprintf(out, "Class %s: %s\n", c.verdict->className.c_str(),
                 c.verdict->Passed() ? "met" : "NOT met");
  }
  std::fflush(out);
  return c.verdict && !c.verdict->Passed() ? kExitClassNotMet : kExitOk;
}

}  // namespace veltaro::cli
