#pragma once

#include <array>
#include <vector>

#include "engine/core/LuxGrid.h"
#include "engine/core/Progress.h"
#include "engine/indoor/IndoorGrid.h"
#include "engine/indoor/RoomPatches.h"

namespace veltaro {

// Adds to rows 0..yCalcs-1 of `grid` the illuminance that the ceiling and the walls, at the
// patch exitances `exitance` (lm/m2), give at each point of the work plane: the sum over the
// patches of exitance times the form factor from the point to the patch, by the closed forms for
// a horizontal element facing a parallel rectangle and a perpendicular one. The forms are summed
// corner by corner (each lattice node carries the alternating sum of the exitances of the
// patches around it), so that a node shared by four patches is evaluated once. Rows run in
// parallel; each cell is the same on any number of threads. Progress goes under "Calculating
// Inter-Reflections" from `baseline` to `baseline + span`. Returns false when cancelled.
bool AddReflectedToGrid(const RoomPatches& patches, const std::vector<double>& exitance,
                        const IndoorGridArea& area, LuxGrid& grid, ProgressSink& progress,
                        int threads = 0, int baseline = 0, int span = 100);

// The illuminance, lux, that the patches at `exitance` give on a small surface at `point`
// facing `normal` (unit length) anywhere in the room: the indirect illuminance at an eye, for
// example. Patches behind the surface's plane give nothing, those it cuts only their front part.
double IndirectIlluminance(const RoomPatches& patches, const std::vector<double>& exitance,
                           const std::array<double, 3>& point, const std::array<double, 3>& normal);

}  // namespace veltaro
