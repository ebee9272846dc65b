#pragma once

#include <string>
#include <vector>

#include "engine/core/SurfaceFigures.h"

namespace veltaro {

// What the iso-lux window shows of a room's surfaces under its legend, a line each, those it
// has: "Ceiling = 96.8 lx", "Walls = 245 lx", "Floor = 401 lx".
std::vector<std::string> SurfaceAverageLines(const SurfaceFigures& surfaces);

// And above its legend each wall, a line each: "Top wall = 250 lx", "Bottom wall = 240 lx",
// "Left wall = 244 lx", "Right wall = 246 lx"; none without them.
std::vector<std::string> WallFigureLines(const SurfaceFigures& surfaces);

// The averages on one line, three spaces apart: "Ceiling = 96.8 lx   Walls = 245 lx   Floor =
// 401 lx"; empty when there are none.
std::string SurfaceAveragesText(const SurfaceFigures& surfaces);

// Each wall on one line, named as the glare line names its observers: "Top wall 250 lx, Bottom
// wall 240 lx, Left wall 244 lx, Right wall 246 lx"; empty without them.
std::string WallFiguresText(const SurfaceFigures& surfaces);

}  // namespace veltaro
