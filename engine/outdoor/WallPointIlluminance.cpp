#include "engine/outdoor/WallPointIlluminance.h"

#include <cmath>

#include "engine/photometry/PointIlluminance.h"

namespace veltaro {

using units::kDegreesPerRadian;
using units::kRadiansPerDegree;

double TurnedAimCotangent(double orientationRad) {
  if (std::fabs(std::cos(orientationRad)) < 1e-12) return 0.0;
  return 1.0 / std::tan(orientationRad);
}

float WallPointIlluminance(const SlotPhotometry& slot, const LuminairePlacement& lum, double u,
                           double v, const IlluminanceOptions& options) {
  const double Lx = lum.x, Ly = lum.y, Lh = lum.MountingHeight;
  if (!(Ly > 0.0) || slot.NumVertAngles < 1 || slot.NumHorzAngles < 1) return 0.0f;
  const double dz = v - Lh;
  const double tau = std::atan(std::sqrt(dz * dz + (Lx - u) * (Lx - u)) / Ly);
  double I = 0.0;
  if (slot.IsTypeB) {
    const double O = lum.Orientation * kRadiansPerDegree;
    double dzTurned = dz;
    if (lum.Orientation != 0.0f) {
      const double yCot = Ly * TurnedAimCotangent(O);
      const double denominator = yCot + u - Lx;
      if (denominator == 0.0) return 0.0f;
      dzTurned = dz * (Ly * std::sin(O) + yCot) / denominator;
    }
    const double g = std::atan2(dzTurned, Ly);
    const double H = lum.Orientation + std::atan2(std::cos(g) * (Lx - u), Ly) * kDegreesPerRadian;
    const double V = g * kDegreesPerRadian - (90.0 - lum.Tilt);
    I = TypeBIntensity(slot, H, V);
  } else {
    const double gamma =
        90.0 + std::atan(dz / std::sqrt((u - Lx) * (u - Lx) + Ly * Ly)) * kDegreesPerRadian;
    if (gamma > slot.VertAngles[static_cast<size_t>(slot.NumVertAngles - 1)]) return 0.0f;
    double C = std::atan((Lx - u) / Ly) * kDegreesPerRadian + lum.Orientation;
    if (!options.CIEOrient) C -= 90.0;
    I = TypeCIntensity(slot, gamma, C);  // which wraps C into a turn
  }
  const double E =
      I * SignedPower(std::cos(tau), 3) / (Ly * Ly) * options.MaintainanceFactor * slot.LumenScale;
  return static_cast<float>(E);
}

}  // namespace veltaro
