#pragma once

#include <optional>
#include <string>

#include "cli/core/ArgumentScanner.h"
#include "engine/core/CalcKind.h"
#include "engine/core/ProjectModel.h"
#include "engine/measurement/SiteSheet.h"

namespace veltaro::cli {

// What sitesheet and compare both take to make the design's sheet.
struct DesignOptions {
  std::string project;
  std::optional<CalcKind> kind;
  MeasuringChoice choice;
  std::optional<int> court;
  int threads = 0;
};

// The options both commands take alike (--kind, --points, --spacing, --court, --threads) into
// `options`; nothing when `option` is none of them, else whether its value is good.
std::optional<Status> TakeDesignOption(const Argument& option, DesignOptions& options);

// Opens the project, builds the calculation of the kind (given) with the answer to "Which
// Court?" and makes the sheet, telling what goes wrong as `command`'s messages. Nothing on
// success, else the exit status.
std::optional<int> MakeDesignSheet(const std::string& command, const DesignOptions& options,
                                   ProjectModel& model, SiteSheet& sheet);

}  // namespace veltaro::cli
