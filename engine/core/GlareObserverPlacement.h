#pragma once

#include <cstddef>

namespace veltaro {

// An observer the user places in a room for its glare rating: where the eye is on the plan (x
// along the room's width, y along its length, as the luminaires' placements), the direction it
// looks in (degrees, 0 toward the top of the drawn plan, growing clockwise, like a luminaire's
// Orientation) and whether the person stands (eye 1.7 m above the floor) or sits (1.2 m).
struct GlareObserverPlacement {
  float x = 0.0f;
  float y = 0.0f;
  float Direction = 0.0f;
  bool Standing = false;
};

// As many as a project keeps; the editor adds no more.
inline constexpr std::size_t kMaxGlareObservers = 20;

}  // namespace veltaro
