#pragma once

#include <vector>

#include "engine/core/PointMask.h"

namespace veltaro {

// A rectangle of a plot in fractions of its width and height, from its top-left corner.
struct FractionRect {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
  friend bool operator==(const FractionRect&, const FractionRect&) = default;
};

// The parts of a plot that lie off the calculated area (a cross road's corners), for a plot that
// puts grid column 0 on its left edge, column nx - 1 on its right one, row 0 on top. Each grid
// point off the area stands for the rectangle reaching half-way to its neighbours (to the edge at
// the grid's edge); neighbouring points off the area make one rectangle, rows of equal runs one
// rectangle. None for a whole grid.
std::vector<FractionRect> OffAreaParts(const PointMask& mask, int nx, int ny);

// Whether the point at fractions (fx, fy) of the plot lies on the area: its nearest grid point
// does.
bool OnArea(const PointMask& mask, int nx, int ny, double fx, double fy);

}  // namespace veltaro
