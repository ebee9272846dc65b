#pragma once

#include "engine/core/Assert.h"
#include "engine/diagrams/GridView.h"

namespace veltaro {

// What the interpolation does at the far corner of the grid, where a cell has no neighbours.
enum class GridCorner {
  // The last point alone keeps its own value (the screen diagrams).
  LastPoint,
  // The whole last cell takes the last point's value (the printed iso-lux diagram, as printed
  // pages always have had it).
  LastCell,
};

// The one bilinear interpolation over a result grid: from the point (row, column) a fraction
// `across` of a spacing towards column + 1 and `down` towards row + 1. On the last column or row
// the missing neighbours are the points themselves, so the value is held there; the far corner
// follows `corner`. Callers map their own coordinates (metres, sub-points, fractions of the
// extent) to a cell inside the grid and the fractions within it. Inline, as the diagrams call it
// for every sub-point they draw.
inline double InterpolateCell(const GridView& grid, int row, int column, double across, double down,
                              GridCorner corner) {
  VELTARO_ASSERT(row >= 0 && row < grid.ny && column >= 0 && column < grid.nx);
  const bool atCorner = corner == GridCorner::LastCell
                            ? row >= grid.ny - 2 && column >= grid.nx - 2
                            : row == grid.ny - 1 && column == grid.nx - 1;
  if (atCorner) return grid.At(grid.ny - 1, grid.nx - 1);
  const GridCell g = CellAt(grid, row, column);
  const double a = g.g00 + across * (g.g01 - g.g00);
  const double b = g.g10 + across * (g.g11 - g.g10);
  return a + down * (b - a);
}

// The illuminance at (x, y) metres of the area, interpolated bilinearly between the grid points,
// which are taken to lie at the centres of an nx by ny division of the area. Within half a spacing
// of an edge the value is extrapolated from the first two points; beyond the last point it is
// held at the last one.
double InterpolateAt(const GridView& grid, double x, double y);

}  // namespace veltaro
