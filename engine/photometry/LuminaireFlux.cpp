#include "engine/photometry/LuminaireFlux.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "engine/photometry/ZonalLumens.h"

namespace veltaro {

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

double Clamp(double x, double lo, double hi) {
  return std::min(std::max(x, lo), hi);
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
  return slot.IsTypeB ? TypeBFlux(slot) : ZonalLumens(slot, 0.0, 180.0);
}

}  // namespace veltaro
