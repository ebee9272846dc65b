#include "cli/printing/ReportOptions.h"

#include <string_view>

#include "cli/core/ArgumentScanner.h"
#include "cli/core/CalcKindNames.h"

namespace veltaro::cli {

namespace {

Message Bad(std::string text) {
  return Message::Error(std::move(text));
}

}  // namespace

Result<ReportOptions> ParseReportOptions(const std::vector<std::string>& args) {
  ReportOptions options;
  ArgumentScanner scanner(args, {"--cba", "--no-cba", "--luminaires"},
                          {"--pdf", "--pages", "--diagrams", "--court"});
  while (true) {
    Result<std::optional<Argument>> next = scanner.Next();
    if (!next) return next.message();
    if (!next.value()) break;
    const Argument& a = *next.value();
    if (a.kind == Argument::Kind::Flag) {
      if (a.name == "--luminaires")
        options.luminaireData = true;
      else
        options.cba = a.name == "--cba";
      continue;
    }
    const std::string& option = a.name;
    const std::string& value = a.value;
    if (option == "--pdf") {
      if (value.empty()) return Bad("option --pdf needs a file name");
      options.pdf = value;
    } else if (option == "--court") {
      options.court = WholeNumber(value, 0, 1000);
      if (!options.court) return Bad("--court needs the number of an item, 0 for the first");
    } else if (option == "--pages") {
      std::vector<CalcKind> pages;
      for (const std::string& name : SplitList(value)) {
        const std::optional<CalcKind> kind = KindFromName(name);
        if (!kind) return Bad("unknown page '" + name + "'; KIND is one of " + KindNameList());
        pages.push_back(*kind);
      }
      options.pages = std::move(pages);
    } else {
      ReportOptions::Diagrams diagrams;
      for (const std::string& name : SplitList(value)) {
        if (name == "luxweb") {
          diagrams.luxWeb = true;
        } else if (name == "isolux") {
          diagrams.isoLux = true;
        } else if (name == "tabulation") {
          diagrams.tabulation = true;
        } else {
          return Bad("unknown diagram '" + name + "'; use luxweb, isolux and tabulation");
        }
      }
      options.diagrams = diagrams;
    }
  }
  Result<std::string> project = scanner.Project();
  if (!project) return project.message();
  options.project = std::move(project.value());
  if (options.pdf.empty()) return Bad("--pdf FILE is missing: the report goes to a PDF file");
  return options;
}

namespace {

constexpr std::string_view kReportHelp =
    "Usage: veltaro-cli report FILE --pdf OUT.pdf [OPTIONS]\n"
    "\n"
    "Prints the report of a project file, as the print dialog does, into one PDF file:\n"
    "each chosen calculation is calculated afresh from its own luminaires and area, and\n"
    "each chosen diagram of it is a page with the project's header, in the report's own\n"
    "order (quick layout, point-by-point, the sports fields, roadway, custom area,\n"
    "building). The pages are A4 at 1200 dots per inch.\n"
    "\n"
    "Options:\n"
    "  --pdf FILE         the PDF file to write; - is standard output\n"
    "  --pages KIND,...   the calculations to print (default: every one that has\n"
    "                     luminaires); KIND as for calc: point-by-point, quick, tennis,\n"
    "                     volleyball, basketball, football, football-track, roadway, custom,\n"
    "                     building\n"
    "  --diagrams D,...   luxweb, isolux and/or tabulation (default: as the project's print\n"
    "                     options say)\n"
    "  --cba, --no-cba    sports fields: calculate to the court boundary area only, or over\n"
    "                     the whole field (default: as the project says)\n"
    "  --court K          answer every \"Which Court?\" question with item K, 0 for the\n"
    "                     first (top) one\n"
    "  --luminaires       after each calculation's diagrams, the data sheet of every\n"
    "                     luminaire type it uses that no page before has shown\n"
    "The file is written only when every page is done.\n"
    "\n"
    "Exit status: as for calc; 1 also when a page cannot be drawn.\n";

}  // namespace

std::string_view ReportHelp() {
  return kReportHelp;
}

}  // namespace veltaro::cli
