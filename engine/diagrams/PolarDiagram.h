#pragma once

#include <vector>

#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/IntensityCurves.h"
#include "engine/diagrams/SheetLabelFont.h"

namespace veltaro {

// Where a polar intensity diagram lies on the canvas: its centre, the radius of its outer ring
// and the value (cd/klm) that ring stands for. Nadir points down the page, the positive half of a
// plane to the right.
struct PolarFrame {
  Point centre;
  int radius = 0;
  double scaleMax = 1.0;
};

// The pixel of `value` cd/klm at `angle` degrees from nadir (negative: the left half).
Point PolarPoint(const PolarFrame& frame, double angle, double value);

// The polar diagram in the box: rings at quarters of the scale labelled in cd/klm, spokes every 30
// degrees labelled in degrees, each plane's curve through its tabulated angles (and between them
// in steps of at most 2 degrees, as the linear interpolation runs), and the key of the planes.
// Returns the frame it used.
PolarFrame DrawPolarDiagram(Canvas& canvas, int left, int top, int right, int bottom,
                            const std::vector<IntensityPlane>& planes,
                            int labelFont = kSheetLabelFont);

}  // namespace veltaro
