#include "outdoor/RoadwayGrid.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace veltaro {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// Direction of (X, Y) in degrees, 0 to 360, with the axis cases taken exactly.
double DirectionDegrees(double X, double Y) {
  if (Y == 0.0) return X >= 0.0 ? 0.0 : 180.0;
  if (X == 0.0) return Y > 0.0 ? 90.0 : 270.0;
  const double a = std::atan(std::fabs(Y) / std::fabs(X)) * kDegreesPerRadian;
  if (X < 0.0 && Y < 0.0) return 180.0 + a;
  if (Y < 0.0) return 360.0 - a;
  if (X < 0.0) return 180.0 - a;
  return a;
}

// C from the direction of (X, Y'): the CIE offset, then one turn at most into 0 to 360.
double RoadwayC(double X, double Yt, bool cieOrient) {
  double C = DirectionDegrees(X, Yt);
  if (!cieOrient) C -= 90.0;
  if (C < 0.0)
    C += 360.0;
  else if (C > 360.0)
    C -= 360.0;
  return C;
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
  const double I = TypeCIntensity(slot, gamma, RoadwayC(X, Yt, options.CIEOrient));
  const double E =
      I * SignedPower(std::cos(theta), 3) / (h * h) * options.MaintainanceFactor * slot.LumenScale;
  return static_cast<float>(E);
}

RoadwayEvaluator::RoadwayEvaluator(const IESFileData& slot, const LuminairePlacement& lum,
                                   const IlluminanceOptions& options)
    : slot_(&slot), isTypeB_(slot.IsTypeB), cieOrient_(options.CIEOrient) {
  if (isTypeB_) {
    typeB_ = PointEvaluator(slot, lum, PointEvaluator::Plane::OutdoorHorizontal, 0.0, options);
    active_ = true;
    return;
  }
  h_ = lum.MountingHeight;
  active_ = h_ > 0.0;
  if (!active_) return;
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
  const double Yt = -h_ * (Y + h_ * tanTilt_) / (h_ - Y * tanTilt_);
  const double gamma = (X == 0.0 && Yt == 0.0)
                           ? 0.0
                           : std::atan(std::sqrt(X * X + Yt * Yt) / h_) * kDegreesPerRadian;
  const double I = TypeCIntensity(*slot_, gamma, RoadwayC(X, Yt, cieOrient_));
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
    float operator()(double px, double py) const { return evaluator.Evaluate(px - x, py - y); }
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
