#pragma once

#include "engine/diagrams/GridView.h"

namespace veltaro {

// The illuminance at the fractions fx, fy (0 to 1) of the grid's extent, grid column 0 on the
// left edge and column nx - 1 on the right, row 0 on the top edge and row ny - 1 on the bottom;
// bilinear between the four grid points around it.
double FractionValue(const GridView& grid, double fx, double fy);

}  // namespace veltaro
