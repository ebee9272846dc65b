#pragma once

#include <array>
#include <string>

#include "engine/core/SurfaceIlluminances.h"

namespace veltaro {

// What the result windows and the printed pages show for a room computed by radiosity, a line
// each: "Ceiling = 96.8 lx", "Walls = 245 lx", "Floor = 401 lx".
std::array<std::string, 3> SurfaceAverageLines(const SurfaceIlluminances& surfaces);

// The three on one line, three spaces apart.
std::string SurfaceAveragesText(const SurfaceIlluminances& surfaces);

}  // namespace veltaro
