#include "engine/photometry/LuminaireFlux.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "engine/photometry/PlaneWeight.h"

namespace veltaro {

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

double Clamp(double x, double lo, double hi) {
  return std::min(std::max(x, lo), hi);
}

// Vertical angle gamma from nadir, horizontal angle C around the vertical axis. The zone between
// gamma0 and gamma1 has the solid angle 2 pi (cos gamma0 - cos gamma1) per full turn; the angles
// are clamped to 0..180 so that nothing outside the sphere counts. Only the part of each interval
// between `from` and `to` counts, its cut ends taking the linearly interpolated intensity; an
// interval wholly inside the band is summed exactly as the whole-sphere flux sums it.
double TypeCFlux(const IESFileData& s, double from, double to) {
  const size_t nv = static_cast<size_t>(s.NumVertAngles);
  const size_t nh = static_cast<size_t>(s.NumHorzAngles);
  double weighted = 0.0;
  double weights = 0.0;
  for (size_t h = 0; h < nh; ++h) {
    const double w = PlaneWeight(s.Symmetry, s.HorzAngles[h]);
    if (w == 0.0) continue;
    const float* row = s.CandelaRow(static_cast<int>(h));
    double plane = 0.0;
    double lower = Clamp(s.VertAngles[0], 0.0, 180.0);
    double cosLower = std::cos(lower * kRad);
    for (size_t v = 1; v < nv; ++v) {
      const double upper = Clamp(s.VertAngles[v], 0.0, 180.0);
      const double cosUpper = std::cos(upper * kRad);
      if (lower >= from && upper <= to) {
        plane += 0.5 * (static_cast<double>(row[v - 1]) + row[v]) * (cosLower - cosUpper);
      } else if (upper > from && lower < to && upper > lower) {
        const double a = std::max(lower, from);
        const double b = std::min(upper, to);
        const auto at = [&](double g) {
          const double t = (g - lower) / (upper - lower);
          return static_cast<double>(row[v - 1]) + t * (static_cast<double>(row[v]) - row[v - 1]);
        };
        plane += 0.5 * (at(a) + at(b)) * (std::cos(a * kRad) - std::cos(b * kRad));
      }
      lower = upper;
      cosLower = cosUpper;
    }
    weighted += w * plane;
    weights += w;
  }
  return weights > 0.0 ? 2.0 * std::numbers::pi * weighted / weights : 0.0;
}

// Type B: the polar axis is horizontal. A vertical angle V names the plane through that axis
// (tilted V up or down), a horizontal angle H is measured inside the plane from the equator
// toward the axis, so H is a latitude and dOmega = cos(H) dH dV. This is the frame of the Type B
// path of the point illuminance (V = atan(b / h), H = atan(a cos V / h)). The 2-D trapezoidal
// rule runs over the tabulated rectangle, H clamped to -90..90 and V to -180..180. The completion
// has mirrored lists that start or end at 0, so the table covers both sides.
double TypeBFlux(const IESFileData& s) {
  const size_t nv = static_cast<size_t>(s.NumVertAngles);
  const size_t nh = static_cast<size_t>(s.NumHorzAngles);
  const auto column = [&](size_t v) {
    double sum = 0.0;
    for (size_t h = 1; h < nh; ++h) {
      const double a0 = Clamp(s.HorzAngles[h - 1], -90.0, 90.0) * kRad;
      const double a1 = Clamp(s.HorzAngles[h], -90.0, 90.0) * kRad;
      sum += 0.5 *
             (s.CandelaAt(static_cast<int>(h - 1), static_cast<int>(v)) * std::cos(a0) +
              s.CandelaAt(static_cast<int>(h), static_cast<int>(v)) * std::cos(a1)) *
             (a1 - a0);
    }
    return sum;
  };
  double flux = 0.0;
  double previous = nv > 0 ? column(0) : 0.0;
  for (size_t v = 1; v < nv; ++v) {
    const double current = column(v);
    const double b0 = Clamp(s.VertAngles[v - 1], -180.0, 180.0) * kRad;
    const double b1 = Clamp(s.VertAngles[v], -180.0, 180.0) * kRad;
    flux += 0.5 * (previous + current) * (b1 - b0);
    previous = current;
  }
  return flux;
}

}  // namespace

double IntegratedLuminaireFlux(const IESFileData& slot) {
  const int nv = slot.NumVertAngles;
  const int nh = slot.NumHorzAngles;
  if (nv < 1 || nh < 1 || slot.VertAngles.size() < static_cast<size_t>(nv) ||
      slot.HorzAngles.size() < static_cast<size_t>(nh) ||
      slot.Candela.size() < static_cast<size_t>(nv) * static_cast<size_t>(nh))
    return 0.0;
  return slot.IsTypeB ? TypeBFlux(slot) : TypeCFlux(slot, 0.0, 180.0);
}

double LuminaireFluxBetween(const IESFileData& slot, double from, double to) {
  const int nv = slot.NumVertAngles;
  const int nh = slot.NumHorzAngles;
  if (slot.IsTypeB || nv < 1 || nh < 1 || slot.VertAngles.size() < static_cast<size_t>(nv) ||
      slot.HorzAngles.size() < static_cast<size_t>(nh) ||
      slot.Candela.size() < static_cast<size_t>(nv) * static_cast<size_t>(nh) || !(to > from))
    return 0.0;
  return TypeCFlux(slot, from, to);
}

}  // namespace veltaro
