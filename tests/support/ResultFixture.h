#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

// A 500 x 500 point result over lx by ly metres under overlapping pools of light centred at
// `pools` (metres), each falling off over about `spread` metres: a large, smooth grid with many
// contours, for the diagrams' and the report's benchmarks.
inline CalculationResult PoolsOfLight(float lx, float ly,
                                      const std::vector<std::pair<double, double>>& pools,
                                      double spread) {
  return MakeResult(500, 500, lx, ly, [&](int j, int i) {
    const double x = i * double(lx) / 499;
    const double y = j * double(ly) / 499;
    double e = 2.0;
    for (const auto& [px, py] : pools) {
      const double d2 = (x - px) * (x - px) + (y - py) * (y - py);
      e += 300.0 / std::pow(1.0 + d2 / spread, 1.5);
    }
    return static_cast<float>(e);
  });
}

}  // namespace veltaro::testing
