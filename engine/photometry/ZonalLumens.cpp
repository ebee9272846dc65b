#include "engine/photometry/ZonalLumens.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/photometry/AngleTable.h"
#include "engine/photometry/Conventions.h"
#include "engine/photometry/FluxPatches.h"
#include "engine/photometry/UnfoldedPlanes.h"

namespace veltaro {

namespace {

using units::kRadiansPerDegree;

// Type B cells are cut into patches this small (degrees a side): a zone edge then falls within
// a quarter degree of where it lies.
constexpr double kTypeBPatch = 0.25;

double Clamp(double x, double lo, double hi) {
  return std::min(std::max(x, lo), hi);
}

// The integral of one plane's intensity times sin(gamma) over gamma1..gamma2: between tabulated
// angles the intensity is taken as linear in cos(gamma), whose integral is the trapezoidal rule in
// cos(gamma) (exact for a uniform or a Lambertian plane however coarse the table). A band edge
// inside an interval cuts it at the intensity interpolated the same way, so that bands that meet
// add up to the whole interval exactly.
double BandOfPlane(const SlotPhotometry& s, int row, double gamma1, double gamma2) {
  const float* vert = s.VertAngles.data();
  const float* cd = s.CandelaRow(row);
  double sum = 0.0;
  for (int v = 1; v < s.NumVertAngles; ++v) {
    const double a = Clamp(vert[v - 1], 0.0, 180.0);
    const double b = Clamp(vert[v], 0.0, 180.0);
    const double lo = std::max(a, gamma1);
    const double hi = std::min(b, gamma2);
    if (!(hi > lo)) continue;
    const double cosA = std::cos(a * kRadiansPerDegree);
    const double cosB = std::cos(b * kRadiansPerDegree);
    const double span = cosA - cosB;
    const auto at = [&](double cosG) {
      return span > 0.0
                 ? cd[v - 1] + (cosA - cosG) / span * (static_cast<double>(cd[v]) - cd[v - 1])
                 : static_cast<double>(cd[v - 1]);
    };
    const double cosLo = std::cos(lo * kRadiansPerDegree);
    const double cosHi = std::cos(hi * kRadiansPerDegree);
    sum += 0.5 * (at(cosLo) + at(cosHi)) * (cosLo - cosHi);
  }
  return sum;
}

// Linear in C between neighbouring planes, so the trapezoid over each piece of the sector is exact.
double SectorOfBands(const std::vector<UnfoldedPlane>& planes, const std::vector<double>& band,
                     double c1, double c2) {
  double sum = 0.0;
  for (size_t k = 1; k < planes.size(); ++k) {
    const double a = planes[k - 1].c;
    const double b = planes[k].c;
    const double lo = std::max(a, c1);
    const double hi = std::min(b, c2);
    if (!(hi > lo)) continue;
    const double fa = band[static_cast<size_t>(planes[k - 1].row)];
    const double fb = band[static_cast<size_t>(planes[k].row)];
    const auto at = [&](double c) { return b > a ? fa + (c - a) / (b - a) * (fb - fa) : fa; };
    sum += 0.5 * (at(lo) + at(hi)) * (hi - lo) * kRadiansPerDegree;
  }
  return sum;
}

bool InSector(double c, double c1, double c2) {
  return c >= c1 && c < c2;
}

}  // namespace

double ZonalLumens(const SlotPhotometry& slot, double gamma1, double gamma2, double c1, double c2) {
  if (!TablesUsable(slot)) return 0.0;
  gamma1 = Clamp(gamma1, 0.0, 180.0);
  gamma2 = Clamp(gamma2, 0.0, 180.0);
  if (!(gamma2 > gamma1) || !(c2 > c1)) return 0.0;
  // The sector as at most two pieces within one turn 0..360.
  c2 = std::min(c2, c1 + 360.0);
  const double turns = std::floor(c1 / 360.0) * 360.0;
  c1 -= turns;
  c2 -= turns;
  if (slot.IsTypeB) {
    double sum = 0.0;
    ForEachFluxPatch(slot, kTypeBPatch, [&](const FluxPatch& p) {
      const double gamma = std::acos(Clamp(p.down, -1.0, 1.0)) / kRadiansPerDegree;
      // The band is half-open, except that a band to 180 keeps the patches at the zenith.
      if (gamma < gamma1 || (gamma >= gamma2 && gamma2 < 180.0)) return;
      double c = std::atan2(p.y, p.x) / kRadiansPerDegree;
      if (c < 0.0) c += 360.0;
      if (InSector(c, c1, c2) || InSector(c + 360.0, c1, c2)) sum += p.lumens;
    });
    return sum;
  }
  const std::vector<UnfoldedPlane> planes = UnfoldedPlanes(slot);
  std::vector<double> band(static_cast<size_t>(slot.NumHorzAngles));
  for (int h = 0; h < slot.NumHorzAngles; ++h)
    band[static_cast<size_t>(h)] = BandOfPlane(slot, h, gamma1, gamma2);
  double sum = SectorOfBands(planes, band, c1, std::min(c2, 360.0));
  if (c2 > 360.0) sum += SectorOfBands(planes, band, 0.0, c2 - 360.0);
  return sum;
}

std::vector<double> PlaneWidths(const SlotPhotometry& slot) {
  std::vector<double> widths;
  if (!TablesUsable(slot) || slot.IsTypeB) return widths;
  widths.assign(static_cast<size_t>(slot.NumHorzAngles), 0.0);
  const std::vector<UnfoldedPlane> planes = UnfoldedPlanes(slot);
  for (size_t k = 1; k < planes.size(); ++k) {
    const double lo = std::max(planes[k - 1].c, 0.0);
    const double hi = std::min(planes[k].c, 360.0);
    if (!(hi > lo)) continue;
    const double span = planes[k].c - planes[k - 1].c;
    // The trapezoid gives each end of the piece the share its linear weight has over [lo, hi].
    const double ta = (lo - planes[k - 1].c) / span;
    const double tb = (hi - planes[k - 1].c) / span;
    const double len = hi - lo;
    const double shareB = len * 0.5 * (ta + tb);
    widths[static_cast<size_t>(planes[k - 1].row)] += len - shareB;
    widths[static_cast<size_t>(planes[k].row)] += shareB;
  }
  return widths;
}

}  // namespace veltaro
