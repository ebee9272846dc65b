#include "engine/diagrams/IntensityCurves.h"

#include <cmath>

#include "engine/photometry/LuminaireFigures.h"
#include "engine/photometry/LuminaireFlux.h"

namespace veltaro {

namespace {

constexpr Rgb kFirstPlane{200, 0, 0};
constexpr Rgb kSecondPlane{0, 0, 200};
constexpr Rgb kPeakPlane{0, 140, 0};

PlaneCurve Scaled(PlaneCurve curve, double factor) {
  for (double& cd : curve.candela) cd *= factor;
  return curve;
}

}  // namespace

double CandelaPerKilolumen(const SlotPhotometry& slot) {
  const bool absolute = slot.LumensFromIntensities || slot.Eulumdat.AbsolutePhotometry();
  const double lumens = absolute ? IntegratedLuminaireFlux(slot)
                                 : static_cast<double>(slot.NumLamps) * slot.LumensPerLamp;
  return lumens > 0.0 ? 1000.0 / lumens : 1.0;
}

std::vector<IntensityPlane> DataSheetPlanes(const SlotPhotometry& slot) {
  std::vector<IntensityPlane> planes;
  const double k = CandelaPerKilolumen(slot);
  if (slot.IsTypeB) {
    planes.push_back({"V", kFirstPlane, Scaled(TypeBPlaneCurve(slot, true), k)});
    planes.push_back({"H", kSecondPlane, Scaled(TypeBPlaneCurve(slot, false), k)});
    return planes;
  }
  planes.push_back({"C0-C180", kFirstPlane, Scaled(TypeCPlaneCurve(slot, 0.0), k)});
  planes.push_back({"C90-C270", kSecondPlane, Scaled(TypeCPlaneCurve(slot, 90.0), k)});
  const LuminaireFigures f = ComputeLuminaireFigures(slot);
  if (f.Spreads.size() > 2)
    planes.push_back({f.Spreads[2].plane, kPeakPlane,
                      Scaled(TypeCPlaneCurve(slot, std::fmod(f.PeakC, 180.0)), k)});
  return planes;
}

double RoundScale(double x) {
  if (!(x > 0.0)) return 1.0;
  const double decade = std::pow(10.0, std::floor(std::log10(x)));
  for (const double step : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (x <= step * decade * (1.0 + 1e-12)) return step * decade;
  return 10.0 * decade;
}

}  // namespace veltaro
