#pragma once

#include <optional>

#include "engine/core/CalculationResult.h"
#include "engine/core/LuxGrid.h"

namespace veltaro {

// The meaningful part of a result grid with the extent it covers: nx columns along x over lx
// metres, ny rows along y over ly metres, row 0 at the top of the drawn plan.
struct GridView {
  const LuxGrid* grid = nullptr;
  int nx = 0;
  int ny = 0;
  double lx = 0.0;
  double ly = 0.0;

  float At(int row, int column) const { return grid->At(row, column); }
};

// The grid of a result, or nothing when the result cannot be drawn: no grid, fewer than two points
// or more than the grid holds along an axis, or an extent that is not a positive number.
std::optional<GridView> DrawableGrid(const CalculationResult& result);

}  // namespace veltaro
