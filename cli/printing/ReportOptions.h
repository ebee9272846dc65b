#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/core/CommandOptions.h"
#include "engine/core/CalcKind.h"
#include "engine/core/Message.h"

namespace veltaro::cli {

// What `veltaro-cli report` was asked to do.
struct ReportOptions {
  std::string project;
  std::string pdf;
  // The pages (calculation kinds); none given: every kind that has luminaires.
  std::optional<std::vector<CalcKind>> pages;
  // The diagrams of every page; none given: those the project's print options name.
  std::optional<ReportDiagrams> diagrams;
  // The pages before the calculations'; none given: those the project's print options name.
  std::optional<ReportFront> front;
  std::optional<bool> cba;     // overrides the project's SportsCalcCBA
  std::optional<int> court;    // the 0-based item of every "Which Court?" question
  bool luminaireData = false;  // a data sheet page for every luminaire type the pages use
};

// The options of the arguments after the command word, or the message that says what is wrong
// with them. Options take their value as the next argument or after "="; lists are separated by
// commas.
Result<ReportOptions> ParseReportOptions(const std::vector<std::string>& args);

// The text of `veltaro-cli report --help`; it needs no Qt, so that asking for it loads none.
std::string_view ReportHelp();

}  // namespace veltaro::cli
