#include "cli/core/CommandHelp.h"

#include <string>

#include "cli/indoor/QuickCommand.h"
#include "cli/measurement/CompareCommand.h"
#include "cli/measurement/SiteSheetCommand.h"
#include "cli/printing/ReportOptions.h"
#include "cli/road/BatchCommand.h"
#include "cli/road/RoadCommand.h"

namespace veltaro::cli {

namespace {

constexpr std::string_view kIesHelp =
    "Usage: veltaro-cli ies FILE [--json] [--check] [--sheet OUT.pdf|OUT.png]\n"
    "       veltaro-cli ies FILE --ugr [--shr 0.25|1] [--json OUT]\n"
    "\n"
    "Shows what the reader makes of a photometric file, IES or EULUMDAT (.ldt) whatever\n"
    "its name: its format, the values of its header, the photometric type, the angles, the\n"
    "peak intensity and the zonal flux; for a EULUMDAT file its own header too.\n"
    "\n"
    "Options:\n"
    "  --json    all of it, the intensities too, as one JSON object, with the data sheet's\n"
    "            figures, the BUG rating (mounted level) and the plausibility findings\n"
    "  --check   only the plausibility check: each finding a line, what was found and where\n"
    "  --sheet OUT\n"
    "            the luminaire data sheet (polar curves, figures, zonal lumens, BUG rating,\n"
    "            the UGR table)\n"
    "            as a PDF page or a PNG image, as the extension of OUT says\n"
    "  --ugr     instead, the luminaire's UGR table by the tabular method: the 19 standard\n"
    "            rooms (2H x 2H to 12H x 8H, H = 2 m from the luminaires down to the eye),\n"
    "            viewed crosswise and endwise, for the reflectances 70/50/20, 70/30/20,\n"
    "            50/50/20, 50/30/20 and 30/30/20 (ceiling/walls/floor, %), for the file's\n"
    "            lamp flux F0 (add 8 log10(F / F0) for a lamp flux F)\n"
    "  --shr S   with --ugr: the spacing-to-height ratio, 1 (the default, the method's\n"
    "            standard condition) or 0.25 (the closer spacing of older catalogues)\n"
    "  --json OUT  with --ugr: write the table as JSON to OUT (- is standard output)\n"
    "\n"
    "Exit status: 0 done, 1 its UGR table cannot be calculated (the message says why), 2 bad\n"
    "command line, 4 the file is missing or cannot be read, 7 the data sheet or OUT cannot be\n"
    "written, 9 (with --check) the file has findings.\n";

constexpr std::string_view kConvertHelp =
    "Usage: veltaro-cli convert IN OUT\n"
    "\n"
    "Writes the photometric file IN (IES or EULUMDAT, whatever its name) in the format the\n"
    "extension of OUT names: .ies for an LM-63-2002 IES file, .ldt for a EULUMDAT file. The\n"
    "symmetry of the table is kept, and the header fields that the other format has are\n"
    "carried over. Type A and Type B photometry has no EULUMDAT form.\n"
    "\n"
    "Exit status: 0 done, 1 the file cannot be written in that format (the message says\n"
    "why), 2 bad command line, 4 IN is missing or cannot be read, 7 OUT cannot be written.\n";

constexpr std::string_view kProjectHelp =
    "Usage: veltaro-cli project FILE [--save OUT]\n"
    "\n"
    "Shows a project file as the program reads it: the description, the room, the\n"
    "outdoor settings, the photometric files of each kind and the number of placements\n"
    "of each list. An IES file missing where the project says is looked for beside it.\n"
    "\n"
    "Options:\n"
    "  --save OUT  write the project again to OUT, as the program's Save does; - is\n"
    "              standard output (what is shown then goes to standard error)\n"
    "\n"
    "Exit status: 0 done, 2 bad command line, 3 the project is missing or cannot be read,\n"
    "7 OUT cannot be written.\n";

constexpr std::string_view kCalcKindOption =
    "  --kind KIND        point-by-point, quick, tennis, volleyball, basketball, football,\n"
    "                     football-track, roadway, custom or building\n";

constexpr std::string_view kCalcOtherOptions =
    "  --court K          answer \"Which Court?\" with item K, 0 for the first (top) one\n"
    "  --direct-only      indoor: direct light only, without inter-reflections\n"
    "  --interreflections M\n"
    "                     indoor: the reflected light by the zonal cavity method (zonal) or by\n"
    "                     radiosity over patches of the room (radiosity), which also gives the\n"
    "                     average illuminance of the ceiling, floor and walls (default: as the\n"
    "                     project says)\n"
    "  --threads N        calculate on N threads (default: all cores)\n"
    "  --quantity Q       the illuminance to calculate (default: as the project says):\n"
    "                     horizontal, vertical:AZIMUTH, cylindrical,\n"
    "                     cylindrical-four-way[:AZIMUTH], semicylindrical:AZIMUTH,\n"
    "                     hemispherical or camera:X,Y,Z; AZIMUTH in degrees, 0 facing +x,\n"
    "                     90 facing +y; X, Y, Z the camera's place in metres\n"
    "  --height H         the grid's height in metres above the floor or the ground\n"
    "                     (default: the work plane or the ground for horizontal, else\n"
    "                     1.2 m indoors and 1.5 m outdoors)\n"
    "  --requirement R    check the result against task:NAME of the indoor task table or\n"
    "                     class:NAME of the sports (\"class:Tennis II\") or road class table\n"
    "                     (default: the requirements the project keeps)\n"
    "  --csv FILE         write the grid as comma-separated values: x of the columns in the\n"
    "                     first line, then each row with its y first (metres, lux)\n"
    "  --json FILE        write the statistics, the area, the grid size and the 20 x 20\n"
    "                     tabulation as JSON\n"
    "  --png FILE         draw a diagram as a PNG image, with\n"
    "  --diagram D        isolux, luxweb or tabulation, and\n"
    "  --size WxH         its size in pixels (default 600x450, tabulation 600x350)\n"
    "Files are written only when the calculation succeeds and every one of them can be;\n"
    "a FILE of - is standard output (the statistics then go to standard error). Two\n"
    "outputs to one file are refused. The statistics follow once the files are written.\n";

constexpr std::string_view kCalcExitStatus =
    "  0  done\n"
    "  1  the calculation was refused for another reason (the message says why)\n"
    "  2  bad command line, or the \"Which Court?\" question needs --court\n"
    "  3  the project file is missing or cannot be read\n"
    "  4  an IES file that the calculation needs is missing or cannot be read\n"
    "  5  the calculation has no luminaires\n"
    "  6  no light on the calculation area\n"
    "  7  an output file cannot be written\n";

const std::string& CalcOptions() {
  static const std::string text = std::string(kCalcKindOption) + std::string(kCourtBoundaryHelp) +
                                  std::string(kCalcOtherOptions);
  return text;
}

const std::string& CalcHelp() {
  static const std::string text =
      std::string(
          "Usage: veltaro-cli calc FILE --kind KIND [OPTIONS]\n"
          "\n"
          "Runs one calculation of a project file, as the program runs it from the same\n"
          "project, and prints its statistics; writes the grid, the figures or a diagram.\n"
          "\n"
          "Options:\n") +
      CalcOptions() + "\nExit status:\n" + std::string(kCalcExitStatus);
  return text;
}

}  // namespace

std::string_view CalcOptionsHelp() {
  return CalcOptions();
}

std::string_view CalcExitStatusHelp() {
  return kCalcExitStatus;
}

std::optional<std::string_view> CommandHelp(std::string_view command) {
  if (command == "ies") return kIesHelp;
  if (command == "convert") return kConvertHelp;
  if (command == "project") return kProjectHelp;
  if (command == "calc") return CalcHelp();
  if (command == "report") return ReportHelp();
  if (command == "quick") return QuickCommandHelp();
  if (command == "road") return RoadHelp();
  if (command == "batch") return BatchHelp();
  if (command == "sitesheet") return SiteSheetHelp();
  if (command == "compare") return CompareHelp();
  return std::nullopt;
}

bool AsksForHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

}  // namespace veltaro::cli
