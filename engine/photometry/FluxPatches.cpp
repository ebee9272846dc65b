#include "engine/photometry/FluxPatches.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/photometry/AngleTable.h"
#include "engine/photometry/Conventions.h"
#include "engine/photometry/UnfoldedPlanes.h"

namespace veltaro {

namespace {

using units::kRadiansPerDegree;

int Pieces(double width, double maxStep) {
  return std::max(1, static_cast<int>(std::ceil(width / maxStep - 1e-9)));
}

double Clamp(double x, double lo, double hi) {
  return std::min(std::max(x, lo), hi);
}

// A patch from gamma0 to gamma1 and C0 to C1 with the intensities at its four corners: the
// centre's bilinear value over the exact solid angle.
void TypeC(const SlotPhotometry& s, double maxStep,
           const std::function<void(const FluxPatch&)>& visit) {
  const std::vector<UnfoldedPlane> planes = UnfoldedPlanes(s);
  const int nv = s.NumVertAngles;
  for (size_t k = 1; k < planes.size(); ++k) {
    const double ca = std::max(planes[k - 1].c, 0.0);
    const double cb = std::min(planes[k].c, 360.0);
    if (cb <= ca) continue;
    const double span = planes[k].c - planes[k - 1].c;
    const float* rowA = s.CandelaRow(planes[k - 1].row);
    const float* rowB = s.CandelaRow(planes[k].row);
    const int nc = Pieces(cb - ca, maxStep);
    for (int ic = 0; ic < nc; ++ic) {
      const double c0 = ca + (cb - ca) * ic / nc;
      const double c1 = ca + (cb - ca) * (ic + 1) / nc;
      const double cm = 0.5 * (c0 + c1);
      const double t = span > 0.0 ? (cm - planes[k - 1].c) / span : 0.0;
      const double cosC = std::cos(cm * kRadiansPerDegree);
      const double sinC = std::sin(cm * kRadiansPerDegree);
      for (int v = 1; v < nv; ++v) {
        const double ga = Clamp(s.VertAngles[static_cast<size_t>(v - 1)], 0.0, 180.0);
        const double gb = Clamp(s.VertAngles[static_cast<size_t>(v)], 0.0, 180.0);
        if (gb <= ga) continue;
        const double full = static_cast<double>(s.VertAngles[static_cast<size_t>(v)]) -
                            s.VertAngles[static_cast<size_t>(v - 1)];
        const int ng = Pieces(gb - ga, maxStep);
        for (int ig = 0; ig < ng; ++ig) {
          const double g0 = ga + (gb - ga) * ig / ng;
          const double g1 = ga + (gb - ga) * (ig + 1) / ng;
          const double gm = 0.5 * (g0 + g1);
          const double u =
              full > 0.0 ? (gm - s.VertAngles[static_cast<size_t>(v - 1)]) / full : 0.0;
          const double ia = rowA[v - 1] + u * (rowA[v] - rowA[v - 1]);
          const double ib = rowB[v - 1] + u * (rowB[v] - rowB[v - 1]);
          const double intensity = ia + t * (ib - ia);
          const double omega =
              (std::cos(g0 * kRadiansPerDegree) - std::cos(g1 * kRadiansPerDegree)) * (c1 - c0) *
              kRadiansPerDegree;
          const double sinG = std::sin(gm * kRadiansPerDegree);
          visit({sinG * cosC, sinG * sinC, std::cos(gm * kRadiansPerDegree), intensity * omega});
        }
      }
    }
  }
}

// V is the angle about the horizontal polar axis, H the latitude toward it, dOmega = cos H dH dV.
void TypeB(const SlotPhotometry& s, double maxStep,
           const std::function<void(const FluxPatch&)>& visit) {
  const int nv = s.NumVertAngles;
  const int nh = s.NumHorzAngles;
  for (int h = 1; h < nh; ++h) {
    const double hLo = s.HorzAngles[static_cast<size_t>(h - 1)];
    const double hHi = s.HorzAngles[static_cast<size_t>(h)];
    const double ha = Clamp(hLo, -90.0, 90.0);
    const double hb = Clamp(hHi, -90.0, 90.0);
    if (hb <= ha) continue;
    const int nH = Pieces(hb - ha, maxStep);
    for (int v = 1; v < nv; ++v) {
      const double vLo = s.VertAngles[static_cast<size_t>(v - 1)];
      const double vHi = s.VertAngles[static_cast<size_t>(v)];
      const double va = Clamp(vLo, -180.0, 180.0);
      const double vb = Clamp(vHi, -180.0, 180.0);
      if (vb <= va) continue;
      const int nV = Pieces(vb - va, maxStep);
      const double i00 = s.CandelaAt(h - 1, v - 1);
      const double i01 = s.CandelaAt(h - 1, v);
      const double i10 = s.CandelaAt(h, v - 1);
      const double i11 = s.CandelaAt(h, v);
      for (int ih = 0; ih < nH; ++ih) {
        const double h0 = ha + (hb - ha) * ih / nH;
        const double h1 = ha + (hb - ha) * (ih + 1) / nH;
        const double hm = 0.5 * (h0 + h1);
        const double fh = (hm - hLo) / (hHi - hLo);
        const double sinH = std::sin(hm * kRadiansPerDegree);
        const double cosH = std::cos(hm * kRadiansPerDegree);
        const double band = std::sin(h1 * kRadiansPerDegree) - std::sin(h0 * kRadiansPerDegree);
        for (int iv = 0; iv < nV; ++iv) {
          const double v0 = va + (vb - va) * iv / nV;
          const double v1 = va + (vb - va) * (iv + 1) / nV;
          const double vm = 0.5 * (v0 + v1);
          const double fv = (vm - vLo) / (vHi - vLo);
          const double c0 = i00 + fv * (i01 - i00);
          const double c1 = i10 + fv * (i11 - i10);
          const double intensity = c0 + fh * (c1 - c0);
          const double omega = band * (v1 - v0) * kRadiansPerDegree;
          visit({sinH, cosH * std::sin(vm * kRadiansPerDegree),
                 cosH * std::cos(vm * kRadiansPerDegree), intensity * omega});
        }
      }
    }
  }
}

}  // namespace

void ForEachFluxPatch(const SlotPhotometry& slot, double maxStep,
                      const std::function<void(const FluxPatch&)>& visit) {
  if (!TablesUsable(slot) || !(maxStep > 0.0)) return;
  if (slot.IsTypeB)
    TypeB(slot, maxStep, visit);
  else
    TypeC(slot, maxStep, visit);
}

}  // namespace veltaro
