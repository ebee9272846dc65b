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
//
// WallsReflected is the part of the walls' average that the method has come from the room's
// surfaces: the average less the light the luminaires send straight onto the walls,
// (1 - DR) x downward fraction x lamp flux over the walls' area (the room cavity's walls, 2.5 / RCR
// times the floor's), which the method takes as uniform over the walls; none without the walls'
// average, and never below 0.
struct RoomSurfaceIlluminance {
  std::optional<double> Walls;
  std::optional<double> Ceiling;
  std::optional<double> WallsReflected;
};

// For the kind's slots from its first, with `luminaires[k]` luminaires of slot first + k.
RoomSurfaceIlluminance ComputeRoomSurfaceIlluminance(const ReflectingRoom& room,
                                                     const PhotometrySlots& slots, CalcKind kind,
                                                     const std::array<int, 4>& luminaires);

}  // namespace veltaro
