#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/photometry/BugRating.h"
#include "engine/photometry/LuminaireFigures.h"

namespace veltaro {

// The figures of a data sheet as label and value, with their units, in the order it prints them.
std::vector<std::pair<std::string, std::string>> DataSheetFigureLines(const LuminaireFigures& f);

// The zonal lumens as "0-10°" and "123.4 lm (12.3 %)", one line per 10 degree zone that has
// light.
std::vector<std::pair<std::string, std::string>> DataSheetZoneLines(const LuminaireFigures& f);

// "B1 U2 G0 (limited by BH, UH, FVH; rated mounted level)" and the zones' lumens.
std::vector<std::pair<std::string, std::string>> DataSheetBugLines(const BugRating& rating,
                                                                   const BugZones& zones);

}  // namespace veltaro
