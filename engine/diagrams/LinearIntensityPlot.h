#pragma once

#include <vector>

#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/IntensityCurves.h"
#include "engine/diagrams/SheetLabelFont.h"

namespace veltaro {

// Where a linear (Cartesian) intensity plot lies: the angle range across and the cd/klm up.
struct LinearFrame {
  int left = 0, top = 0, right = 0, bottom = 0;
  double angleFrom = -90.0, angleTo = 90.0;  // degrees
  double scaleMax = 1.0;                     // cd/klm at the top
};

Point LinearPoint(const LinearFrame& frame, double angle, double value);

// The angle range that shows a beam: out to one and a half times the widest field half-angle
// of the planes, in whole steps of 5 degrees, at least 10 and at most 90.
double LinearHalfRange(const std::vector<IntensityPlane>& planes);

// The plot in the box: the grid with its angle and cd/klm labels and each plane's curve through
// its tabulated angles within the range.
LinearFrame DrawLinearIntensityPlot(Canvas& canvas, int left, int top, int right, int bottom,
                                    const std::vector<IntensityPlane>& planes,
                                    int labelFont = kSheetLabelFont);

}  // namespace veltaro
