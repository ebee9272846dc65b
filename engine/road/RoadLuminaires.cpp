#include "engine/road/RoadLuminaires.h"

#include "engine/outdoor/RoadwayPointIlluminance.h"

namespace veltaro {

double RoadLuminaires::IntensityToward(size_t k, double x, double y, double z) const {
  const LuminairePlacement& p = placements[k];
  const double drop = static_cast<double>(p.MountingHeight) - z;
  return RoadwayIntensity(*slot, p, x - p.x, y - p.y, drop, options, c0Rotation) *
         static_cast<double>(slot->LumenScale);
}

}  // namespace veltaro
