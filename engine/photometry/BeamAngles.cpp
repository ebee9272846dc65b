#include "engine/photometry/BeamAngles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/photometry/AngleTable.h"

namespace veltaro {

namespace {

double FoldC(int symmetry, double c) {
  c = std::fmod(c, 360.0);
  if (c < 0.0) c += 360.0;
  switch (symmetry) {
    case 2:
      return c > 270.0 ? 360.0 - c : c > 180.0 ? c - 180.0 : c > 90.0 ? 180.0 - c : c;
    case 3:
      return c < 90.0 ? 180.0 - c : c > 270.0 ? 540.0 - c : c;
    case 4:
      return c > 180.0 ? 360.0 - c : c;
    default:
      return c;
  }
}

// The intensities of the table at horizontal angle c (folded), one per vertical angle.
std::vector<double> PlaneAt(const SlotPhotometry& s, double c) {
  const int nv = s.NumVertAngles;
  std::vector<double> out(static_cast<size_t>(nv), 0.0);
  int h0 = 0, h1 = 0;
  double f = 0.0;
  if (s.NumHorzAngles > 1 && s.Symmetry != 1) {
    const double folded = FoldC(s.Symmetry, c);
    const float* horz = s.HorzAngles.data();
    const double clamped = std::min(std::max(folded, static_cast<double>(horz[0])),
                                    static_cast<double>(horz[s.NumHorzAngles - 1]));
    h0 = FindInterval(horz, s.NumHorzAngles, clamped);
    h1 = h0 + 1;
    f = Fraction(horz, s.NumHorzAngles, h0, clamped);
  }
  for (int v = 0; v < nv; ++v) {
    const double a = s.CandelaAt(h0, v);
    const double b = s.CandelaAt(h1, v);
    out[static_cast<size_t>(v)] = a + f * (b - a);
  }
  return out;
}

}  // namespace

PlaneCurve TypeCPlaneCurve(const SlotPhotometry& slot, double c) {
  PlaneCurve curve;
  if (!TablesUsable(slot)) return curve;
  const std::vector<double> near = PlaneAt(slot, c);
  const std::vector<double> far = PlaneAt(slot, c + 180.0);
  for (int v = slot.NumVertAngles - 1; v >= 0; --v) {
    const double g = slot.VertAngles[static_cast<size_t>(v)];
    if (g <= 0.0) continue;  // nadir once, from the near half
    curve.angle.push_back(-g);
    curve.candela.push_back(far[static_cast<size_t>(v)]);
  }
  for (int v = 0; v < slot.NumVertAngles; ++v) {
    const double g = slot.VertAngles[static_cast<size_t>(v)];
    if (g < 0.0) continue;
    curve.angle.push_back(g);
    curve.candela.push_back(near[static_cast<size_t>(v)]);
  }
  return curve;
}

PlaneCurve TypeBPlaneCurve(const SlotPhotometry& slot, bool vertical) {
  PlaneCurve curve;
  if (!TablesUsable(slot)) return curve;
  const float* across = vertical ? slot.HorzAngles.data() : slot.VertAngles.data();
  const int nAcross = vertical ? slot.NumHorzAngles : slot.NumVertAngles;
  if (!InRange(across, nAcross, 0.0)) return curve;
  const int i = FindInterval(across, nAcross, 0.0);
  const double f = Fraction(across, nAcross, i, 0.0);
  const int j = std::min(i + 1, nAcross - 1);
  const int n = vertical ? slot.NumVertAngles : slot.NumHorzAngles;
  for (int k = 0; k < n; ++k) {
    const double a = vertical ? slot.CandelaAt(i, k) : slot.CandelaAt(k, i);
    const double b = vertical ? slot.CandelaAt(j, k) : slot.CandelaAt(k, j);
    curve.angle.push_back(vertical ? slot.VertAngles[static_cast<size_t>(k)]
                                   : slot.HorzAngles[static_cast<size_t>(k)]);
    curve.candela.push_back(a + f * (b - a));
  }
  return curve;
}

double CurveAt(const PlaneCurve& curve, double angle) {
  const size_t n = curve.angle.size();
  if (n == 0 || angle < curve.angle.front() || angle > curve.angle.back()) return 0.0;
  for (size_t k = 1; k < n; ++k)
    if (angle <= curve.angle[k]) {
      const double w = curve.angle[k] - curve.angle[k - 1];
      const double t = w > 0.0 ? (angle - curve.angle[k - 1]) / w : 0.0;
      return curve.candela[k - 1] + t * (curve.candela[k] - curve.candela[k - 1]);
    }
  return curve.candela.back();
}

double SpreadAngle(const PlaneCurve& curve, double share) {
  const size_t n = curve.candela.size();
  if (n == 0) return 0.0;
  const size_t top = static_cast<size_t>(
      std::max_element(curve.candela.begin(), curve.candela.end()) - curve.candela.begin());
  const double peak = curve.candela[top];
  if (!(peak > 0.0)) return 0.0;
  const double level = share * peak;
  double left = curve.angle.front();
  for (size_t k = top; k > 0; --k)
    if (curve.candela[k - 1] < level) {
      const double a = curve.candela[k - 1], b = curve.candela[k];
      left = curve.angle[k - 1] + (level - a) / (b - a) * (curve.angle[k] - curve.angle[k - 1]);
      break;
    }
  double right = curve.angle.back();
  for (size_t k = top; k + 1 < n; ++k)
    if (curve.candela[k + 1] < level) {
      const double a = curve.candela[k], b = curve.candela[k + 1];
      right = curve.angle[k] + (a - level) / (a - b) * (curve.angle[k + 1] - curve.angle[k]);
      break;
    }
  return right - left;
}

}  // namespace veltaro
