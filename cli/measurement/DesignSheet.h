#pragma once

#include <optional>
#include <string>

#include "engine/core/CalcKind.h"
#include "engine/core/ProjectModel.h"
#include "engine/measurement/SiteSheet.h"

namespace veltaro::cli {

// What sitesheet and compare both take to make the design's sheet.
struct DesignOptions {
  std::string project;
  CalcKind kind = CalcKind::IndoorPointByPoint;
  MeasuringChoice choice;
  std::optional<int> court;
  int threads = 0;
};

// Opens the project, builds the calculation with the answer to "Which Court?" and makes the
// sheet, telling what goes wrong as `command`'s messages. Nothing on success, else the exit
// status.
std::optional<int> MakeDesignSheet(const std::string& command, const DesignOptions& options,
                                   ProjectModel& model, SiteSheet& sheet);

}  // namespace veltaro::cli
