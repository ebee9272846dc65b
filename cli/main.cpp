#include <cstdio>
#include <string>
#include <vector>

#include "cli/core/Commands.h"

namespace veltaro::cli {

void PrintUsage(bool toError) {
  std::FILE* out = toError ? stderr : stdout;
  std::fputs(
      "Usage: veltaro-cli COMMAND [OPTIONS]\n"
      "\n"
      "Commands:\n"
      "  ies FILE [--json]          show what the reader makes of a photometric file (IES, .ldt)\n"
      "  convert IN OUT             write a photometric file in the format OUT's extension names:\n"
      "                             .ies (LM-63-2002) or .ldt (EULUMDAT)\n"
      "  project FILE [--save OUT]  show a project file; write it again with --save\n"
      "  calc FILE --kind KIND [OPTIONS]\n"
      "                             run one calculation of a project file and print its\n"
      "                             statistics; write the grid, the figures or a diagram\n"
      "  help                       show this text\n"
      "\n"
      "Options of calc:\n"
      "  --kind KIND        point-by-point, quick, tennis, volleyball, basketball, football,\n"
      "                     football-track, roadway, custom or building\n"
      "  --cba, --no-cba    sports fields: calculate to the court boundary area only, or over\n"
      "                     the whole field (default: as the project says)\n"
      "  --court K          answer \"Which Court?\" with item K, 0 for the first (top) one\n"
      "  --direct-only      indoor: direct light only, without inter-reflections\n"
      "  --threads N        calculate on N threads (default: all cores)\n"
      "  --csv FILE         write the grid as comma-separated values: x of the columns in the\n"
      "                     first line, then each row with its y first (metres, lux)\n"
      "  --json FILE        write the statistics, the area, the grid size and the 20 x 20\n"
      "                     tabulation as JSON\n"
      "  --png FILE         draw a diagram as a PNG image, with\n"
      "  --diagram D        isolux, luxweb or tabulation, and\n"
      "  --size WxH         its size in pixels (default 600x450, tabulation 600x350)\n"
      "Files are written only when the calculation succeeds.\n"
      "\n"
      "Exit status of calc:\n"
      "  0  done\n"
      "  1  the calculation was refused for another reason (the message says why)\n"
      "  2  bad command line, or the \"Which Court?\" question needs --court\n"
      "  3  the project file is missing or cannot be read\n"
      "  4  an IES file that the calculation needs is missing or cannot be read\n"
      "  5  the calculation has no luminaires\n"
      "  6  no light on the calculation area\n"
      "  7  an output file cannot be written\n",
      out);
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
  if (command == "help" || command == "--help" || command == "-h") {
    PrintUsage(false);
    return 0;
  }
  if (command == "ies") return RunIesCommand(args);
  if (command == "project") return RunProjectCommand(args);
  if (command == "calc") return RunCalcCommand(args);
  if (command == "convert") return RunConvertCommand(args);
  std::fprintf(stderr, "veltaro-cli: unknown command '%s'\n\n", command.c_str());
  PrintUsage(true);
  return 2;
}
