#include "engine/photometry/PointIlluminance.h"

#include "engine/photometry/HorizontalFold.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstddef>

#include "engine/photometry/VectorLanes.h"

namespace veltaro {
namespace {

using namespace lanes;

constexpr double kDegPerRad = 180.0 / kPi;
constexpr double kRadPerDeg = kPi / 180.0;

// A record whose tables are shorter than its counts say gives no light rather than reading
// beyond them.
bool TablesUsable(const IESFileData& slot) {
  const auto nV = static_cast<std::size_t>(std::max(slot.NumVertAngles, 0));
  const auto nH = static_cast<std::size_t>(std::max(slot.NumHorzAngles, 0));
  return nV >= 1 && nH >= 1 && slot.VertAngles.size() >= nV && slot.HorzAngles.size() >= nH &&
         slot.Candela.size() >= nV * nH;
}

// v within [a[0], a[n-1]]; false for anything else, NaN included.
VELTARO_HOT_INLINE bool InRange(const float* a, int n, double v) {
  return v >= static_cast<double>(a[0]) && v <= static_cast<double>(a[n - 1]);
}

// The smallest i with v <= a[i + 1], for ascending angles and v in range; the binary search finds
// the interval a scan from index 0 would.
VELTARO_HOT_INLINE int FindInterval(const float* a, int n, double v) {
  if (n < 2) return 0;
  const float* k = std::lower_bound(a + 1, a + n, v,
                                    [](float x, double t) { return static_cast<double>(x) < t; });
  const auto i = static_cast<int>(k - a) - 1;
  return std::min(i, n - 2);
}

// Interpolation factor within [a[i], a[i + 1]]; 0 for a single angle or an interval of zero width.
VELTARO_HOT_INLINE double Fraction(const float* a, int n, int i, double v) {
  if (n < 2) return 0.0;
  const double lo = a[i];
  const double width = static_cast<double>(a[i + 1]) - lo;
  return width == 0.0 ? 0.0 : (v - lo) / width;
}

// Bilinear interpolation at horizontal interval j (factor fh) and vertical interval i (factor fv).
VELTARO_HOT_INLINE double Bilinear(const float* candela, int nV, int nH, int j, double fh, int i,
                                   double fv) {
  const int i1 = nV > 1 ? i + 1 : i;
  const int j1 = nH > 1 ? j + 1 : j;
  const float* row0 = candela + static_cast<std::size_t>(j) * static_cast<std::size_t>(nV);
  const float* row1 = candela + static_cast<std::size_t>(j1) * static_cast<std::size_t>(nV);
  const double c0 = row0[i] + fv * (static_cast<double>(row0[i1]) - row0[i]);
  const double c1 = row1[i] + fv * (static_cast<double>(row1[i1]) - row1[i]);
  return c0 + (c1 - c0) * fh;
}

VELTARO_HOT_INLINE double VerticalOnly(const float* candela, int nV, int i, double fv) {
  const int i1 = nV > 1 ? i + 1 : i;
  return candela[i] + fv * (static_cast<double>(candela[i1]) - candela[i]);
}

// One wrap suffices for orientations the editors allow; project files may carry any angle.
double WrapToFullTurn(double C) {
  if (C < 0.0)
    C += 360.0;
  else if (C > 360.0)
    C -= 360.0;
  if (C < 0.0 || C > 360.0) {
    C = std::fmod(C, 360.0);
    if (C < 0.0) C += 360.0;
  }
  return C;
}

// Direction of (X, Y) counter-clockwise from +X, degrees in [0, 360).
double PlanDirection(double X, double Y) {
  if (Y == 0.0) return X < 0.0 ? 180.0 : 0.0;
  if (X == 0.0) return Y < 0.0 ? 270.0 : 90.0;
  const double t = std::atan(std::fabs(Y) / std::fabs(X)) * kDegPerRad;
  if (X < 0.0 && Y < 0.0) return 180.0 + t;
  if (X > 0.0 && Y < 0.0) return 360.0 - t;
  if (X < 0.0 && Y > 0.0) return 180.0 - t;
  return t;
}

// The direction of (X, Y) in radians as the Type B form takes it.
double LiteralPlanAngle(double X, double Y) {
  if (X == 0.0) return Y < 0.0 ? -kPi / 2.0 : kPi / 2.0;
  return std::atan2(Y, X);
}

float PointIlluminance(const IESFileData& slot, const LuminairePlacement& lum, double X, double Y,
                       double h, bool outdoor, const IlluminanceOptions& options) {
  if (!(h > 0.0) || !TablesUsable(slot)) return 0.0f;
  const double r = std::sqrt(X * X + Y * Y);
  double intensity = 0.0;
  double k = 0.0;
  if (slot.IsTypeB) {
    const double psi = LiteralPlanAngle(X, Y) + static_cast<double>(lum.Orientation) * kRadPerDeg;
    const double a = r * std::cos(psi);
    const double b = r * std::sin(psi);
    const double vRad = std::atan(b / h);
    const double H = std::atan(a * std::cos(vRad) / h) * kDegPerRad;
    double V = vRad * kDegPerRad;
    if (outdoor) V -= static_cast<double>(lum.Tilt);  // outdoor floodlights may be tilted
    intensity = TypeBIntensity(slot, H, V);
    if (intensity == 0.0) return 0.0f;
    k = SignedPower(std::cos(std::atan(r / h)), 3.0);
  } else {
    const double gamma = (X == 0.0 && Y == 0.0) ? 0.0 : std::atan(r / h) * kDegPerRad;
    double C = 0.0;
    if (slot.Symmetry != 1) {
      C = PlanDirection(X, Y) + static_cast<double>(lum.Orientation);
      if (!options.CIEOrient) C -= 90.0;
      C = WrapToFullTurn(C);
    }
    intensity = TypeCIntensity(slot, gamma, C);
    if (intensity == 0.0) return 0.0f;
    k = SignedPower(std::cos(gamma * kRadPerDeg), 3.0);
  }
  return static_cast<float>(intensity * k / (h * h) * options.MaintainanceFactor *
                            static_cast<double>(slot.LumenScale));
}

// Index and factor of v in an axis; false outside the table. Finds the interval FindInterval
// finds (with evenly spaced angles the neighbouring one at a tabulated angle, which gives the
// same intensity).
VELTARO_HOT_INLINE bool Locate(const PointEvaluator::Axis& axis, double v, int& i, double& f) {
  using Steps = PointEvaluator::Axis::Steps;
  if (!(v >= axis.first && v <= axis.last)) return false;
  const int n = axis.count;
  if (axis.steps == Steps::Exact) {
    const double t = (v - axis.first) * axis.invStep;
    i = std::min(static_cast<int>(t), n - 2);
    f = t - i;
    return true;
  }
  const float* a = axis.angles;
  if (n < 2) {
    i = 0;
    f = 0.0;
    return true;
  }
  if (axis.steps == Steps::Guessed) {
    int k = std::min(static_cast<int>((v - axis.first) * axis.invStep), n - 2);
    while (k > 0 && v <= static_cast<double>(a[k])) --k;
    while (k < n - 2 && v > static_cast<double>(a[k + 1])) ++k;
    i = k;
  } else {
    i = FindInterval(a, n, v);
  }
  f = Fraction(a, n, i, v);
  return true;
}

// Locate for an axis known to be evenly stepped (Exact), without the checks the others need.
template <bool exact>
VELTARO_HOT_INLINE bool LocateOn(const PointEvaluator::Axis& axis, double v, int& i, double& f) {
  if constexpr (exact) {
    if (!(v >= axis.first && v <= axis.last)) return false;
    const double t = (v - axis.first) * axis.invStep;
    i = std::min(static_cast<int>(t), axis.count - 2);
    f = t - i;
    return true;
  } else {
    return Locate(axis, v, i, f);
  }
}

PointEvaluator::Axis MakeAxis(const float* angles, int count) {
  using Steps = PointEvaluator::Axis::Steps;
  PointEvaluator::Axis axis;
  axis.angles = angles;
  axis.count = count;
  axis.first = angles[0];
  axis.last = angles[count - 1];
  if (count < 2) return axis;
  const double step = (axis.last - axis.first) / (count - 1);
  if (!(step > 0.0)) return axis;
  // Angles within a millionth of a step of an even grid are indexed and interpolated on that
  // grid; within a quarter of a step, the computed index needs at most one correction.
  double deviation = 0.0;
  for (int k = 1; k < count; ++k) {
    if (!(angles[k] > angles[k - 1])) return axis;
    deviation = std::max(deviation, std::fabs(angles[k] - (axis.first + k * step)));
  }
  axis.invStep = 1.0 / step;
  if (deviation <= 1e-6 * step)
    axis.steps = Steps::Exact;
  else if (deviation <= 0.25 * step)
    axis.steps = Steps::Guessed;
  return axis;
}

}  // namespace

double SignedPower(double base, double exponent) {
  if (base == 0.0) return 0.0;
  const double magnitude = std::exp2(exponent * std::log2(std::fabs(base)));
  return base < 0.0 ? -magnitude : magnitude;
}

double TypeBIntensity(const IESFileData& slot, double H, double V) {
  if (!TablesUsable(slot)) return 0.0;
  const float* horz = slot.HorzAngles.data();
  const float* vert = slot.VertAngles.data();
  const int nH = slot.NumHorzAngles;
  const int nV = slot.NumVertAngles;
  if (!InRange(horz, nH, H) || !InRange(vert, nV, V)) return 0.0;
  const int j = FindInterval(horz, nH, H);
  const int i = FindInterval(vert, nV, V);
  return Bilinear(slot.Candela.data(), nV, nH, j, Fraction(horz, nH, j, H), i,
                  Fraction(vert, nV, i, V));
}

double TypeCIntensity(const IESFileData& slot, double gamma, double C) {
  if (!TablesUsable(slot)) return 0.0;
  const float* vert = slot.VertAngles.data();
  const int nV = slot.NumVertAngles;
  if (slot.Symmetry == 1) {
    gamma = std::fabs(gamma);
    if (!InRange(vert, nV, gamma)) return 0.0;
    const int i = FindInterval(vert, nV, gamma);
    return VerticalOnly(slot.Candela.data(), nV, i, Fraction(vert, nV, i, gamma));
  }
  const float* horz = slot.HorzAngles.data();
  const int nH = slot.NumHorzAngles;
  C = FoldHorizontalAngle(slot.Symmetry, WrapToFullTurn(C));
  if (!InRange(horz, nH, C) || !InRange(vert, nV, gamma)) return 0.0;
  const int j = FindInterval(horz, nH, C);
  const int i = FindInterval(vert, nV, gamma);
  return Bilinear(slot.Candela.data(), nV, nH, j, Fraction(horz, nH, j, C), i,
                  Fraction(vert, nV, i, gamma));
}

float IndoorPointIlluminance(const IESFileData& slot, const LuminairePlacement& lum, double X,
                             double Y, double workPlaneHeight, const IlluminanceOptions& options) {
  const double h = static_cast<double>(lum.MountingHeight) - workPlaneHeight;
  return PointIlluminance(slot, lum, X, Y, h, false, options);
}

float HorizontalPointIlluminance(const IESFileData& slot, const LuminairePlacement& lum, double X,
                                 double Y, const IlluminanceOptions& options) {
  return PointIlluminance(slot, lum, X, Y, static_cast<double>(lum.MountingHeight), true, options);
}

PointEvaluator::PointEvaluator(const IESFileData& slot, const LuminairePlacement& lum, Plane plane,
                               double workPlaneHeight, const IlluminanceOptions& options) {
  h_ = static_cast<double>(lum.MountingHeight) - (plane == Plane::Indoor ? workPlaneHeight : 0.0);
  // An infinite height (a corrupt project) lights nothing, as the literal form finds.
  if (!(h_ > 0.0) || !std::isfinite(h_) || !TablesUsable(slot)) return;
  hSquared_ = h_ * h_;
  scaleTimesH_ = options.MaintainanceFactor * static_cast<double>(slot.LumenScale) * h_;
  candela_ = slot.Candela.data();
  rowStride_ = slot.NumVertAngles;
  vertNext_ = slot.NumVertAngles > 1 ? 1 : 0;
  horzNext_ = slot.NumHorzAngles > 1 ? rowStride_ : 0;
  symmetry_ = slot.Symmetry;
  vert_ = MakeAxis(slot.VertAngles.data(), slot.NumVertAngles);
  horz_ = MakeAxis(slot.HorzAngles.data(), slot.NumHorzAngles);
  const double orientation = lum.Orientation;
  if (slot.IsTypeB) {
    kind_ = Kind::TypeB;
    orientationRad_ = orientation * kRadPerDeg;
    cosOrient_ = std::cos(orientation * kRadPerDeg);
    sinOrient_ = std::sin(orientation * kRadPerDeg);
    tiltDeg_ = plane == Plane::OutdoorHorizontal ? static_cast<double>(lum.Tilt) : 0.0;
  } else {
    kind_ = symmetry_ == 1 ? Kind::TypeCRotational : Kind::TypeC;
    // C is formed as the literal form forms it, so that a point on the 0 / 360 seam of a table
    // whose two end planes differ takes the same plane. One wrap then suffices while the offset
    // stays within a turn; a larger one is first brought back by whole turns.
    conventionDeg_ = options.CIEOrient ? 0.0 : 90.0;
    double offset = orientation;
    if (!(std::fabs(offset - conventionDeg_) <= 360.0)) {
      offset = std::fmod(offset, 360.0);
      if (offset - conventionDeg_ < -360.0) offset += 360.0;
    }
    orientationDeg_ = offset;
  }
}

VELTARO_HOT_INLINE float PointEvaluator::Interpolate(int j, double fh, int i, double fv,
                                                     double geometry) const {
  const float* c00 = candela_ + j * rowStride_ + i;
  const float* c10 = c00 + horzNext_;
  const double c0 = c00[0] + fv * (static_cast<double>(c00[vertNext_]) - c00[0]);
  const double c1 = c10[0] + fv * (static_cast<double>(c10[vertNext_]) - c10[0]);
  return static_cast<float>((c0 + (c1 - c0) * fh) * geometry);
}

// First pass over a block of points, two or four at a time: the table angles of each point
// (vertical, horizontal) and its geometric factor h / d^3 with the scale factors.
template <PointEvaluator::Kind kind, class V>
VELTARO_HOT_INLINE void PointEvaluator::Angles(const double* X, int count, double shift, double Y,
                                               double* vert, double* horz, double* geometry) const {
  const V h = Both<V>(h_);
  const double Y2 = Y * Y;
  if constexpr (kind == Kind::TypeB) {
    // The point in the luminaire's frame: a across the aim, b along it. V = atan(b / h) and
    // H = atan(a cos V / h), with cos V = h / sqrt(h^2 + b^2).
    const double ySin = Y * sinOrient_;
    const double yCos = Y * cosOrient_;
    for (int k = 0; k < count; k += kLanes<V>) {
      const V x = LoadLanes<V>(X, k, count, shift);
      V a = x * cosOrient_ - ySin;
      V b = x * sinOrient_ + yCos;
      // On the aiming line or across it at the luminaire, the sign of a rounding-sized a or b
      // decides whether a table that starts at 0 degrees covers the point: take it from the
      // literal form's own angles there.
      const V r = Sqrt(x * x + Y2);
      const auto nearLine = Min(Abs(a), Abs(b)) <= 1e-9 * r;
      bool anyNearLine = false;
      for (int lane = 0; lane < kLanes<V>; ++lane) anyNearLine = anyNearLine || nearLine[lane];
      if (anyNearLine) {
        for (int lane = 0; lane < kLanes<V>; ++lane) {
          if (!nearLine[lane]) continue;
          const double psi = LiteralPlanAngle(x[lane], Y) + orientationRad_;
          a[lane] = r[lane] * std::cos(psi);
          b[lane] = r[lane] * std::sin(psi);
        }
      }
      const V d2 = hSquared_ + (x * x + Y2);
      const V d = Sqrt(d2);
      const V hb = Sqrt(hSquared_ + b * b);
      const V vRad = AtanOfRatio(Abs(b), h);
      const V hRad = AtanOfRatio(Abs(a), hb);
      StoreLanes<V>(vert, k, CopySign(vRad, b) * kDegPerRad - tiltDeg_);
      StoreLanes<V>(horz, k, CopySign(hRad, a) * kDegPerRad);
      // cos^3 / h^2 = h / d^3, scale factors folded in.
      StoreLanes<V>(geometry, k, scaleTimesH_ / (d2 * d));
    }
  } else {
    const bool yNegative = Y < 0.0;
    const double ySign = yNegative ? -1.0 : 1.0;
    const V yAbs = Both<V>(std::fabs(Y));
    for (int k = 0; k < count; k += kLanes<V>) {
      const V x = LoadLanes<V>(X, k, count, shift);
      const V d2 = hSquared_ + (x * x + Y2);
      const V d = Sqrt(d2);
      StoreLanes<V>(geometry, k, scaleTimesH_ / (d2 * d));
      const V r = Sqrt(x * x + Y2);
      StoreLanes<V>(vert, k, AtanOfRatio(r, h) * kDegPerRad);
      if constexpr (kind == Kind::TypeC) {
        // The direction of (X, Y) from +X as the literal form takes it: the axes exactly, else
        // atan(|Y| / |X|) turned into its quadrant.
        const V t = AtanOfRatio(yAbs, Abs(x)) * kDegPerRad;
        const MaskOf<V> behind = x < 0.0;
        V direction = Select<V>(behind, Both<V>(180.0), Both<V>(yNegative ? 360.0 : 0.0)) +
                      Select<V>(behind, -ySign * t, ySign * t);
        if (Y == 0.0)
          direction = Select<V>(behind, Both<V>(180.0), Both<V>(0.0));
        else
          direction = Select<V>(x == 0.0, Both<V>(yNegative ? 270.0 : 90.0), direction);
        V C = (direction + orientationDeg_) - conventionDeg_;
        C = C + Select<V>(C < 0.0, Both<V>(360.0), Both<V>(0.0)) -
            Select<V>(C > 360.0, Both<V>(360.0), Both<V>(0.0));
        StoreLanes<V>(horz, k, FoldLanes(symmetry_, C));
      }
    }
  }
}

// Second pass: the intensity at each point's angles, by index where the axis allows it.
template <bool rotational, bool vertExact, bool horzExact>
void PointEvaluator::Lookup(int count, const double* vert, const double* horz,
                            const double* geometry, float* out) const {
  for (int k = 0; k < count; ++k) {
    int i = 0, j = 0;
    double fv = 0.0, fh = 0.0;
    if (!LocateOn<vertExact>(vert_, vert[k], i, fv) ||
        (!rotational && !LocateOn<horzExact>(horz_, horz[k], j, fh))) {
      out[k] = 0.0f;
      continue;
    }
    out[k] = Interpolate(j, fh, i, fv, geometry[k]);
  }
}

template <class V>
VELTARO_HOT_INLINE void PointEvaluator::Rows(const double* X, int count, double shift, double Y,
                                             float* out) const {
  constexpr int kBlock = 64;  // keeps the angles of a block in the first-level cache
  using Steps = Axis::Steps;
  const bool vertExact = vert_.steps == Steps::Exact;
  const bool horzExact = horz_.steps == Steps::Exact;
  for (int start = 0; start < count; start += kBlock) {
    const int n = std::min(kBlock, count - start);
    double vert[kBlock], horz[kBlock], geometry[kBlock];
    switch (kind_) {
      case Kind::TypeB:
        Angles<Kind::TypeB, V>(X + start, n, shift, Y, vert, horz, geometry);
        break;
      case Kind::TypeCRotational:
        Angles<Kind::TypeCRotational, V>(X + start, n, shift, Y, vert, horz, geometry);
        break;
      default:
        Angles<Kind::TypeC, V>(X + start, n, shift, Y, vert, horz, geometry);
        break;
    }
    float* o = out + start;
    if (kind_ == Kind::TypeCRotational) {
      if (vertExact)
        Lookup<true, true, false>(n, vert, horz, geometry, o);
      else
        Lookup<true, false, false>(n, vert, horz, geometry, o);
    } else if (vertExact && horzExact) {
      Lookup<false, true, true>(n, vert, horz, geometry, o);
    } else if (vertExact) {
      Lookup<false, true, false>(n, vert, horz, geometry, o);
    } else if (horzExact) {
      Lookup<false, false, true>(n, vert, horz, geometry, o);
    } else {
      Lookup<false, false, false>(n, vert, horz, geometry, o);
    }
  }
}

#if defined(VELTARO_WIDE_ROWS)
__attribute__((target("avx"), flatten)) void PointEvaluator::WideRows(const double* X, int count,
                                                                      double shift, double Y,
                                                                      float* out) const {
  Rows<Quad>(X, count, shift, Y, out);
}
#else
void PointEvaluator::WideRows(const double* X, int count, double shift, double Y,
                              float* out) const {
  Rows<Pair>(X, count, shift, Y, out);
}
#endif

namespace {
std::atomic<bool> g_wideRowsAllowed{true};

bool ProcessorHasWideRows() {
#if defined(VELTARO_WIDE_ROWS)
  static const bool has = __builtin_cpu_supports("avx");
  return has;
#else
  return false;
#endif
}
}  // namespace

void AllowWideRows(bool allowed) {
  g_wideRowsAllowed.store(allowed, std::memory_order_relaxed);
}

bool WideRowsInUse() {
  return ProcessorHasWideRows() && g_wideRowsAllowed.load(std::memory_order_relaxed);
}

void PointEvaluator::EvaluateRow(const double* X, int count, double shift, double Y,
                                 float* out) const {
  if (kind_ == Kind::Dark) {
    std::fill(out, out + std::max(count, 0), 0.0f);
    return;
  }
  if (count >= 4 && WideRowsInUse())
    WideRows(X, count, shift, Y, out);
  else
    Rows<Pair>(X, count, shift, Y, out);
}

float PointEvaluator::Evaluate(double X, double Y) const {
  float out = 0.0f;
  EvaluateRow(&X, 1, 0.0, Y, &out);
  return out;
}

}  // namespace veltaro
