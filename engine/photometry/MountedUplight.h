#pragma once

#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// The upward light ratio of a luminaire as it is mounted: the share of its flux that goes above
// the horizontal once the project's tilt has turned it. A Type B beam tilts up toward its aim (the
// point formula's V - Tilt), and a Type C luminaire where tilt applies to it (on the road) turns
// its nadir toward C = 90, across the road; `tiltApplies` says whether the placement's tilt acts
// on this file, as Conventions.h has it. Orientation turns the luminaire about the vertical and
// leaves the ratio as it is. 0 for a table without light.
double UpwardLightRatioAsMounted(const SlotPhotometry& slot, double tiltDegrees, bool tiltApplies);

}  // namespace veltaro
