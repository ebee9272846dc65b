#include "engine/photometry/LuminaireFigures.h"

#include <cmath>
#include <cstddef>

#include "engine/core/DecimalText.h"
#include "engine/photometry/BeamAngles.h"
#include "engine/photometry/Conventions.h"
#include "engine/photometry/LuminaireFlux.h"
#include "engine/photometry/PhotometricNames.h"
#include "engine/photometry/ZonalLumens.h"

namespace veltaro {

namespace {

// The half-angles of the CIE flux code's cones: solid angles of pi/2, pi and 3 pi/2 sr.
const double kCieCones[3] = {std::acos(0.75) * units::kDegreesPerRadian, 60.0,
                             std::acos(0.25) * units::kDegreesPerRadian};

int Rounded(double x) {
  return static_cast<int>(std::nearbyint(x));
}

std::string Metres(double x) {
  return FormatPlainNumber(x, 3) + " m";
}

std::string OpeningText(double length, double width, double height) {
  if (width == 0.0 && length == 0.0 && height == 0.0) return "a point";
  const std::string h = ", height " + Metres(height);
  if (width < 0.0) return "round, " + Metres(-width) + " across" + h;
  return Metres(length) + " long x " + Metres(width) + " wide" + h;
}

PlaneSpread Spread(std::string name, const PlaneCurve& curve) {
  return {std::move(name), SpreadAngle(curve, 0.5), SpreadAngle(curve, 0.1)};
}

std::string PlaneName(double c) {
  return "C" + FormatPlainNumber(c, 1) + "-C" + FormatPlainNumber(std::fmod(c + 180.0, 360.0), 1);
}

}  // namespace

std::string LuminaireFigures::CieFluxCodeText() const {
  std::string out;
  for (size_t k = 0; k < CieFluxCode.size(); ++k) {
    if (k) out += ' ';
    out += std::to_string(CieFluxCode[k]);
  }
  return out;
}

LuminaireFigures ComputeLuminaireFigures(const SlotPhotometry& d) {
  LuminaireFigures f;
  f.PhotometricType = d.PhotometricType;
  f.TypeName = PhotometricTypeName(d.PhotometricType);
  f.Symmetry = d.Symmetry;
  f.SymmetryName = SymmetryName(d.Symmetry);
  f.Length = d.Length;
  f.Width = d.Width;
  f.Height = d.Height;
  f.Opening = OpeningText(d.Length, d.Width, d.Height);
  f.InputWatts = d.InputWatts;
  f.AbsolutePhotometry = d.LumensFromIntensities || d.Eulumdat.AbsolutePhotometry();
  f.LampFlux = static_cast<double>(d.NumLamps) * d.LumensPerLamp;
  if (d.NumVertAngles < 1 || d.NumHorzAngles < 1) return f;
  f.LuminaireFlux = IntegratedLuminaireFlux(d);
  if (!f.AbsolutePhotometry && f.LampFlux > 0.0)
    f.LightOutputRatio = 100.0 * f.LuminaireFlux / f.LampFlux;
  if (d.InputWatts > 0.0f) f.Efficacy = f.LuminaireFlux / d.InputWatts;
  // The shares by the one band integration, so that a Type B table's (whose total is integrated
  // in its own frame) add up with its zones.
  const double down = ZonalLumens(d, 0.0, 90.0);
  const double sphere = ZonalLumens(d, 0.0, 180.0);
  if (sphere > 0.0) {
    f.DownwardFraction = down / sphere;
    f.UpwardFraction = ZonalLumens(d, 90.0, 180.0) / sphere;
  }
  for (int k = 0; k < 18; ++k)
    f.ZonalLumens[static_cast<size_t>(k)] = ZonalLumens(d, 10.0 * k, 10.0 * (k + 1));
  if (down > 0.0) {
    for (int k = 0; k < 3; ++k)
      f.CieFluxCode[static_cast<size_t>(k)] =
          Rounded(100.0 * ZonalLumens(d, 0.0, kCieCones[k]) / down);
    f.CieFluxCode[3] = Rounded(100.0 * f.DownwardFraction);
    const double lamps = f.AbsolutePhotometry ? f.LuminaireFlux : f.LampFlux;
    f.CieFluxCode[4] = lamps > 0.0 ? Rounded(100.0 * down / lamps) : 0;
  }
  int peakH = 0, peakV = 0;
  for (int h = 0; h < d.NumHorzAngles; ++h)
    for (int v = 0; v < d.NumVertAngles; ++v)
      if (d.CandelaAt(h, v) > d.CandelaAt(peakH, peakV)) {
        peakH = h;
        peakV = v;
      }
  f.PeakIntensity = d.CandelaAt(peakH, peakV);
  f.PeakC = d.HorzAngles[static_cast<size_t>(peakH)];
  f.PeakGamma = d.VertAngles[static_cast<size_t>(peakV)];
  if (d.IsTypeB) {
    f.Spreads.push_back(Spread("V", TypeBPlaneCurve(d, true)));
    f.Spreads.push_back(Spread("H", TypeBPlaneCurve(d, false)));
  } else {
    f.Spreads.push_back(Spread("C0-C180", TypeCPlaneCurve(d, 0.0)));
    f.Spreads.push_back(Spread("C90-C270", TypeCPlaneCurve(d, 90.0)));
    const double c = std::fmod(f.PeakC, 180.0);
    if (c != 0.0 && c != 90.0) f.Spreads.push_back(Spread(PlaneName(c), TypeCPlaneCurve(d, c)));
  }
  return f;
}

}  // namespace veltaro
