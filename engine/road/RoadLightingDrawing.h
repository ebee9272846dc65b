#pragma once

#include <string>
#include <vector>

#include "engine/diagrams/Canvas.h"
#include "engine/road/RoadEvaluation.h"

namespace veltaro {

// The lines of the per-lane table as the window, the report page and the command line show it:
// a heading, one line a lane, the carriageway's line, the illuminances, then the class check.
std::vector<std::string> RoadLightingTableLines(const RoadEvaluation& evaluation);

// The luminance levels of the iso-line plan (cd/m2): the contour fractions of the largest
// luminance the observer of `lane` (from 1) sees.
std::vector<double> RoadLuminanceLevels(const RoadEvaluation& evaluation, int lane);

// The segments of the iso-line at `level` through a grid of rows x columns values held by
// cells (value k at the centre of cell k): pairs of points in cell units from the grid's
// corner, x along the columns, y along the rows.
struct IsoSegment {
  double x0, y0, x1, y1;
};
std::vector<IsoSegment> IsoLineSegments(const std::vector<double>& grid, int rows, int columns,
                                        double level);

// Where on the canvas the picture goes, and how large its text and lines are: 1 for a window's
// pixels, more for the dots of a printed page.
struct RoadLightingBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  double scale = 1.0;
};

// The picture in the box: the title and the table at the top, and below it the field with its
// lanes and the iso-lines of the luminance that the observer of lane 1 sees, with their levels.
// An empty title leaves its line out.
void DrawRoadLighting(Canvas& canvas, const RoadEvaluation& evaluation, const std::string& title,
                      const RoadLightingBox& box);
// The same over the whole canvas, on white, at the scale of a window.
void DrawRoadLighting(Canvas& canvas, const RoadEvaluation& evaluation, const std::string& title);

}  // namespace veltaro
