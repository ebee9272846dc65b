#pragma once

#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/OutdoorGrid.h"

namespace veltaro {

// The horizontal grid of the road with RoadwayPointIlluminance (evaluated by RoadwayEvaluator):
// same points, rows and order as CalculateHorizontalGrid. Returns false when cancelled.
bool CalculateRoadwayGrid(const OutdoorGridInput& input, LuxGrid& grid, ProgressSink& progress,
                          int threads = 0);

}  // namespace veltaro
