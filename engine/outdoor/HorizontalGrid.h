#pragma once

#include "engine/core/CalculationQuantity.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/OutdoorGrid.h"

namespace veltaro {

// Illuminance on the ground over the input's area from its luminaires: the centres of an
// xCalcs x yCalcs division of the area, row 0 of `grid` holding the top edge. Returns false when
// cancelled through `progress`; the grid is then incomplete. The input's quantity chooses the
// illuminance and the height of the points (by default the horizontal illuminance on the ground).
bool CalculateHorizontalGrid(const OutdoorGridInput& input, LuxGrid& grid, ProgressSink& progress,
                             int threads = 0);

}  // namespace veltaro
