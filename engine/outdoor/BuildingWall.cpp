#include "engine/outdoor/BuildingWall.h"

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

// 1 / tan O, exactly 0 at a right angle: the tangent of 90 degrees in floating point is merely
// huge, which would turn the correction's division by zero at the luminaire's own x into a
// spurious finite value.
double TurnedAimCotangent(double orientationRad) {
  if (std::fabs(std::cos(orientationRad)) < 1e-12) return 0.0;
  return 1.0 / std::tan(orientationRad);
}

// One turn at most into 0 to 360, as the lookup expects.
double WrapOnce(double C) {
  if (C < 0.0) return C + 360.0;
  if (C > 360.0) return C - 360.0;
  return C;
}

double LastAngle(const std::vector<float>& angles, int count) {
  return angles[static_cast<size_t>(count - 1)];
}

}  // namespace

float WallPointIlluminance(const IESFileData& slot, const LuminairePlacement& lum, double u,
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
    const int nh = slot.NumHorzAngles, nv = slot.NumVertAngles;
    if (H < slot.HorzAngles[0] || H > LastAngle(slot.HorzAngles, nh) || V < slot.VertAngles[0] ||
        V > LastAngle(slot.VertAngles, nv))
      return 0.0f;
    I = TypeBIntensity(slot, H, V);
  } else {
    const double gamma =
        90.0 + std::atan(dz / std::sqrt((u - Lx) * (u - Lx) + Ly * Ly)) * kDegreesPerRadian;
    if (gamma > LastAngle(slot.VertAngles, slot.NumVertAngles)) return 0.0f;
    double C = std::atan((Lx - u) / Ly) * kDegreesPerRadian + lum.Orientation;
    if (!options.CIEOrient) C -= 90.0;
    I = TypeCIntensity(slot, gamma, WrapOnce(C));
  }
  const double E =
      I * SignedPower(std::cos(tau), 3) / (Ly * Ly) * options.MaintainanceFactor * slot.LumenScale;
  return static_cast<float>(E);
}

WallEvaluator::WallEvaluator(const IESFileData& slot, const LuminairePlacement& lum,
                             const IlluminanceOptions& options)
    : isTypeB_(slot.IsTypeB),
      rotational_(slot.Symmetry == 1),
      x_(lum.x),
      y_(lum.y),
      h_(lum.MountingHeight),
      orientationDeg_(lum.Orientation) {
  active_ = y_ > 0.0 && slot.NumVertAngles >= 1 && slot.NumHorzAngles >= 1;
  if (!active_) return;
  lookup_ = IntensityLookup(slot);
  indexed_ = lookup_.Indexable(!isTypeB_ && rotational_);
  indexing_ = lookup_.RowIndexing();
  ySquared_ = y_ * y_;
  scale_ = options.MaintainanceFactor * slot.LumenScale / ySquared_;
  if (isTypeB_) {
    turned_ = lum.Orientation != 0.0f;
    if (turned_) {
      const double O = lum.Orientation * kRadiansPerDegree;
      yCot_ = y_ * TurnedAimCotangent(O);
      corrNumerator_ = y_ * std::sin(O) + yCot_;
    }
    verticalOffsetDeg_ = 90.0 - lum.Tilt;
    vMin_ = lookup_.FirstVertical();
    vMax_ = lookup_.LastVertical();
  } else {
    cOffsetDeg_ = options.CIEOrient ? 0.0 : 90.0;
    lastVertDeg_ = lookup_.LastVertical();
    symmetry_ = slot.Symmetry;
    // atan lies within 90 degrees, so one wrap brings C into 0 to 360 while the offset stays
    // within 270 of it; a project file's wilder Orientation takes the scalar wrap.
    oneWrap_ = std::fabs(orientationDeg_ - cOffsetDeg_) <= 270.0;
  }
}

float WallEvaluator::Evaluate(double u, double v) const {
  if (!active_) return 0.0f;
  const double dz = v - h_;
  const double dx = x_ - u;
  return isTypeB_ ? EvaluateTypeB(dx, dz) : EvaluateTypeC(dx, dz);
}

