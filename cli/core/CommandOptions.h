#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/core/ArgumentScanner.h"
#include "engine/core/CalcKind.h"
#include "engine/core/CalculationQuantity.h"
#include "engine/core/CodedValues.h"
#include "engine/core/Message.h"
#include "engine/diagrams/DiagramKind.h"

namespace veltaro::cli {

// The commands that calculate a project: each takes its own options from the one table.
enum class CalculatingCommand {
  Calc,
  Report,
};

// The diagrams of every report page.
struct ReportDiagrams {
  bool luxWeb = false;
  bool isoLux = false;
  bool tabulation = false;
  bool summary = false;
  bool plan = false;
};

// The pages before the calculations' pages.
struct ReportFront {
  bool cover = false;
  bool contents = false;
  bool schedule = false;
};

// Every option either command takes, as given; the command's own checks follow the parse.
struct CommandOptions {
  std::string project;
  std::optional<CalcKind> kind;
  std::optional<bool> cba;   // overrides the project's SportsCalcCBA
  std::optional<int> court;  // the 0-based item of the "Which Court?" question
  bool directOnly = false;
  std::optional<InterReflectionModel> interReflections;  // overrides the project's
  int threads = 0;                                       // 0: all cores
  std::optional<std::string> csv;
  std::optional<std::string> json;
  std::optional<std::string> png;
  std::optional<std::string> pdf;
  std::optional<DiagramKind> diagram;
  std::optional<std::string> size;
  std::optional<std::vector<CalcKind>> pages;
  std::optional<ReportDiagrams> diagrams;
  std::optional<ReportFront> front;
  bool luminaireData = false;
  std::optional<CalculationQuantity> quantity;
  std::optional<double> planeHeight;
  // --requirement task:NAME or class:NAME, in place of the project's requirements for the kind.
  std::optional<std::string> requirement;
};

// The options of the arguments after the command word that `command` takes, or the message that
// says what is wrong with them. Options take their value as the next argument or after "=";
// lists are separated by commas.
Result<CommandOptions> ParseCommandOptions(const std::vector<std::string>& args,
                                           CalculatingCommand command);

// The help lines of the options both commands take alike.
inline constexpr std::string_view kCourtBoundaryHelp =
    "  --cba, --no-cba    sports fields: calculate to the court boundary area only, or over\n"
    "                     the whole field (default: as the project says)\n";

}  // namespace veltaro::cli
