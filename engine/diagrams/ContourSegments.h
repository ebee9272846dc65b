#pragma once

#include <vector>

#include "engine/diagrams/ContourLevels.h"
#include "engine/diagrams/GridView.h"

namespace veltaro {

// One piece of an iso-lux line, in metres of the grid's area (x from its left edge, y down from
// its top edge, as the rows run), with the level it belongs to (0 the highest).
struct ContourSegment {
  double x0, y0, x1, y1;
  int level;
};

// The iso-lux lines of a grid at the levels of `levels`, by marching squares over the cells
// between neighbouring grid points, which lie at the centres of an nx by ny division of the area
// as InterpolateAt takes them. A point counts as above a level when it is greater than it, as
// ContourLevels::Band counts it, so that the lines are the borders of the diagram's bands.
std::vector<ContourSegment> ContourSegments(const GridView& grid, const ContourLevels& levels);

}  // namespace veltaro
