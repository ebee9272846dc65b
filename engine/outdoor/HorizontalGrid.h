#pragma once

#include "engine/core/CalculationQuantity.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/OutdoorGrid.h"

namespace veltaro {

// Illuminance on the ground over `area` from the first `count` placements: the centres of an
// xCalcs x yCalcs division of the area, row 0 of `grid` holding the top edge. Slots, grid size,
// maintenance factor and CIEOrient come from `model`. Returns false when cancelled through
// `progress`; the grid is then incomplete. `quantity` chooses the illuminance and the height of
// the points (by default the horizontal illuminance on the ground).
bool CalculateHorizontalGrid(const ProjectModel& model, const PlacementList& placements, int count,
                             const OutdoorArea& area, LuxGrid& grid, ProgressSink& progress,
                             int threads = 0);
bool CalculateHorizontalGrid(const ProjectModel& model, const PlacementList& placements, int count,
                             const OutdoorArea& area, LuxGrid& grid, ProgressSink& progress,
                             int threads, const CalculationQuantity& quantity);

}  // namespace veltaro
