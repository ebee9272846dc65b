#pragma once

#include <array>
#include <optional>

#include "engine/core/CalcKind.h"
#include "engine/core/ProjectModel.h"
#include "engine/indoor/InterReflections.h"

namespace veltaro {

// The average illuminance of the walls and of the ceiling (lx), by the zonal cavity method the
// inter-reflections use: the walls' luminous exitance is WEC x lamp flux / floor area and the
// ceiling cavity's CCEC x lamp flux / floor area, each the surface's reflectance times its
// illuminance; summed over the slots of the kind. The walls are one average (the method does not
// tell them apart); a surface of reflectance 0 gives no figure, nor does a room whose slots all
// fail the zonal test.
struct RoomSurfaceIlluminance {
  std::optional<double> Walls;
  std::optional<double> Ceiling;
};

// For the kind's slots from its first, with `luminaires[k]` luminaires of slot first + k.
RoomSurfaceIlluminance ComputeRoomSurfaceIlluminance(const ReflectingRoom& room,
                                                     const PhotometrySlots& slots, CalcKind kind,
                                                     const std::array<int, 4>& luminaires);

}  // namespace veltaro
