#pragma once

#include <array>

namespace veltaro {

// The average illuminance, direct plus reflected, lux, over each surface of a room: the walls'
// together and each of the four (the walls at y = 0, at y = the room's length, at x = 0 and at
// x = the room's width).
struct SurfaceIlluminances {
  double Ceiling = 0.0;
  double Floor = 0.0;
  double Walls = 0.0;
  std::array<double, 4> Wall{};
};

}  // namespace veltaro
