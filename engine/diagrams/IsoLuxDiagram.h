#pragma once

#include "engine/core/CalculationResult.h"
#include "engine/core/IsoLuxLevelChoice.h"
#include "engine/core/Progress.h"
#include "engine/diagrams/Canvas.h"

namespace veltaro {

// How the bands are shown: both false draws contour lines; IsoLGrey wins over IsoLShade where
// both are set, except that the legend keeps its "> " prefix and the gauge its shading pace.
struct IsoLuxOptions {
  bool IsoLShade = false;
  bool IsoLGrey = false;
  // Where the contours are; the fractions of the maximum unless the project chose otherwise.
  IsoLuxLevelChoice Levels;
};

// Draws the whole iso-lux diagram of the result on the canvas, laid out for the canvas's size:
// the banded plan, its frame, the contour labels, the distance scales, the legend and the
// statistics. Returns false, drawing nothing, when the result holds no drawable grid or the
// canvas has no area.
bool DrawIsoLux(Canvas& canvas, const CalculationResult& result, const IsoLuxOptions& options,
                ProgressSink* progress = nullptr);

}  // namespace veltaro
