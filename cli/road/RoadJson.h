#pragma once

#include <string>
#include <vector>

#include "engine/road/RoadEvaluation.h"

namespace veltaro::cli {

// The evaluation as one JSON object: the surface, the field, "Lanes" (per lane Lane,
// AverageLuminance, Uo, Ul, TI), "Carriageway" (AverageLuminance, Uo, Ul, TI, REI,
// AverageIlluminance, MinimumIlluminance, IlluminanceUniformity and the illuminances at 1.5 m),
// "Class" with its rows (Criterion, Reached, Required, AtMost, Pass) when one was checked, and
// the warnings.
std::string RoadJson(const RoadEvaluation& evaluation, const std::string& projectName);

// The rows of a class check: per criterion Criterion, Reached, Required, AtMost and Pass, and
// with `measured` (one flag a row) whether the value reached was measured on site.
std::string ClassRowsJson(const ClassResult& check, const std::vector<bool>* measured = nullptr);

}  // namespace veltaro::cli
