#include "engine/photometry/PointQuantities.h"

#include <cmath>

#include "engine/photometry/Conventions.h"

namespace veltaro {

void PointQuantities::Add(double intensity, double dx, double dy, double dz,
                          double facingAzimuthDeg) {
  const double d2 = dx * dx + dy * dy + dz * dz;
  if (!(d2 > 0.0) || intensity == 0.0) return;
  const double d = std::sqrt(d2);
  const double horizontal = std::sqrt(dx * dx + dy * dy);
  const double cosEps = dz / d;
  const double sinEps = horizontal / d;
  const double a = facingAzimuthDeg * units::kRadiansPerDegree;
  const double nx = std::cos(a);
  const double ny = std::sin(a);
  // cos alpha on the plan; a luminaire straight above has no direction and counts as facing.
  const double cosAlpha = horizontal > 0.0 ? (dx * nx + dy * ny) / horizontal : 1.0;
  const double facing = (dx * nx + dy * ny) / d;
  if (cosEps > 0.0) Eh += intensity * cosEps / d2;
  if (facing > 0.0) Ev += intensity * facing / d2;
  Ez += intensity * sinEps / (units::kPi * d2);
  Esc += intensity * sinEps * (1.0 + cosAlpha) / (units::kPi * d2);
  if (cosEps > -1.0) Ehs += intensity * (1.0 + cosEps) / (4.0 * d2);
}

double FacingPlaneIlluminance(double intensity, double dx, double dy, double dz, double nx,
                              double ny, double nz) {
  const double d2 = dx * dx + dy * dy + dz * dz;
  if (!(d2 > 0.0)) return 0.0;
  const double facing = (dx * nx + dy * ny + dz * nz) / std::sqrt(d2);
  return facing > 0.0 ? intensity * facing / d2 : 0.0;
}

PointQuantities PointQuantities::Scaled(double maintenanceFactor) const {
  return {Eh * maintenanceFactor, Ev * maintenanceFactor, Ez * maintenanceFactor,
          Esc * maintenanceFactor, Ehs * maintenanceFactor};
}

}  // namespace veltaro
