#pragma once

#include <vector>

#include "engine/core/LuminairePlacement.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/Conventions.h"

namespace veltaro {

// The luminaires of a road as every road quantity reads them: the placements, the one file
// they share and how its photometry is turned.
struct RoadLuminaires {
  std::vector<LuminairePlacement> placements;
  const SlotPhotometry* slot = nullptr;  // must outlive the value
  IlluminanceOptions options;            // CIEOrient; MaintainanceFactor where a figure takes it
  double c0Rotation = 0.0;

  // The intensity (cd, LumenScale applied, no maintenance factor) of luminaire k toward the
  // point (x, y, z) of the plan.
  double IntensityToward(size_t k, double x, double y, double z) const;
};

}  // namespace veltaro
