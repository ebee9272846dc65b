#pragma once

#include <string>
#include <string_view>

#include "engine/core/CalculationResult.h"
#include "engine/diagrams/Canvas.h"
#include "engine/printing/InstalledPower.h"
#include "engine/printing/PageFrame.h"

namespace veltaro {

inline constexpr std::string_view kSummaryTitleSuffix = " - Summary";
inline constexpr std::string_view kNoRequirementsSet = "No requirements set.";
inline constexpr std::string_view kNotGiven = "not given";

// Everything a calculation's summary page prints.
struct SummaryContent {
  std::string PageTitle;  // the calculation's page title, without the suffix
  ReportHeader Header;
  bool DrawBorder = true;
  const CalculationResult* Result = nullptr;
  InstalledPower Power;
};

// The summary of one calculation: its requirements with the value reached, the value required
// and pass or fail; the statistics of each quantity it gives; its luminaires' installed power,
// the power density and the power density per 100 lx, each "not given" where the files give no
// watts.
void DrawSummaryPage(Canvas& canvas, const SummaryContent& content);

}  // namespace veltaro
