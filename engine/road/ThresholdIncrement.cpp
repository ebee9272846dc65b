#include "engine/road/ThresholdIncrement.h"

#include <cmath>

#include "engine/photometry/Conventions.h"
#include "engine/road/RoadField.h"

namespace veltaro {

namespace {
constexpr double kYoungConstant = 9.86;
constexpr double kAgeScale = 66.4;  // years
constexpr double kSightDownDeg = 1.0;
constexpr double kConeDeg = 60.0;
constexpr double kScreeningDeg = 20.0;
constexpr double kNearestDeg = 1.5;
constexpr double kLowLuminance = 0.05;  // cd/m2: the TI form holds from here
constexpr double kHighLuminance = 5.0;  // to here
}  // namespace

double VeilingConstant(double age) {
  const double a = age / kAgeScale;
  return kYoungConstant * (1.0 + a * a * a * a);
}

double VeilingLuminance(double eyeIlluminance, double thetaDeg, double age) {
  return VeilingConstant(age) * eyeIlluminance / (thetaDeg * thetaDeg);
}

double ThresholdIncrementPercent(double veilingLuminance, double averageLuminance) {
  if (!(averageLuminance > 0.0)) return 0.0;
  return 65.0 * veilingLuminance / std::pow(averageLuminance, 0.8);
}

bool ThresholdIncrementHolds(double averageLuminance) {
  return averageLuminance >= kLowLuminance && averageLuminance <= kHighLuminance;
}

VeilingSum VeilingLuminanceAt(const RoadLuminaires& luminaires, double ox, double oy, double age) {
  const double down = kSightDownDeg * units::kRadiansPerDegree;
  const double sx = std::cos(down);
  const double sz = -std::sin(down);
  const double screen = std::tan(kScreeningDeg * units::kRadiansPerDegree);
  const double cone = std::cos(kConeDeg * units::kRadiansPerDegree);
  const double nearest = std::cos(kNearestDeg * units::kRadiansPerDegree);
  VeilingSum sum;
  double eSum = 0.0;  // sum of E / theta^2
  for (size_t k = 0; k < luminaires.placements.size(); ++k) {
    const LuminairePlacement& p = luminaires.placements[k];
    const double ahead = p.x - ox;
    const double dz = p.MountingHeight - kEyeHeight;
    if (!(ahead > 0.0) || ahead > kGlareReach || !(dz > 0.0)) continue;
    if (dz > ahead * screen) continue;  // above the screening plane
    const double dy = p.y - oy;
    const double d = std::sqrt(ahead * ahead + dy * dy + dz * dz);
    const double cosTheta = (ahead * sx + dz * sz) / d;
    if (cosTheta < cone) continue;
    if (cosTheta > nearest) {
      sum.nearSight = true;
      continue;
    }
    const double theta = std::acos(cosTheta) * units::kDegreesPerRadian;
    // IntensityToward takes the point the light goes to; the eye stands kEyeHeight up.
    const double I = luminaires.IntensityToward(k, ox, oy, kEyeHeight);
    eSum += I * cosTheta / (d * d) / (theta * theta);
  }
  sum.luminance = VeilingConstant(age) * eSum;
  return sum;
}

}  // namespace veltaro
