#pragma once

#include <array>
#include <optional>

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/photometry/ZonalFlux.h"

namespace veltaro {

// The placements of an indoor list that lie outside the room: a position that is no number,
// beyond the walls (x outside 0 to the width, y outside 0 to the length), below the floor or
// above the ceiling. The inter-reflections share a luminaire's flux over the room's surfaces as
// if it were inside; one outside would add light that never enters. They are left out of the
// reflected light, with a warning that names them; their direct light is computed as given.
struct PlacementsOutside {
  std::array<int, PhotometrySlots::kCount + 1> perSlot{};  // index 1..34: outside, by slot
  std::optional<Message> warning;
};

// Whether `p` lies in the room `room`, walls and ceiling included.
bool PlacementInsideRoom(const RoomGeometry& room, const LuminairePlacement& p);

PlacementsOutside PlacementsOutsideRoom(const ProjectModel& model, const PlacementList& list,
                                        int count);

}  // namespace veltaro
