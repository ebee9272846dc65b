#include "engine/outdoor/RoadwayGrid.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/outdoor/FastArcTangent.h"
#include "engine/outdoor/RowLookup.h"
#include "engine/photometry/VectorLanes.h"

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
  switch (frame_) {
    case Frame::Turned90:
      xAlong_ = 0.0, xAcross_ = -1.0, yAlong_ = 1.0, yAcross_ = 0.0;
      break;
    case Frame::Turned180:
      xAlong_ = -1.0, xAcross_ = 0.0, yAlong_ = 0.0, yAcross_ = -1.0;
      break;
    case Frame::TurnedMinus90:
      xAlong_ = 0.0, xAcross_ = 1.0, yAlong_ = -1.0, yAcross_ = 0.0;
      break;
    default:
      break;
  }
  symmetry_ = slot.Symmetry;
  indexed_ = lookup_.Indexable(rotational_);
  indexing_ = lookup_.RowIndexing();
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

// First pass over a block: the vertical angle, the folded horizontal angle and cos^3 of the
// incidence with the scale factors, lane by lane as Evaluate forms them. In the frames along the
// road Y, and with it Y', is the same over the row.
template <class V, bool rotational, bool indexed, bool constantY>
VELTARO_HOT_INLINE void RoadwayEvaluator::Angles(const double* xs, int count, double shift,
                                                 double dy, RowBlock& block) const {
  using namespace lanes;
  const V h = Both<V>(h_);
  const double xRow = dy * xAcross_, yRow = dy * yAcross_;
  const double hTan = h_ * tanTilt_;
  const bool tilted = tanTilt_ != 0.0;
  const double convention = cieOrient_ ? 0.0 : 90.0;
  const double YtRow = tilted ? -h_ * (yRow + hTan) / (h_ - yRow * tanTilt_) : -yRow;
  for (int k = 0; k < count; k += kLanes<V>) {
    const V d = LoadLanes<V>(xs, k, count, shift);
    const V X = d * xAlong_ + xRow;
    V Y, Yt;
    if constexpr (constantY) {
      Y = Both<V>(yRow);
      Yt = Both<V>(YtRow);
    } else {
      Y = d * yAlong_ + yRow;
      Yt = tilted ? -h_ * (Y + hTan) / (h_ - Y * tanTilt_) : -Y;
    }
    const V X2 = X * X;
    const V gamma = AtanOfRatio(Sqrt(X2 + Yt * Yt), h) * kDegreesPerRadian;
    const V cosTheta = h_ / Sqrt(X2 + Y * Y + hSquared_);
    const V factor = cosTheta * cosTheta * cosTheta * scale_;
    V C{};
    if constexpr (!rotational) {
      // The direction of (X, Y') from +X: the axes exactly, else atan(|Y'| / |X|) turned into
      // its quadrant.
      const V a = AtanOfRatio(Abs(Yt), Abs(X)) * kDegreesPerRadian;
      const auto behind = X < 0.0;
      const auto below = Yt < 0.0;
      // Signs by two selects: comparing the masks themselves takes integer vector instructions
      // that AVX lacks.
      const V turned = Select<V>(behind, -a, a);
      C = Select<V>(behind, Both<V>(180.0), Select<V>(below, Both<V>(360.0), Both<V>(0.0))) +
          Select<V>(below, -turned, turned);
      C = Select<V>(X == 0.0, Select<V>(Yt > 0.0, Both<V>(90.0), Both<V>(270.0)), C);
      C = Select<V>(Yt == 0.0, Select<V>(behind, Both<V>(180.0), Both<V>(0.0)), C);
      C = C - convention;
      C = C + Select<V>(C < 0.0, Both<V>(360.0), Both<V>(0.0)) -
          Select<V>(C > 360.0, Both<V>(360.0), Both<V>(0.0));
      C = FoldLanes(symmetry_, C);
    }
    Stage<V, indexed, rotational>(indexing_, block, k, gamma, C, factor);
  }
}

template <class V, bool rotational, bool indexed>
VELTARO_HOT_INLINE void RoadwayEvaluator::Block(const double* xs, int count, double shift,
                                                double dy, float* out) const {
  RowBlock block;
  if (yAlong_ == 0.0)
    Angles<V, rotational, indexed, true>(xs, count, shift, dy, block);
  else
    Angles<V, rotational, indexed, false>(xs, count, shift, dy, block);
  FinishRowBlock<V, indexed, rotational>(lookup_, block, count, out);
}

template <class V>
VELTARO_HOT_INLINE void RoadwayEvaluator::Rows(const double* xs, int count, double shift, double dy,
                                               float* out) const {
  for (int start = 0; start < count; start += RowBlock::kSize) {
    const int n = std::min(RowBlock::kSize, count - start);
    const double* x = xs + start;
    float* o = out + start;
    if (indexed_) {
      if (rotational_)
        Block<V, true, true>(x, n, shift, dy, o);
      else
        Block<V, false, true>(x, n, shift, dy, o);
    } else {
      if (rotational_)
        Block<V, true, false>(x, n, shift, dy, o);
      else
        Block<V, false, false>(x, n, shift, dy, o);
    }
  }
}

#if defined(VELTARO_WIDE_ROWS)
__attribute__((target("avx"), flatten)) void RoadwayEvaluator::WideRows(const double* xs, int count,
                                                                        double shift, double dy,
                                                                        float* out) const {
  Rows<lanes::Quad>(xs, count, shift, dy, out);
}
#else
void RoadwayEvaluator::WideRows(const double* xs, int count, double shift, double dy,
                                float* out) const {
  Rows<lanes::Pair>(xs, count, shift, dy, out);
}
#endif

void RoadwayEvaluator::EvaluateRow(const double* xs, int count, double shift, double dy,
                                   float* out) const {
  if (!active_) {
    std::fill(out, out + std::max(count, 0), 0.0f);
  } else if (isTypeB_) {
    typeB_.EvaluateRow(xs, count, shift, dy, out);
  } else if (count >= 4 && WideRowsInUse()) {
    WideRows(xs, count, shift, dy, out);
  } else {
    Rows<lanes::Pair>(xs, count, shift, dy, out);
  }
}

bool CalculateRoadwayGrid(const ProjectModel& model, const PlacementList& placements, int count,
                          const OutdoorArea& area, LuxGrid& grid, ProgressSink& progress,
                          int threads) {
  struct RoadLuminaire {
    RoadwayEvaluator evaluator;
    double x = 0.0;
    double y = 0.0;
    void operator()(const double* xs, int nx, double py, float* out) const {
      evaluator.EvaluateRow(xs, nx, -x, py - y, out);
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
