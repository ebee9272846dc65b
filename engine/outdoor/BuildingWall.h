#pragma once

#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/OutdoorGrid.h"

namespace veltaro {

// The grid on the wall with WallPointIlluminance (evaluated by WallEvaluator): columns along its
// Width (the area's Width), rows up its Height, row 0 holding the top band. The area's origin is
// not used. Returns false when cancelled.
bool CalculateWallGrid(const OutdoorGridInput& input, LuxGrid& grid, ProgressSink& progress,
                       int threads = 0);

}  // namespace veltaro
