#include "engine/outdoor/RoadwayPointIlluminance.h"

#include <cmath>

#include "engine/photometry/PointIlluminance.h"

namespace veltaro {

using units::kDegreesPerRadian;
using units::kRadiansPerDegree;

namespace {

// Only the four exact orientations turn the road frame; the comparison is on the stored value.
void ToRoadFrame(float orientation, double dx, double dy, double& X, double& Y) {
  if (orientation == 90.0f) {
    X = -dy;
    Y = dx;
  } else if (orientation == 180.0f) {
    X = -dx;
    Y = -dy;
  } else if (orientation == -90.0f) {
    X = dy;
    Y = -dx;
  } else {
    X = dx;
    Y = dy;
  }
}

}  // namespace

float RoadwayPointIlluminance(const IESFileData& slot, const LuminairePlacement& lum, double dx,
                              double dy, const IlluminanceOptions& options) {
  if (slot.IsTypeB) return HorizontalPointIlluminance(slot, lum, dx, dy, options);
  const double h = lum.MountingHeight;
  if (!(h > 0.0)) return 0.0f;
  const double t = lum.Tilt * kRadiansPerDegree;
  double X, Y;
  ToRoadFrame(lum.Orientation, dx, dy, X, Y);
  const double theta = std::atan(std::sqrt(X * X + Y * Y) / h);
  const double Yt = -h * std::tan(std::atan2(Y, h) + t);
  const double gamma =
      (X == 0.0 && Yt == 0.0) ? 0.0 : std::atan(std::sqrt(X * X + Yt * Yt) / h) * kDegreesPerRadian;
  // The direction of (X, Y') with no orientation added; the lookup wraps it into a turn.
  const double C = PlanDirection(X, Yt) - (options.CIEOrient ? 0.0 : 90.0);
  const double I = TypeCIntensity(slot, gamma, C);
  const double E =
      I * SignedPower(std::cos(theta), 3) / (h * h) * options.MaintainanceFactor * slot.LumenScale;
  return static_cast<float>(E);
}

}  // namespace veltaro
