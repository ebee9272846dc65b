#pragma once

#include <array>
#include <string_view>

namespace veltaro {

// The average illuminance, direct plus reflected, lux, over each surface of a room: the walls'
// together and each of the four (the walls at y = 0, at y = the room's length, at x = 0 and at
// x = the room's width).
// The walls' names in the order of SurfaceIlluminances::Wall, as the drawn plan shows them: y
// grows down it, so the wall at y = 0 is its top.
inline constexpr std::array<std::string_view, 4> kWallNames = {"Top wall", "Bottom wall",
                                                               "Left wall", "Right wall"};

struct SurfaceIlluminances {
  double Ceiling = 0.0;
  double Floor = 0.0;
  double Walls = 0.0;
  std::array<double, 4> Wall{};
};

}  // namespace veltaro
