#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/SlotPhotometry.h"
#include "engine/glare/UgrTable.h"

namespace veltaro::cli {

// The UGR table options of `veltaro-cli ies`: --ugr [--shr 0.25|1] [--json OUT].
struct UgrOption {
  bool wanted = false;
  double shr = kUgrSpacingStandard;
  std::optional<std::string> json;  // with --ugr: where the table goes as JSON, - standard output
  std::string error;                // what is wrong with the options, empty when nothing
};

// Takes the UGR options out of `args`, leaving the others. --json takes OUT only together with
// --ugr; without --ugr it stays the report's own flag.
UgrOption TakeUgrOption(std::vector<std::string>& args);

// Prints the UGR table of `slot` (or why it cannot be calculated) and writes its JSON; returns the
// exit status: 0 a table, 1 refused, 7 OUT cannot be written.
int RunUgrTable(const SlotPhotometry& slot, const UgrOption& option);

}  // namespace veltaro::cli
