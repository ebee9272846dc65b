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

double RoadwayCOffset(bool cieOrient, double c0RotationDeg) {
  double offset = std::fmod((cieOrient ? 0.0 : 90.0) + c0RotationDeg, 360.0);
  if (offset < 0.0) offset += 360.0;
  return std::isfinite(offset) ? offset : (cieOrient ? 0.0 : 90.0);
}

double RoadwayIntensity(const SlotPhotometry& slot, const LuminairePlacement& lum, double dx,
                        double dy, double drop, const IlluminanceOptions& options,
                        double c0RotationDeg) {
  const double h = drop;
  if (!(h > 0.0)) return 0.0;
  if (slot.IsTypeB) {
    // The Type B form of the horizontal point formula, with the drop as the height.
    const double r = std::sqrt(dx * dx + dy * dy);
    const double psi =
        TypeBPlanAngle(dx, dy) + static_cast<double>(lum.Orientation) * kRadiansPerDegree;
    const double a = r * std::cos(psi);
    const double b = r * std::sin(psi);
    const double vRad = std::atan(b / h);
    const double H = std::atan(a * std::cos(vRad) / h) * kDegreesPerRadian;
    return TypeBIntensity(slot, H, vRad * kDegreesPerRadian - static_cast<double>(lum.Tilt));
  }
  const double t = lum.Tilt * kRadiansPerDegree;
  double X, Y;
  ToRoadFrame(lum.Orientation, dx, dy, X, Y);
  const double Yt = -h * std::tan(std::atan2(Y, h) + t);
  const double gamma =
      (X == 0.0 && Yt == 0.0) ? 0.0 : std::atan(std::sqrt(X * X + Yt * Yt) / h) * kDegreesPerRadian;
  // The direction of (X, Y') with no orientation added; the lookup wraps it into a turn.
  const double C = PlanDirection(X, Yt) - RoadwayCOffset(options.CIEOrient, c0RotationDeg);
  return TypeCIntensity(slot, gamma, C);
}

float RoadwayPointIlluminance(const SlotPhotometry& slot, const LuminairePlacement& lum, double dx,
                              double dy, const IlluminanceOptions& options, double c0RotationDeg) {
  if (slot.IsTypeB) return HorizontalPointIlluminance(slot, lum, dx, dy, options);
  const double h = lum.MountingHeight;
  if (!(h > 0.0)) return 0.0f;
  double X, Y;
  ToRoadFrame(lum.Orientation, dx, dy, X, Y);
  const double theta = std::atan(std::sqrt(X * X + Y * Y) / h);
  const double I = RoadwayIntensity(slot, lum, dx, dy, h, options, c0RotationDeg);
  const double E =
      I * SignedPower(std::cos(theta), 3) / (h * h) * options.MaintainanceFactor * slot.LumenScale;
  return static_cast<float>(E);
}

}  // namespace veltaro
