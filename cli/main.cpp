#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/core/CommandHelp.h"
#include "cli/core/Commands.h"
#include "cli/measurement/CompareCommand.h"
#include "cli/measurement/SiteSheetCommand.h"
#include "cli/printing/ReportCommand.h"
#include "cli/road/BatchCommand.h"
#include "cli/road/RoadCommand.h"

namespace veltaro::cli {

void PrintUsage(bool toError) {
  std::FILE* out = toError ? stderr : stdout;
  std::fputs(
      "Usage: veltaro-cli COMMAND [OPTIONS]\n"
      "\n"
      "Commands:\n"
      "  ies FILE [--json]          show what the reader makes of a photometric file (IES, .ldt)\n"
      "  ies FILE --check           the plausibility check of a photometric file\n"
      "  ies FILE --sheet OUT       its data sheet as a PDF page or a PNG image (.pdf, .png)\n"
      "  ies FILE --ugr [--shr 0.25|1] [--json OUT]\n"
      "                             the luminaire's UGR table (tabular method)\n"
      "  convert IN OUT             write a photometric file in the format OUT's extension names:\n"
      "                             .ies (LM-63-2002) or .ldt (EULUMDAT)\n"
      "  project FILE [--save OUT]  show a project file; write it again with --save\n"
      "  calc FILE --kind KIND [OPTIONS]\n"
      "                             run one calculation of a project file and print its\n"
      "                             statistics; write the grid, the figures or a diagram\n"
      "  report FILE --pdf OUT [OPTIONS]\n"
      "                             print the report of a project file into one PDF file,\n"
      "                             a page per diagram of every chosen calculation\n"
      "  road FILE [OPTIONS]        evaluate the roadway as road lighting: luminance, TI,\n"
      "                             REI and the check of a lighting class\n"
      "  batch INVENTORY --out FILE [OPTIONS]\n"
      "                             evaluate every segment of a pole inventory as road\n"
      "                             lighting, one result row per segment\n"
      "  sitesheet FILE --kind KIND [--pdf OUT] [--csv OUT]\n"
      "                             the measuring points of a calculation with their\n"
      "                             designed values, to measure on site\n"
      "  compare FILE --kind KIND --measured FILLED.csv [--pdf OUT] [--json OUT]\n"
      "                             a filled measurement sheet against the design\n"
      "  help [COMMAND]             show this text, or a command's help\n"
      "  --version                  show the version\n"
      "Each command shows its own help with --help.\n"
      "\n"
      "Options of calc:\n",
      out);
  for (std::string_view part :
       {CalcOptionsHelp(), std::string_view("\nExit status of calc:\n"), CalcExitStatusHelp()})
    std::fwrite(part.data(), 1, part.size(), out);
}

}  // namespace veltaro::cli

int main(int argc, char* argv[]) {
  using namespace veltaro::cli;
  if (argc < 2) {
    PrintUsage(true);
    return 2;
  }
  const std::string command = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "--version") {
    std::printf("veltaro-cli %s\n", VELTARO_VERSION);
    return 0;
  }
  if (command == "help" || command == "--help" || command == "-h") {
    const auto help = args.empty() ? std::nullopt : CommandHelp(args[0]);
    if (!help) {
      PrintUsage(false);
      return 0;
    }
    std::fwrite(help->data(), 1, help->size(), stdout);
    return 0;
  }
  if (const auto help = CommandHelp(command); help && AsksForHelp(args)) {
    std::fwrite(help->data(), 1, help->size(), stdout);
    return 0;
  }
  if (command == "ies") return RunIesCommand(args);
  if (command == "project") return RunProjectCommand(args);
  if (command == "calc") return RunCalcCommand(args);
  if (command == "convert") return RunConvertCommand(args);
  if (command == "report") return RunReportCommand(args);
  if (command == "road") return RunRoadCommand(args);
  if (command == "batch") return RunBatchCommand(args);
  if (command == "sitesheet") return RunSiteSheetCommand(args);
  if (command == "compare") return RunCompareCommand(args);
  std::fprintf(stderr, "veltaro-cli: unknown command '%s'\n\n", command.c_str());
  PrintUsage(true);
  return 2;
}
