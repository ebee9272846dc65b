#include "engine/photometry/LuminaireFlux.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace veltaro {

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

double Clamp(double x, double lo, double hi) {
  return std::min(std::max(x, lo), hi);
}

// The weight of horizontal angle h in the mean over the planes, as ComputeZonalFlux
// weights it for each symmetry code.
double PlaneWeight(int symmetry, double h) {
  switch (symmetry) {
    case 1:
      return 1.0;
    case 2:
      return (h <= 0.0 || h >= 90.0) ? 2.0 : 4.0;
    case 3:
      return (h <= 90.0 || h >= 270.0) ? 1.0 : 2.0;
    case 4:
      return (h <= 0.0 || h >= 180.0) ? 1.0 : 2.0;
    default:
      return h < 360.0 ? 1.0 : 0.0;  // 360 is a copy of 0
  }
}

// Type C: vertical angle gamma from nadir, horizontal angle C around the vertical axis;
// dOmega = sin(gamma) dgamma dC. Each plane's integral of I sin(gamma) is taken by the
// trapezoidal rule over the tabulated gammas (clamped to 0..180, so that nothing outside the
// sphere counts); the planes are averaged with the zonal weights and the mean times 2 pi.
double TypeCFlux(const IESFileData& s) {
  const size_t nv = static_cast<size_t>(s.NumVertAngles);
  const size_t nh = static_cast<size_t>(s.NumHorzAngles);
  double weighted = 0.0;
  double weights = 0.0;
  for (size_t h = 0; h < nh; ++h) {
    const double w = nh == 1 ? 1.0 : PlaneWeight(s.Symmetry, s.HorzAngles[h]);
    if (w == 0.0) continue;
    const float* row = s.Candela.data() + h * nv;
    double plane = 0.0;
    for (size_t v = 1; v < nv; ++v) {
      const double g0 = Clamp(s.VertAngles[v - 1], 0.0, 180.0) * kRad;
      const double g1 = Clamp(s.VertAngles[v], 0.0, 180.0) * kRad;
      plane += 0.5 * (row[v - 1] * std::sin(g0) + row[v] * std::sin(g1)) * (g1 - g0);
    }
    weighted += w * plane;
    weights += w;
  }
  return weights > 0.0 ? 2.0 * std::numbers::pi * weighted / weights : 0.0;
}

// Type B and Type A: the polar axis is horizontal. A vertical angle V names the plane through
// that axis (tilted V up or down), a horizontal angle H is measured inside the plane from the
// equator toward the axis, so H is a latitude and dOmega = cos(H) dH dV. This is the frame of
// the Type B path of the point illuminance (V = atan(b / h), H = atan(a cos V / h)). The 2-D
// trapezoidal rule runs over the tabulated rectangle, H clamped to -90..90 and V to -180..180. A
// list that starts or ends at 0 (one side of a symmetric luminaire, which the completion mirrors
// for Type B but not for Type A) counts twice.
double TypeABFlux(const IESFileData& s) {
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
  const auto halfList = [](const std::vector<float>& a) {
    return a.size() > 1 && (a.front() == 0.0f || a.back() == 0.0f);
  };
  if (halfList(s.HorzAngles)) flux *= 2.0;
  if (halfList(s.VertAngles)) flux *= 2.0;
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
  if (slot.IsTypeB || slot.PhotometricType == 3) return TypeABFlux(slot);
  return TypeCFlux(slot);
}

}  // namespace veltaro
