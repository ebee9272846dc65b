#include "engine/photometry/MountedUplight.h"

#include <cmath>

#include "engine/photometry/Conventions.h"
#include "engine/photometry/FluxPatches.h"

namespace veltaro {

namespace {

// Patches of half a degree: the horizon then cuts through at most a ring of them, a few
// thousandths of the flux near it.
constexpr double kPatch = 0.5;

}  // namespace

double UpwardLightRatioAsMounted(const SlotPhotometry& slot, double tiltDegrees, bool tiltApplies) {
  const double t = (tiltApplies ? tiltDegrees : 0.0) * units::kRadiansPerDegree;
  const double cosT = std::cos(t);
  const double sinT = std::sin(t);
  double up = 0.0;
  double total = 0.0;
  ForEachFluxPatch(slot, kPatch, [&](const FluxPatch& p) {
    // Turning about the x axis carries nadir toward +y.
    const double down = p.down * cosT - p.y * sinT;
    total += p.lumens;
    if (down < 0.0) up += p.lumens;
  });
  return total > 0.0 ? up / total : 0.0;
}

}  // namespace veltaro
