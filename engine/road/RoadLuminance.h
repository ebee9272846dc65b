#pragma once

#include <vector>

#include "engine/core/RoadSurface.h"
#include "engine/road/RoadLuminaires.h"

namespace veltaro {

// The luminance (cd/m2) of the road point (px, py) seen by an observer at (ox, oy):
// MF x sum of I x r(beta, tan epsilon) x 10^-4 / H^2 over the luminaires with tan epsilon up to
// 12. beta is the angle on the plan between the observer's look at the point and the point's
// look at the luminaire (0 with the luminaire beyond the point in line with the observer). A
// direction whose r the table does not give adds nothing. MF is options.MaintainanceFactor.
double RoadPointLuminance(const RoadSurface& surface, const RoadLuminaires& luminaires, double px,
                          double py, double ox, double oy);

// The figures of a luminance grid held as rows across the road, `along` points each.
struct LuminanceFigures {
  double average = 0.0;
  double minimum = 0.0;
  double maximum = 0.0;
  double uo = 0.0;  // minimum / average over the grid
  double ul = 0.0;  // minimum / maximum along row `centreRow`
};
LuminanceFigures SummariseLuminance(const std::vector<double>& grid, int along, int centreRow);

}  // namespace veltaro