float WallEvaluator::EvaluateTypeB(double dx, double dz) const {
  double dzTurned = dz;
  if (turned_) {
    const double denominator = yCot_ - dx;  // y / tan O + u - x
    if (denominator == 0.0) return 0.0f;
    dzTurned = dz * corrNumerator_ / denominator;
  }
  // With y > 0, atan2(dz', y) is atan(dz' / y) and cos of it is y / hypot(dz', y).
  const double V = FastArcTangent::Degrees(dzTurned / y_) - verticalOffsetDeg_;
  if (V < vMin_ || V > vMax_) return 0.0f;
  const double H =
      orientationDeg_ + FastArcTangent::Degrees(dx / std::sqrt(dzTurned * dzTurned + ySquared_));
  const double I = lookup_.TypeB(H, V);
  if (I == 0.0) return 0.0f;
  const double cosTau = y_ / std::sqrt(dz * dz + dx * dx + ySquared_);
  return static_cast<float>(I * (cosTau * cosTau * cosTau) * scale_);
}

float WallEvaluator::EvaluateTypeC(double dx, double dz) const {
  const double horizontal2 = dx * dx + ySquared_;
  const double gamma = 90.0 + FastArcTangent::Degrees(dz / std::sqrt(horizontal2));
  if (gamma > lastVertDeg_) return 0.0f;
  const double C =
      rotational_ ? 0.0 : FastArcTangent::Degrees(dx / y_) + orientationDeg_ - cOffsetDeg_;
  const double I = lookup_.TypeC(gamma, WrapOnce(C));
  if (I == 0.0) return 0.0f;
  const double cosTau = y_ / std::sqrt(dz * dz + horizontal2);
  return static_cast<float>(I * (cosTau * cosTau * cosTau) * scale_);
}

// First passes over a block: the table angles of each point and cos^3 of its incidence with the
// scale factors, lane by lane as EvaluateTypeB and EvaluateTypeC form them. A point the
// correction cannot place gets a NaN vertical angle, which no table covers.
template <class V, bool turned, bool indexed>
VELTARO_HOT_INLINE void WallEvaluator::TypeBAngles(const double* us, int count, double dz,
                                                   RowBlock& block) const {
  using namespace lanes;
  const V y = Both<V>(y_);
  const double dz2 = dz * dz;
  const double dzNumerator = dz * corrNumerator_;
  for (int k = 0; k < count; k += kLanes<V>) {
    const V dx = x_ - LoadLanes<V>(us, k, count, 0.0);
    V dzTurned = Both<V>(dz);
    V undefined = Both<V>(0.0);
    if constexpr (turned) {
      const V denominator = yCot_ - dx;
      dzTurned = dzNumerator / denominator;
      undefined = Select<V>(denominator == 0.0, Both<V>(__builtin_nan("")), undefined);
    }
    const V vDeg = CopySign(AtanOfRatio(Abs(dzTurned), y), dzTurned) * kDegreesPerRadian;
    const V vert = (vDeg - verticalOffsetDeg_) + undefined;
    const V across = Sqrt(dzTurned * dzTurned + ySquared_);
    const V horz = orientationDeg_ + CopySign(AtanOfRatio(Abs(dx), across), dx) * kDegreesPerRadian;
    const V cosTau = y_ / Sqrt(dz2 + dx * dx + ySquared_);
    Stage<V, indexed, false>(indexing_, block, k, vert, horz, cosTau * cosTau * cosTau * scale_);
  }
}

template <class V, bool rotational, bool indexed>
VELTARO_HOT_INLINE void WallEvaluator::TypeCAngles(const double* us, int count, double dz,
                                                   RowBlock& block) const {
  using namespace lanes;
  const V y = Both<V>(y_);
  const V dzAbs = Both<V>(std::fabs(dz));
  const V dzSign = Both<V>(dz);
  const double dz2 = dz * dz;
  const double offset = orientationDeg_ - cOffsetDeg_;
  for (int k = 0; k < count; k += kLanes<V>) {
    const V dx = x_ - LoadLanes<V>(us, k, count, 0.0);
    const V horizontal2 = dx * dx + ySquared_;
    const V gamma =
        90.0 + CopySign(AtanOfRatio(dzAbs, Sqrt(horizontal2)), dzSign) * kDegreesPerRadian;
    const V cosTau = y_ / Sqrt(dz2 + horizontal2);
    V C{};
    if constexpr (!rotational) {
      C = CopySign(AtanOfRatio(Abs(dx), y), dx) * kDegreesPerRadian + offset;
      C = C + Select<V>(C < 0.0, Both<V>(360.0), Both<V>(0.0)) -
          Select<V>(C > 360.0, Both<V>(360.0), Both<V>(0.0));
      C = FoldLanes(symmetry_, C);
    }
    Stage<V, indexed, rotational>(indexing_, block, k, gamma, C, cosTau * cosTau * cosTau * scale_);
  }
}

