#pragma once

#include <functional>
#include <memory>

#include "engine/core/CalculationResult.h"
#include "engine/core/GridStatistics.h"

namespace veltaro::testing {

// A result of nx by ny points over lx by ly metres, value(row, column) at each point, with the
// statistics a calculation would compute for it.
inline CalculationResult MakeResult(int nx, int ny, float lx, float ly,
                                    const std::function<float(int row, int column)>& value) {
  auto grid = std::make_shared<LuxGrid>();
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) grid->At(j, i) = value(j, i);
  }
  CalculationResult result;
  result.CalcCaption = "Custom Horizontal Area (Outdoor)";
  result.GridWidth = lx;
  result.GridHeight = ly;
  result.xCalcs = nx;
  result.yCalcs = ny;
  result.Statistics = ComputeGridStatistics(*grid, nx, ny);
  result.Grid = std::move(grid);
  return result;
}

inline CalculationResult MakeUniformResult(int nx, int ny, float lx, float ly, float value) {
  return MakeResult(nx, ny, lx, ly, [value](int, int) { return value; });
}

}  // namespace veltaro::testing
