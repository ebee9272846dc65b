#pragma once

#include "engine/core/IESFileData.h"
#include "engine/core/LuminairePlacement.h"
#include "engine/photometry/Conventions.h"

namespace veltaro {

// Illuminance on the road at the plan offset (dx, dy) of the point from the luminaire. A Type B
// file is evaluated as on any horizontal area; a Type C or Type A file faces across the road
// (Orientation 0, 180, 90 or -90, any other value read as 0), is tilted by moving the point in
// the road's cross direction, and takes the cosine of the true incidence. Directions beyond the
// tabulated angles and a luminaire at height 0 or below give 0. The literal form, the reference
// of RoadwayEvaluator.
float RoadwayPointIlluminance(const IESFileData& slot, const LuminairePlacement& lum, double dx,
                              double dy, const IlluminanceOptions& options);

}  // namespace veltaro
