#pragma once

#include "engine/diagrams/GridView.h"

namespace veltaro {

// The illuminance at (x, y) metres of the area, interpolated bilinearly between the grid points,
// which are taken to lie at the centres of an nx by ny division of the area. Within half a spacing
// of an edge the value is extrapolated from the first two points; beyond the last point it is
// held at the last one.
double InterpolateAt(const GridView& grid, double x, double y);

}  // namespace veltaro
