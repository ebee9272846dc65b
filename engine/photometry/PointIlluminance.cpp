#include "photometry/PointIlluminance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace veltaro {
namespace {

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
bool InRange(const float* a, int n, double v) {
  return v >= static_cast<double>(a[0]) && v <= static_cast<double>(a[n - 1]);
}

// The smallest i with v <= a[i + 1], for ascending angles and v in range; the binary search finds
// the interval a scan from index 0 would.
int FindInterval(const float* a, int n, double v) {
  if (n < 2) return 0;
  const float* k = std::lower_bound(a + 1, a + n, v,
                                    [](float x, double t) { return static_cast<double>(x) < t; });
  const auto i = static_cast<int>(k - a) - 1;
  return std::min(i, n - 2);
}

// Interpolation factor within [a[i], a[i + 1]]; 0 for a single angle or an interval of zero width.
double Fraction(const float* a, int n, int i, double v) {
  if (n < 2) return 0.0;
  const double lo = a[i];
  const double width = static_cast<double>(a[i + 1]) - lo;
  return width == 0.0 ? 0.0 : (v - lo) / width;
}

// Bilinear interpolation at horizontal interval j (factor fh) and vertical interval i (factor fv).
double Bilinear(const float* candela, int nV, int nH, int j, double fh, int i, double fv) {
  const int i1 = nV > 1 ? i + 1 : i;
  const int j1 = nH > 1 ? j + 1 : j;
  const float* row0 = candela + static_cast<std::size_t>(j) * static_cast<std::size_t>(nV);
  const float* row1 = candela + static_cast<std::size_t>(j1) * static_cast<std::size_t>(nV);
  const double c0 = row0[i] + fv * (static_cast<double>(row0[i1]) - row0[i]);
  const double c1 = row1[i] + fv * (static_cast<double>(row1[i1]) - row1[i]);
  return c0 + (c1 - c0) * fh;
}

double VerticalOnly(const float* candela, int nV, int i, double fv) {
  const int i1 = nV > 1 ? i + 1 : i;
  return candela[i] + fv * (static_cast<double>(candela[i1]) - candela[i]);
}

// The Type C horizontal angle brought into the range a symmetric file tabulates.
double FoldHorizontal(int symmetry, double C) {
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
                       double h, bool tilted, const IlluminanceOptions& options) {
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
    if (tilted) V -= static_cast<double>(lum.Tilt);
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
// finds, starting from the computed index when the steps are uniform.
bool Locate(const PointEvaluator::Axis& axis, double v, int& i, double& f) {
  if (!(v >= axis.first && v <= axis.last)) return false;
  const float* a = axis.angles;
  const int n = axis.count;
  if (n < 2) {
    i = 0;
    f = 0.0;
    return true;
  }
  if (axis.uniform) {
    int k = static_cast<int>((v - axis.first) * axis.invStep);
    k = std::clamp(k, 0, n - 2);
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
  PointEvaluator::Axis axis;
  axis.angles = angles;
  axis.count = count;
  axis.first = angles[0];
  axis.last = angles[count - 1];
  if (count < 2) return axis;
  const double step = (axis.last - axis.first) / (count - 1);
  if (!(step > 0.0)) return axis;
  // Steps within a quarter of the mean leave at most one correction after the computed index.
  bool uniform = true;
  for (int k = 1; k < count && uniform; ++k) {
    const double expected = axis.first + k * step;
    uniform = angles[k] > angles[k - 1] && std::fabs(angles[k] - expected) <= 0.25 * step;
  }
  axis.uniform = uniform;
  axis.invStep = 1.0 / step;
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
  if (!(h_ > 0.0) || !TablesUsable(slot)) return;
  hSquared_ = h_ * h_;
  scaleTimesH_ = options.MaintainanceFactor * static_cast<double>(slot.LumenScale) * h_;
  candela_ = slot.Candela.data();
  numVert_ = slot.NumVertAngles;
  numHorz_ = slot.NumHorzAngles;
  symmetry_ = slot.Symmetry;
  vert_ = MakeAxis(slot.VertAngles.data(), numVert_);
  horz_ = MakeAxis(slot.HorzAngles.data(), numHorz_);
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

float PointEvaluator::Evaluate(double X, double Y) const {
  if (kind_ == Kind::Dark) return 0.0f;
  const double r2 = X * X + Y * Y;
  const double d2 = hSquared_ + r2;
  // cos^3(gamma) / h^2 = h / d^3, scale factors folded in.
  const double geometry = scaleTimesH_ / (d2 * std::sqrt(d2));
  if (kind_ == Kind::TypeB) return TypeBAt(X, Y, geometry);
  return TypeCAt(X, Y, r2, geometry);
}

float PointEvaluator::TypeBAt(double X, double Y, double geometry) const {
  // The point in the luminaire's frame: a across the aim, b along it.
  const double a = X * cosOrient_ - Y * sinOrient_;
  const double b = X * sinOrient_ + Y * cosOrient_;
  const double V = std::atan(b / h_) * kDegPerRad - tiltDeg_;
  // atan(a cos V / h) with cos V = h / sqrt(h^2 + b^2).
  const double H = std::atan(a / std::sqrt(hSquared_ + b * b)) * kDegPerRad;
  int i = 0, j = 0;
  double fv = 0.0, fh = 0.0;
  if (!Locate(horz_, H, j, fh) || !Locate(vert_, V, i, fv)) return 0.0f;
  return static_cast<float>(Bilinear(candela_, numVert_, numHorz_, j, fh, i, fv) * geometry);
}

float PointEvaluator::TypeCAt(double X, double Y, double r2, double geometry) const {
  const double gamma = std::atan(std::sqrt(r2) / h_) * kDegPerRad;
  int i = 0;
  double fv = 0.0;
  if (!Locate(vert_, gamma, i, fv)) return 0.0f;
  if (kind_ == Kind::TypeCRotational)
    return static_cast<float>(VerticalOnly(candela_, numVert_, i, fv) * geometry);
  double C = (r2 == 0.0 ? 0.0 : std::atan2(Y, X) * kDegPerRad) + cOffsetDeg_;
  if (C < 0.0)
    C += 360.0;
  else if (C > 360.0)
    C -= 360.0;
  C = FoldHorizontal(symmetry_, C);
  int j = 0;
  double fh = 0.0;
  if (!Locate(horz_, C, j, fh)) return 0.0f;
  return static_cast<float>(Bilinear(candela_, numVert_, numHorz_, j, fh, i, fv) * geometry);
}

}  // namespace veltaro
