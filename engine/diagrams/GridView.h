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

// The four grid values of the cell whose top-left point is (row, column): along the last column
// or row the cell has no further point, and the one it has stands in for it.
struct GridCell {
  double g00, g01, g10, g11;  // (row, column), (row, column + 1), (row + 1, ...) ...
};
inline GridCell CellAt(const GridView& grid, int row, int column) {
  const int c1 = column == grid.nx - 1 ? column : column + 1;
  const int r1 = row == grid.ny - 1 ? row : row + 1;
  return {grid.At(row, column), grid.At(row, c1), grid.At(r1, column), grid.At(r1, c1)};
}

// The grid of a result, or nothing when the result cannot be drawn: no grid, fewer than two points
// or more than the grid holds along an axis, or an extent that is not a positive number.
std::optional<GridView> DrawableGrid(const CalculationResult& result);

}  // namespace veltaro
