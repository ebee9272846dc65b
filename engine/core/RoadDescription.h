#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Message.h"

namespace veltaro {

// What road lighting evaluates besides the roadway's geometry: how the carriageway (the
// roadway's LaneWidth, kerb to kerb) is split into lanes, its surface, the observer, the class
// to check and how the luminaire's photometry is turned on the road. A project without these
// keys evaluates with these defaults.
struct RoadDescription {
  int Lanes = 2;
  // R1 to R4, C1, C2 (the shipped tables), or the path of a table file of a measured surface.
  std::string Surface = "R3";
  // The surface's average luminance coefficient; 0 for a standard table means its class's Q0.
  float Q0 = 0.0f;
  float ObserverAge = 23.0f;
  // The class of the requirement table to check (M3, C2, P4 ...); empty: none.
  std::string LightingClass;
  // Degrees the luminaires' C planes are turned about their axes (see RoadwayIntensity).
  float C0Rotation = 0.0f;
};

inline constexpr std::string_view kTooFewLanes = "The road needs at least one lane.";
inline constexpr std::string_view kLanesNotWhole = "The number of lanes must be a whole number.";
inline constexpr std::string_view kAgeOutOfRange =
    "The observer's age must be between 1 and 100 years.";
inline constexpr int kMaxLanes = 20;
inline constexpr std::string_view kTooManyLanes = "The road takes at most 20 lanes.";

// The description's own checks (the surface and the class are checked where they are read).
Status CheckRoadDescription(const RoadDescription& road);

}  // namespace veltaro
