#include "outdoor/RoadwayGrid.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "outdoor/FastArcTangent.h"

namespace veltaro {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// C of the point (X, Y') in the road frame: its direction, 0 to 360, with the axis cases taken
// exactly, the CIE offset, then one turn at most. `ratioDegrees(a, b)` is atan(a / b) in degrees.
template <class RatioDegrees>
double RoadwayC(double X, double Yt, bool cieOrient, RatioDegrees ratioDegrees) {
  double C = 0.0;
  if (Yt == 0.0) {
    C = X >= 0.0 ? 0.0 : 180.0;
  } else if (X == 0.0) {
    C = Yt > 0.0 ? 90.0 : 270.0;
  } else {
    const double a = ratioDegrees(std::fabs(Yt), std::fabs(X));
    if (X < 0.0 && Yt < 0.0)
      C = 180.0 + a;
    else if (Yt < 0.0)
      C = 360.0 - a;
    else if (X < 0.0)
      C = 180.0 - a;
    else
      C = a;
  }
  if (!cieOrient) C -= 90.0;
  if (C < 0.0)
    C += 360.0;
  else if (C > 360.0)
    C -= 360.0;
  return C;
}

double LibraryRatioDegrees(double a, double b) {
  return std::atan(a / b) * kDegreesPerRadian;
}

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
  const double I =
      TypeCIntensity(slot, gamma, RoadwayC(X, Yt, options.CIEOrient, LibraryRatioDegrees));
  const double E =
      I * SignedPower(std::cos(theta), 3) / (h * h) * options.MaintainanceFactor * slot.LumenScale;
  return static_cast<float>(E);
}

RoadwayEvaluator::RoadwayEvaluator(const IESFileData& slot, const LuminairePlacement& lum,
                                   const IlluminanceOptions& options)
    : isTypeB_(slot.IsTypeB), rotational_(slot.Symmetry == 1), cieOrient_(options.CIEOrient) {
  if (isTypeB_) {
    typeB_ = PointEvaluator(slot, lum, PointEvaluator::Plane::OutdoorHorizontal, 0.0, options);
    active_ = true;
    return;
  }
  h_ = lum.MountingHeight;
  active_ = h_ > 0.0 && slot.NumVertAngles >= 1 && slot.NumHorzAngles >= 1;
  if (!active_) return;
  lookup_ = IntensityLookup(slot);
  if (lum.Orientation == 90.0f)
    frame_ = Frame::Turned90;
  else if (lum.Orientation == 180.0f)
    frame_ = Frame::Turned180;
  else if (lum.Orientation == -90.0f)
    frame_ = Frame::TurnedMinus90;
  hSquared_ = h_ * h_;
  tanTilt_ = std::tan(lum.Tilt * kRadiansPerDegree);
  scale_ = options.MaintainanceFactor * slot.LumenScale / hSquared_;
}

float RoadwayEvaluator::Evaluate(double dx, double dy) const {
  if (!active_) return 0.0f;
  if (isTypeB_) return typeB_.Evaluate(dx, dy);
  double X, Y;
  switch (frame_) {
    case Frame::Turned90:
      X = -dy;
      Y = dx;
      break;
    case Frame::Turned180:
      X = -dx;
      Y = -dy;
      break;
    case Frame::TurnedMinus90:
      X = dy;
      Y = -dx;
      break;
    default:
      X = dx;
      Y = dy;
      break;
  }
  // -h tan(atan(Y / h) + t) by the tangent sum, without a trigonometric call per point.
  const double Yt = tanTilt_ == 0.0 ? -Y : -h_ * (Y + h_ * tanTilt_) / (h_ - Y * tanTilt_);
  const double gamma = FastArcTangent::RatioDegrees(std::sqrt(X * X + Yt * Yt), h_);
  const double I = lookup_.TypeC(
      gamma, rotational_ ? 0.0 : RoadwayC(X, Yt, cieOrient_, FastArcTangent::RatioDegrees));
  if (I == 0.0) return 0.0f;
  // cos(theta) of the untilted incidence: h / distance.
  const double cosTheta = h_ / std::sqrt(X * X + Y * Y + hSquared_);
  return static_cast<float>(I * (cosTheta * cosTheta * cosTheta) * scale_);
}

bool CalculateRoadwayGrid(const ProjectModel& model, const PlacementList& placements, int count,
                          const OutdoorArea& area, LuxGrid& grid, ProgressSink& progress,
                          int threads) {
  struct RoadLuminaire {
    RoadwayEvaluator evaluator;
    double x = 0.0;
    double y = 0.0;
    void operator()(const double* xs, int nx, double py, float* out) const {
      for (int i = 0; i < nx; ++i) out[i] = evaluator.Evaluate(xs[i] - x, py - y);
    }
  };

  const int nx = ClampCalcPoints(model.xCalcs);
  const int ny = ClampCalcPoints(model.yCalcs);
  const int n = ClampPlacementCount(count);
  const IlluminanceOptions options = OptionsOf(model);

  std::vector<RoadLuminaire> luminaires(static_cast<size_t>(n));
  for (int j = 0; j < n; ++j) {
    const LuminairePlacement& p = placements[j];
    RoadLuminaire& l = luminaires[static_cast<size_t>(j)];
    l.x = p.x;
    l.y = p.y;
    if (const IESFileData* slot = UsableSlot(model.Slots, p.Type))
      l.evaluator = RoadwayEvaluator(*slot, p, options);
  }

  const GridPoints points = GroundGridPoints(area, nx, ny);
  return FillOutdoorRows(luminaires.data(), n, points.xs.data(), nx, points.ys.data(), ny, grid,
                         progress, threads);
}

}  // namespace veltaro
