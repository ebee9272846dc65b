#pragma once

#include "engine/core/ProjectModel.h"
#include "engine/editors/PlanFrame.h"

namespace veltaro {

// Appends `p`; false (and nothing changes) when the list already holds its 100 placements.
bool AppendPlacement(PlacementList& list, const LuminairePlacement& p);

// Removes placement `index` (0-based) and closes the gap, keeping the order of the others.
void ErasePlacement(PlacementList& list, int index);

// The placement that a click at pixel (px, py) of the plan creates, or nothing when the click is
// outside the plan. It hangs at the ceiling, unturned. The position is kept within the room: the
// plan's averaged scale can put the far wall line a hair beyond the room's size.
struct ClickPlacement {
  bool inside = false;
  LuminairePlacement placement;
};
ClickPlacement PlacementAtPixel(const PlanFrame& frame, int px, int py, float roomWidth,
                                float roomLength, float ceilingHeight, std::uint8_t type);

// The placements of each type 1 to 4 in a point-by-point list, into entries 1 to 4 of `counts`.
// Placements of any other type are not counted.
void CountPointTypes(const PlacementList& list, TypeCounts& counts);

}  // namespace veltaro
