#include "cli/printing/ReportOptions.h"

#include <string_view>

#include "cli/core/CommandOptions.h"

namespace veltaro::cli {

Result<ReportOptions> ParseReportOptions(const std::vector<std::string>& args) {
  Result<CommandOptions> parsed = ParseCommandOptions(args, CalculatingCommand::Report);
  if (!parsed) return parsed.message();
  CommandOptions& given = parsed.value();
  if (!given.pdf) return Message::Error("--pdf FILE is missing: the report goes to a PDF file");
  ReportOptions options;
  options.project = std::move(given.project);
  options.pdf = std::move(*given.pdf);
  options.pages = std::move(given.pages);
  options.diagrams = given.diagrams;
  options.front = given.front;
  options.cba = given.cba;
  options.court = given.court;
  options.luminaireData = given.luminaireData;
  return options;
}

namespace {

constexpr std::string_view kReportHelpHead =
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
    "  --diagrams D,...   the pages of every calculation: summary (requirements,\n"
    "                     statistics, installed power), plan (the area and the luminaires),\n"
    "                     luxweb, isolux and/or tabulation (default: as the project's print\n"
    "                     options say)\n"
    "  --front P,...      the pages before the calculations': cover, contents and/or\n"
    "                     schedule (the luminaire schedule), or none (default: as the\n"
    "                     project's print options say)\n";

constexpr std::string_view kReportHelpAfterCourtBoundary =
    "  --court K          answer every \"Which Court?\" question with item K, 0 for the\n"
    "                     first (top) one\n"
    "  --luminaires       after each calculation's diagrams, the data sheet of every\n"
    "                     luminaire type it uses that no page before has shown\n"
    "The file is written only when every page is done.\n"
    "\n"
    "Exit status: as for calc; 1 also when a page cannot be drawn.\n";

}  // namespace

std::string_view ReportHelp() {
  static const std::string text = std::string(kReportHelpHead) + std::string(kCourtBoundaryHelp) +
                                  std::string(kReportHelpAfterCourtBoundary);
  return text;
}

}  // namespace veltaro::cli
