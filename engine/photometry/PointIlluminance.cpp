#include "engine/photometry/PointIlluminance.h"

#include <cmath>

#include "engine/photometry/AngleTable.h"

namespace veltaro {

using units::kDegreesPerRadian;
using units::kPi;
using units::kRadiansPerDegree;
namespace {

// The bilinear lookup at horizontal angle H and vertical angle V; 0 outside the tables.
double Interpolated(const SlotPhotometry& slot, double H, double V) {
  const float* horz = slot.HorzAngles.data();
  const float* vert = slot.VertAngles.data();
  const int nH = slot.NumHorzAngles;
  const int nV = slot.NumVertAngles;
  if (!InRange(horz, nH, H) || !InRange(vert, nV, V)) return 0.0;
  const int j = FindInterval(horz, nH, H);
  const int i = FindInterval(vert, nV, V);
  return Bilinear(slot.CandelaRow(j) + i, VerticalStep(slot), HorizontalStep(slot),
                  Fraction(vert, nV, i, V), Fraction(horz, nH, j, H));
}

float PointIlluminance(const SlotPhotometry& slot, const LuminairePlacement& lum, double X,
                       double Y, double h, bool outdoor, const IlluminanceOptions& options) {
  if (!(h > 0.0) || !TablesUsable(slot)) return 0.0f;
  const double intensity = IntensityTowardPoint(slot, lum, X, Y, h, outdoor, options);
  if (intensity == 0.0) return 0.0f;
  const double r = std::sqrt(X * X + Y * Y);
  double k = 0.0;
  if (slot.IsTypeB) {
    k = SignedPower(std::cos(std::atan(r / h)), 3.0);
  } else {
    const double gamma = (X == 0.0 && Y == 0.0) ? 0.0 : std::atan(r / h) * kDegreesPerRadian;
    k = SignedPower(std::cos(gamma * kRadiansPerDegree), 3.0);
  }
  return static_cast<float>(intensity * k / (h * h) * options.MaintainanceFactor *
                            static_cast<double>(slot.LumenScale));
}

}  // namespace

double IntensityTowardPoint(const SlotPhotometry& slot, const LuminairePlacement& lum, double X,
                            double Y, double h, bool tilted, const IlluminanceOptions& options) {
  if (!(h > 0.0) || !TablesUsable(slot)) return 0.0;
  const double r = std::sqrt(X * X + Y * Y);
  if (slot.IsTypeB) {
    const double psi =
        TypeBPlanAngle(X, Y) + static_cast<double>(lum.Orientation) * kRadiansPerDegree;
    const double a = r * std::cos(psi);
    const double b = r * std::sin(psi);
    const double vRad = std::atan(b / h);
    const double H = std::atan(a * std::cos(vRad) / h) * kDegreesPerRadian;
    double V = vRad * kDegreesPerRadian;
    if (tilted) V -= static_cast<double>(lum.Tilt);  // outdoor floodlights may be tilted
    return TypeBIntensity(slot, H, V);
  }
  const double gamma = (X == 0.0 && Y == 0.0) ? 0.0 : std::atan(r / h) * kDegreesPerRadian;
  double C = 0.0;
  if (slot.Symmetry != 1) {
    C = PlanDirection(X, Y) + static_cast<double>(lum.Orientation);
    if (!options.CIEOrient) C -= 90.0;
  }
  return TypeCIntensity(slot, gamma, C);
}

double SignedPower(double base, double exponent) {
  if (base == 0.0) return 0.0;
  const double magnitude = std::exp2(exponent * std::log2(std::fabs(base)));
  return base < 0.0 ? -magnitude : magnitude;
}

double TypeBPlanAngle(double X, double Y) {
  if (X == 0.0) return Y < 0.0 ? -kPi / 2.0 : kPi / 2.0;
  return std::atan2(Y, X);
}

double PlanDirection(double X, double Y) {
  if (Y == 0.0) return X < 0.0 ? 180.0 : 0.0;
  if (X == 0.0) return Y < 0.0 ? 270.0 : 90.0;
  const double t = std::atan(std::fabs(Y) / std::fabs(X)) * kDegreesPerRadian;
  if (X < 0.0 && Y < 0.0) return 180.0 + t;
  if (X > 0.0 && Y < 0.0) return 360.0 - t;
  if (X < 0.0 && Y > 0.0) return 180.0 - t;
  return t;
}

double TypeBIntensity(const SlotPhotometry& slot, double H, double V) {
  if (!TablesUsable(slot)) return 0.0;
  return Interpolated(slot, H, V);
}

double TypeCIntensity(const SlotPhotometry& slot, double gamma, double C) {
  if (!TablesUsable(slot)) return 0.0;
  if (slot.Symmetry == 1) {
    const float* vert = slot.VertAngles.data();
    const int nV = slot.NumVertAngles;
    gamma = std::fabs(gamma);
    if (!InRange(vert, nV, gamma)) return 0.0;
    const int i = FindInterval(vert, nV, gamma);
    return VerticalInterpolation(slot.Candela.data() + i, VerticalStep(slot),
                                 Fraction(vert, nV, i, gamma));
  }
  return Interpolated(slot, FoldHorizontalAngle(slot.Symmetry, WrapToFullTurn(C)), gamma);
}

float IndoorPointIlluminance(const SlotPhotometry& slot, const LuminairePlacement& lum, double X,
                             double Y, double workPlaneHeight, const IlluminanceOptions& options) {
  const double h = static_cast<double>(lum.MountingHeight) - workPlaneHeight;
  return PointIlluminance(slot, lum, X, Y, h, false, options);
}

float HorizontalPointIlluminance(const SlotPhotometry& slot, const LuminairePlacement& lum,
                                 double X, double Y, const IlluminanceOptions& options) {
  return PointIlluminance(slot, lum, X, Y, static_cast<double>(lum.MountingHeight), true, options);
}

}  // namespace veltaro
