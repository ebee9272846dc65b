#include "photometry/PointIlluminance.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace veltaro {
namespace {

#if defined(__GNUC__)
#define VELTARO_HOT_INLINE inline __attribute__((always_inline))
#else
#define VELTARO_HOT_INLINE inline
#endif

constexpr double kPi = 3.14159265358979323846;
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

// The Type C horizontal angle brought into the range a symmetric file tabulates.
VELTARO_HOT_INLINE double FoldHorizontal(int symmetry, double C) {
  switch (symmetry) {
    case 2:
      if (C > 270.0) return 360.0 - C;
      if (C > 180.0) return C - 180.0;
      if (C > 90.0) return 180.0 - C;
      return C;
    case 3:
      if (C < 90.0) return 180.0 - C;
      if (C > 270.0) return 540.0 - C;
      return C;
    case 4:
      if (C > 180.0) return 360.0 - C;
      return C;
    default:
      return C;
  }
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

float PointIlluminance(const IESFileData& slot, const LuminairePlacement& lum, double X, double Y,
                       double h, bool outdoor, const IlluminanceOptions& options) {
  if (!(h > 0.0) || !TablesUsable(slot)) return 0.0f;
  const double r = std::sqrt(X * X + Y * Y);
  double intensity = 0.0;
  double k = 0.0;
  if (slot.IsTypeB) {
    double phi = 0.0;
    if (X == 0.0)
      phi = Y < 0.0 ? -kPi / 2.0 : kPi / 2.0;
    else
      phi = std::atan2(Y, X);
    const double psi = phi + static_cast<double>(lum.Orientation) * kRadPerDeg;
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

// atan(y / x) for 0 <= y and 0 <= x, radians, within 3e-13 of the exact value; 0 when both are
// 0. The library's atan and atan2 cost as much as the rest of a point evaluation; this has a
// single division, and selects instead of branches, which grid points would mispredict.
VELTARO_HOT_INLINE double AtanOfRatio(double y, double x) {
  constexpr double kTanPiOver8 = 0.41421356237309504880;
  const double lo = std::min(x, y);
  const double hi = std::max(x, y);
  // atan(lo / hi) = pi/4 + atan((lo - hi) / (lo + hi)) keeps the argument within tan(pi/8).
  const double reduce = lo > kTanPiOver8 * hi ? 1.0 : 0.0;
  const double t = (lo - reduce * hi) / std::max(hi + reduce * lo, DBL_MIN);
  const double s = t * t;
  // Chebyshev fit of atan(t) / t in s = t^2 over |t| <= tan(pi/8), evaluated by pairs (Estrin)
  // to keep the dependency chain short.
  const double s2 = s * s;
  const double p01 = 0.9999999999992437 - 0.3333333327690408 * s;
  const double p23 = 0.19999993052852438 - 0.1428538654757615 * s;
  const double p45 = 0.11103456996884939 - 0.08992554733325248 * s;
  const double p67 = 0.06974208500592097 - 0.037655320648088304 * s;
  const double p = (p01 + s2 * p23) + (s2 * s2) * (p45 + s2 * p67);
  const double angle = p * t + reduce * (kPi / 4.0);
  const double swapped = y > x ? 1.0 : 0.0;  // atan(y / x) = pi/2 - atan(x / y)
  return swapped * (kPi / 2.0) + (1.0 - 2.0 * swapped) * angle;
}

#if defined(__SSE2__)
// Both lanes of a constant, in memory, so that an operation can read it directly.
struct alignas(16) Lanes {
  double v[2];
};
constexpr Lanes Both(double x) {
  return {{x, x}};
}
constexpr Lanes kOne = Both(1.0);
constexpr Lanes kTanPiOver8 = Both(0.41421356237309504880);
constexpr Lanes kSmallest = Both(DBL_MIN);
constexpr Lanes kQuarterPi = Both(kPi / 4.0);
constexpr Lanes kHalfPi = Both(kPi / 2.0);
constexpr Lanes kAtan[8] = {Both(0.9999999999992437),  Both(0.3333333327690408),
                            Both(0.19999993052852438), Both(0.1428538654757615),
                            Both(0.11103456996884939), Both(0.08992554733325248),
                            Both(0.06974208500592097), Both(0.037655320648088304)};

VELTARO_HOT_INLINE __m128d Load(const Lanes& c) {
  return _mm_load_pd(c.v);
}
#endif

// AtanOfRatio of two pairs at once: each point needs two angles, and on two SIMD lanes they share
// the division and the polynomial.
VELTARO_HOT_INLINE void AtanOfRatios(double y0, double x0, double y1, double x1, double& a0,
                                     double& a1) {
#if defined(__SSE2__)
  const __m128d y = _mm_set_pd(y1, y0);
  const __m128d x = _mm_set_pd(x1, x0);
  const __m128d lo = _mm_min_pd(x, y);
  const __m128d hi = _mm_max_pd(x, y);
  const __m128d reduce =
      _mm_and_pd(_mm_cmpgt_pd(lo, _mm_mul_pd(Load(kTanPiOver8), hi)), Load(kOne));
  const __m128d t = _mm_div_pd(_mm_sub_pd(lo, _mm_mul_pd(reduce, hi)),
                               _mm_max_pd(_mm_add_pd(hi, _mm_mul_pd(reduce, lo)), Load(kSmallest)));
  const __m128d s = _mm_mul_pd(t, t);
  const __m128d s2 = _mm_mul_pd(s, s);
  const auto pair = [&](int k) {
    return _mm_sub_pd(Load(kAtan[k]), _mm_mul_pd(Load(kAtan[k + 1]), s));
  };
  const __m128d p =
      _mm_add_pd(_mm_add_pd(pair(0), _mm_mul_pd(s2, pair(2))),
                 _mm_mul_pd(_mm_mul_pd(s2, s2), _mm_add_pd(pair(4), _mm_mul_pd(s2, pair(6)))));
  const __m128d angle = _mm_add_pd(_mm_mul_pd(p, t), _mm_mul_pd(reduce, Load(kQuarterPi)));
  const __m128d swapped = _mm_and_pd(_mm_cmpgt_pd(y, x), Load(kOne));
  const __m128d result =
      _mm_add_pd(_mm_mul_pd(swapped, Load(kHalfPi)),
                 _mm_mul_pd(_mm_sub_pd(Load(kOne), _mm_add_pd(swapped, swapped)), angle));
  a0 = _mm_cvtsd_f64(result);
  a1 = _mm_cvtsd_f64(_mm_unpackhi_pd(result, result));
#else
  a0 = AtanOfRatio(y0, x0);
  a1 = AtanOfRatio(y1, x1);
#endif
}

// Two square roots of non-negative values at once.
VELTARO_HOT_INLINE void SquareRoots(double x0, double x1, double& r0, double& r1) {
#if defined(__SSE2__)
  const __m128d r = _mm_sqrt_pd(_mm_set_pd(x1, x0));
  r0 = _mm_cvtsd_f64(r);
  r1 = _mm_cvtsd_f64(_mm_unpackhi_pd(r, r));
#else
  r0 = std::sqrt(x0);
  r1 = std::sqrt(x1);
#endif
}

// The fold of FoldHorizontal, by min and max, for the evaluator.
VELTARO_HOT_INLINE double FoldHorizontalBranchless(int symmetry, double C) {
  switch (symmetry) {
    case 2: {
      const double half = C - (C > 180.0 ? 180.0 : 0.0);
      return std::min(half, 180.0 - half);
    }
    case 3: {
      const double up = std::max(C, 180.0 - C);
      return std::min(up, 540.0 - up);
    }
    case 4:
      return std::min(C, 360.0 - C);
    default:
      return C;
  }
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
  C = FoldHorizontal(slot.Symmetry, WrapToFullTurn(C));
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
    cosOrient_ = std::cos(orientation * kRadPerDeg);
    sinOrient_ = std::sin(orientation * kRadPerDeg);
    tiltDeg_ = plane == Plane::OutdoorHorizontal ? static_cast<double>(lum.Tilt) : 0.0;
  } else {
    kind_ = symmetry_ == 1 ? Kind::TypeCRotational : Kind::TypeC;
    double offset = std::fmod(orientation - (options.CIEOrient ? 0.0 : 90.0), 360.0);
    if (offset < 0.0) offset += 360.0;
    cOffsetDeg_ = offset;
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

float PointEvaluator::Evaluate(double X, double Y) const {
  if (kind_ == Kind::Dark) return 0.0f;
  const double r2 = X * X + Y * Y;
  const double d2 = hSquared_ + r2;
  int i = 0, j = 0;
  double fv = 0.0, fh = 0.0;
  if (kind_ == Kind::TypeB) {
    // The point in the luminaire's frame: a across the aim, b along it. V = atan(b / h) and
    // H = atan(a cos V / h), with cos V = h / sqrt(h^2 + b^2).
    const double a = X * cosOrient_ - Y * sinOrient_;
    const double b = X * sinOrient_ + Y * cosOrient_;
    double d = 0.0, hb = 0.0;
    SquareRoots(d2, hSquared_ + b * b, d, hb);
    double vRad = 0.0, hRad = 0.0;
    AtanOfRatios(std::fabs(b), h_, std::fabs(a), hb, vRad, hRad);
    const double V = std::copysign(vRad, b) * kDegPerRad - tiltDeg_;
    const double H = std::copysign(hRad, a) * kDegPerRad;
    if (!Locate(horz_, H, j, fh) || !Locate(vert_, V, i, fv)) return 0.0f;
    // cos^3 / h^2 = h / d^3, scale factors folded in.
    return Interpolate(j, fh, i, fv, scaleTimesH_ / (d2 * d));
  }
  double r = 0.0, d = 0.0;
  SquareRoots(r2, d2, r, d);
  const double geometry = scaleTimesH_ / (d2 * d);
  if (kind_ == Kind::TypeCRotational) {
    const double gamma = AtanOfRatio(r, h_) * kDegPerRad;
    if (!Locate(vert_, gamma, i, fv)) return 0.0f;
    return Interpolate(0, 0.0, i, fv, geometry);
  }
  double gammaRad = 0.0, cRad = 0.0;
  AtanOfRatios(r, h_, std::fabs(Y), std::fabs(X), gammaRad, cRad);
  const double gamma = gammaRad * kDegPerRad;
  if (!Locate(vert_, gamma, i, fv)) return 0.0f;
  // Direction of (X, Y) from +X, then the luminaire's turn and the convention's offset.
  const double behind = X < 0.0 ? 1.0 : 0.0;
  double C =
      std::copysign(behind * kPi + (1.0 - 2.0 * behind) * cRad, Y) * kDegPerRad + cOffsetDeg_;
  C += (C < 0.0 ? 360.0 : 0.0) - (C > 360.0 ? 360.0 : 0.0);
  C = FoldHorizontalBranchless(symmetry_, C);
  if (!Locate(horz_, C, j, fh)) return 0.0f;
  return Interpolate(j, fh, i, fv, geometry);
}

}  // namespace veltaro
