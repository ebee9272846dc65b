#include "engine/indoor/PlacementsOutsideRoom.h"

#include <charconv>
#include <cmath>
#include <string>

namespace veltaro {

namespace {

// Placements on a wall or at the ceiling are inside; rounding of the entered metres must not
// push them out.
constexpr float kTolerance = 1e-3f;

// The shortest text that reads back as the same float; 1e+38 as such, not 39 digits.
std::string Metres(float v) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

bool Within(float v, float high) {
  return std::isfinite(v) && v >= -kTolerance && v <= high + kTolerance;
}

}  // namespace

bool PlacementInsideRoom(const RoomGeometry& room, const LuminairePlacement& p) {
  return Within(p.x, room.Width) && Within(p.y, room.Length) &&
         Within(p.MountingHeight, room.CeilingHeight);
}

PlacementsOutside PlacementsOutsideRoom(const ProjectModel& model, const PlacementList& list,
                                        int count) {
  PlacementsOutside out;
  const RoomGeometry room = RoomGeometryOf(model);
  std::string named;
  int outside = 0;
  for (int i = 0; i < count; ++i) {
    const LuminairePlacement& p = list[i];
    if (PlacementInsideRoom(room, p)) continue;
    ++outside;
    if (p.Slot >= 1 && p.Slot <= PhotometrySlots::kCount) ++out.perSlot[p.Slot];
    if (outside <= 3) {
      if (!named.empty()) named += "; ";
      named += "luminaire " + std::to_string(i + 1) + " at x " + Metres(p.x) + " m, y " +
               Metres(p.y) + " m, height " + Metres(p.MountingHeight) + " m";
    }
  }
  if (outside == 0) return out;
  if (outside > 3) named += "; and " + std::to_string(outside - 3) + " more";
  out.warning = Message::Warning(
      std::to_string(outside) + (outside == 1 ? " luminaire lies" : " luminaires lie") +
      " outside the room (" + Metres(model.RoomWidth) + " x " + Metres(model.RoomLength) + " m, " +
      Metres(model.CeilingHeight) + " m high) and " + (outside == 1 ? "is" : "are") +
      " not counted for the reflected light: " + named);
  return out;
}

}  // namespace veltaro
