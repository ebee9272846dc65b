#include "engine/editors/AimingFormulas.h"

#include <cmath>
#include <numbers>

namespace veltaro {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

}  // namespace

float OrientationTowards(AimingRules rules, float x0, float y0, float ax, float ay) {
  const double dx = static_cast<double>(ax) - x0;
  // The plan direction that Orientation 0 points to.
  const double forward =
      rules == AimingRules::Ground ? static_cast<double>(ay) - y0 : static_cast<double>(y0) - ay;
  if (ax == x0) {
    if (rules == AimingRules::Ground) return ay >= y0 ? 0.0f : 180.0f;
    return ay > y0 ? 180.0f : 0.0f;
  }
  if (ay == y0) return ax >= x0 ? 90.0f : -90.0f;
  return static_cast<float>(std::atan2(dx, forward) * kDegrees);
}

float TiltTowards(float x0, float y0, float ax, float ay, float height) {
  const double dy = static_cast<double>(ay) - y0;
  const double dx = static_cast<double>(ax) - x0;
  const float d = static_cast<float>(std::sqrt(dy * dy + dx * dx));
  if (d == 0.0f) return 0.0f;
  if (!(height > 0.0f)) return 90.0f;
  return static_cast<float>(std::atan(static_cast<double>(d) / height) * kDegrees);
}

}  // namespace veltaro
