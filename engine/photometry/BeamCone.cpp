#include "engine/photometry/BeamCone.h"

#include <algorithm>
#include <cmath>

#include "engine/photometry/BeamAngles.h"
#include "engine/photometry/Conventions.h"
#include "engine/photometry/LuminaireFigures.h"

namespace veltaro {

namespace {

// A beam narrower than this is shown at heights twice as far apart.
constexpr double kWideBeam = 60.0;  // degrees

double Diameter(double height, double beam) {
  // A beam of 180 degrees or more reaches the horizon: no diameter on the plane.
  if (!(beam > 0.0) || beam >= 180.0) return 0.0;
  return 2.0 * height * std::tan(0.5 * beam * units::kRadiansPerDegree);
}

}  // namespace

std::vector<ConeRow> ComputeBeamCone(const SlotPhotometry& slot) {
  std::vector<ConeRow> rows;
  const LuminaireFigures f = ComputeLuminaireFigures(slot);
  if (f.Spreads.size() < 2) return rows;
  const PlaneCurve axis = slot.IsTypeB ? TypeBPlaneCurve(slot, true) : TypeCPlaneCurve(slot, 0.0);
  const double nadir = CurveAt(axis, 0.0);
  const double first = f.Spreads[0].beam;
  const double second = f.Spreads[1].beam;
  const double step = std::min(first, second) >= kWideBeam ? 1.0 : 2.0;
  for (int k = 1; k <= 5; ++k) {
    const double h = step * k;
    rows.push_back({h, nadir / (h * h), Diameter(h, first), Diameter(h, second)});
  }
  return rows;
}

}  // namespace veltaro