template <class V, bool indexed>
VELTARO_HOT_INLINE void WallEvaluator::Block(const double* us, int count, double dz,
                                             float* out) const {
  RowBlock block;
  if (isTypeB_) {
    if (turned_)
      TypeBAngles<V, true, indexed>(us, count, dz, block);
    else
      TypeBAngles<V, false, indexed>(us, count, dz, block);
    FinishRowBlock<V, indexed, false>(lookup_, block, count, out);
  } else if (rotational_) {
    TypeCAngles<V, true, indexed>(us, count, dz, block);
    FinishRowBlock<V, indexed, true>(lookup_, block, count, out);
  } else {
    TypeCAngles<V, false, indexed>(us, count, dz, block);
    FinishRowBlock<V, indexed, false>(lookup_, block, count, out);
  }
}

template <class V>
VELTARO_HOT_INLINE void WallEvaluator::Rows(const double* us, int count, double v,
                                            float* out) const {
  const double dz = v - h_;
  for (int start = 0; start < count; start += RowBlock::kSize) {
    const int n = std::min(RowBlock::kSize, count - start);
    if (indexed_)
      Block<V, true>(us + start, n, dz, out + start);
    else
      Block<V, false>(us + start, n, dz, out + start);
  }
}

#if defined(VELTARO_WIDE_ROWS)
__attribute__((target("avx"), flatten)) void WallEvaluator::WideRows(const double* us, int count,
                                                                     double v, float* out) const {
  Rows<lanes::Quad>(us, count, v, out);
}
#else
void WallEvaluator::WideRows(const double* us, int count, double v, float* out) const {
  Rows<lanes::Pair>(us, count, v, out);
}
#endif

void WallEvaluator::EvaluateRow(const double* us, int count, double v, float* out) const {
  if (!active_ || (!isTypeB_ && !rotational_ && !oneWrap_)) {
    for (int i = 0; i < count; ++i) out[i] = Evaluate(us[i], v);
  } else if (count >= 4 && WideRowsInUse()) {
    WideRows(us, count, v, out);
  } else {
    Rows<lanes::Pair>(us, count, v, out);
  }
}

bool CalculateWallGrid(const ProjectModel& model, const PlacementList& placements, int count,
                       const OutdoorArea& area, LuxGrid& grid, ProgressSink& progress,
                       int threads) {
  struct WallLuminaire {
    WallEvaluator evaluator;
    void operator()(const double* us, int nx, double v, float* out) const {
      evaluator.EvaluateRow(us, nx, v, out);
    }
  };

  const int nx = ClampCalcPoints(model.xCalcs);
  const int ny = ClampCalcPoints(model.yCalcs);
  const int n = ClampPlacementCount(count);
  const IlluminanceOptions options = OptionsOf(model);

  std::vector<WallLuminaire> luminaires(static_cast<size_t>(n));
  for (int j = 0; j < n; ++j) {
    const LuminairePlacement& p = placements[j];
    if (const IESFileData* slot = UsableSlot(model.Slots, p.Type))
      luminaires[static_cast<size_t>(j)].evaluator = WallEvaluator(*slot, p, options);
  }

  // Absolute positions on the wall, from its left end and from the ground.
  const double W = area.Width, H = area.Height;
  std::vector<double> us(static_cast<size_t>(nx)), vs(static_cast<size_t>(ny));
  for (int i = 0; i < nx; ++i) us[static_cast<size_t>(i)] = (i + 0.5) * W / nx;
  for (int r = 0; r < ny; ++r) vs[static_cast<size_t>(r)] = (r + 0.5) * H / ny;

  return FillOutdoorRows(luminaires.data(), n, us.data(), nx, vs.data(), ny, grid, progress,
                         threads);
}

}  // namespace veltaro
