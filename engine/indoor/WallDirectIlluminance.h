#pragma once

#include <array>

#include "engine/core/Progress.h"
#include "engine/indoor/IndoorGrid.h"

namespace veltaro {

// The cells of the grid each wall is averaged over are at most this size (m) along it and up it,
// and the grid has at most kMaxCalcPoints cells each way.
inline constexpr double kWallCellSize = 0.1;

// The average direct illuminance (lux) on each wall of a room of roomWidth (x) x roomLength (y),
// in the order of SurfaceIlluminances::Wall: the walls at y = 0, y = roomLength, x = 0 and
// x = roomWidth. A wall is the room cavity's, from the input's work plane up to its ceiling, as
// the zonal method's walls are; each of its cells' centres takes the illuminance on the wall
// facing into the room from the input's luminaires by the grids' own evaluator (the facing
// kernel, the part sources of a large luminaire, only luminaires above the point), times the
// maintenance factor. The input's area and quantity are not used. Rows of cells run on `threads`
// threads (0: all cores) and give the same bits for any number; they report no progress, and
// return false when `progress` is cancelled.
bool ComputeWallDirectIlluminance(const IndoorGridInput& input, double roomWidth, double roomLength,
                                  std::array<double, 4>& walls, ProgressSink& progress,
                                  int threads = 0);

}  // namespace veltaro
