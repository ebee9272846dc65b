#include "engine/photometry/PlausibilityCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "engine/core/DecimalText.h"
#include "engine/photometry/LuminaireFlux.h"
#include "engine/photometry/LuminousOpening.h"
#include "engine/photometry/ZonalLumens.h"

namespace veltaro {

namespace {

// A light output ratio a little above 100 % is the integration of a coarse table, not a fault;
// beyond this the table gives more light than its lamps.
constexpr double kMaxLightOutputRatio = 100.5;
// Below this share of its lamps' lumens no real luminaire works: the lumens or the multiplier
// are wrong (a factor of 1000 between cd and cd/klm, say).
constexpr double kMinLightOutputRatio = 5.0;
// Every plane meets the others straight down, so the intensities at gamma 0 should agree up to
// the noise of a goniophotometer; more than this apart, a plane is scaled or shifted wrongly.
constexpr double kNadirSpread = 0.03;
// Files write whole candelas: a difference of this much is their rounding, whatever the share.
constexpr double kNadirRounding = 1.0;  // cd
// Nadir values below this share of the table's peak (an uplight, a batwing) are too small for
// their spread to matter.
constexpr double kNadirFloor = 0.01;
// A luminaire that says it is a downlight may still show the stray light of its measurement
// above the horizontal; more than this share of its flux is a lobe that should not be there.
constexpr double kStrayUplight = 0.01;
// A flat luminous opening (no height) with this much area or more emits only downward.
constexpr double kFlatOpeningArea = 1e-6;  // square metres
// A value this many times both its neighbours along gamma or C ...
constexpr double kSpikeRatio = 2.0;
// ... and above them by this share of the peak is a spike, not the edge of a narrow beam.
constexpr double kSpikeShare = 0.1;
// A tilt table must cover 0 to 90 degrees, within this.
constexpr double kTiltCoverage = 0.01;  // degrees
// A table that stops short of 180 degrees should have tapered off by its last angle: more than
// this share of the peak there means light beyond the table that no calculation sees.
constexpr double kTaperShare = 0.05;
// The plane at 360 repeats C0; more than this share of the peak apart is a different plane.
constexpr double kC360Share = 0.02;
// Angles closer than this are the same.
constexpr double kAngle = 0.001;  // degrees

std::string Fixed(double x, int decimals = 1) {
  return FormatPlainNumber(x, decimals);
}

std::string Percent(double share) {
  return Fixed(100.0 * share, std::fabs(share) < 0.1 ? 2 : 1) + " %";
}

std::string Cd(double x) {
  return Fixed(x) + " cd";
}

// Small fluxes keep their figures ("0.013 lm", not "0 lm").
std::string Lm(double x) {
  return Fixed(x, std::fabs(x) < 10.0 ? 3 : 1) + " lm";
}

std::string Deg(double x) {
  return Fixed(x, 2) + " degrees";
}

double Peak(const SlotPhotometry& d) {
  double peak = 0.0;
  for (float c : d.Candela) peak = std::max(peak, static_cast<double>(c));
  return peak;
}

std::string Upper(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

// The plane and angle names of a value, in the file's own terms.
std::string At(const SlotPhotometry& d, int h, int v) {
  if (d.IsTypeB)
    return "H " + Fixed(d.HorzAngles[static_cast<size_t>(h)], 2) + ", V " +
           Fixed(d.VertAngles[static_cast<size_t>(v)], 2);
  return "C " + Fixed(d.HorzAngles[static_cast<size_t>(h)], 2) + ", gamma " +
         Fixed(d.VertAngles[static_cast<size_t>(v)], 2);
}

void StatedLumens(const SlotPhotometry& d, std::vector<PhotometricFinding>& out) {
  // The EULUMDAT reader compares the stated light output ratio (or the stated luminaire flux of
  // absolute photometry) with the table and says so once; an IES file states lamp lumens only,
  // which the light output ratio below judges.
  if (!d.Warning.empty()) out.push_back({"StatedLumens", d.Warning});
}

void LightOutputRatio(const SlotPhotometry& d, double flux, std::vector<PhotometricFinding>& out) {
  if (d.LumensFromIntensities || d.Eulumdat.AbsolutePhotometry()) return;
  const double lamps = static_cast<double>(d.NumLamps) * d.LumensPerLamp;
  if (!(lamps > 0.0)) return;
  const double lor = 100.0 * flux / lamps;
  const std::string figures = "the table gives " + Lm(flux) + " from " + Lm(lamps) +
                              " of lamps, a light output ratio of " + Fixed(lor) + " %";
  if (lor > kMaxLightOutputRatio)
    out.push_back({"LightOutputRatio", figures + ", above 100 %"});
  else if (lor < kMinLightOutputRatio)
    out.push_back({"LightOutputRatio", figures + ", below " + Fixed(kMinLightOutputRatio) + " %"});
}

void NadirPlanes(const SlotPhotometry& d, double peak, std::vector<PhotometricFinding>& out) {
  if (d.IsTypeB || d.NumHorzAngles < 2 || std::fabs(d.VertAngles[0]) > kAngle) return;
  int lo = 0, hi = 0;
  for (int h = 1; h < d.NumHorzAngles; ++h) {
    if (d.CandelaAt(h, 0) < d.CandelaAt(lo, 0)) lo = h;
    if (d.CandelaAt(h, 0) > d.CandelaAt(hi, 0)) hi = h;
  }
  const double top = d.CandelaAt(hi, 0);
  const double bottom = d.CandelaAt(lo, 0);
  if (!(top > kNadirFloor * peak)) return;
  const double spread = (top - bottom) / top;
  if (spread <= kNadirSpread || top - bottom <= kNadirRounding) return;
  out.push_back(
      {"NadirPlanes", "straight down (gamma 0) the planes give " + Cd(bottom) + " at C " +
                          Fixed(d.HorzAngles[static_cast<size_t>(lo)], 2) + " to " + Cd(top) +
                          " at C " + Fixed(d.HorzAngles[static_cast<size_t>(hi)], 2) + ", " +
                          Percent(spread) + " apart (more than " + Percent(kNadirSpread) + ")"});
}

void Uplight(const SlotPhotometry& d, double flux, std::vector<PhotometricFinding>& out) {
  if (!(flux > 0.0)) return;
  std::string says;
  const bool flat =
      d.Height == 0.0f && std::fabs(static_cast<double>(d.Width) * d.Length) >= kFlatOpeningArea;
  if (flat)
    says = "its luminous opening is flat (" + Fixed(std::fabs(d.Width), 3) + " x " +
           Fixed(std::fabs(d.Length), 3) + " m, height 0 m)";
  if (d.Format == "EULUMDAT" && d.Eulumdat.DownwardFluxFraction >= 100.0f)
    says = "its header states a downward flux fraction of 100 %";
  for (const std::string_view line : d.HeaderLines)
    if (says.empty() && Upper(std::string(line)).find("DOWNLIGHT") != std::string::npos)
      says = "its header says \"" + std::string(line) + "\"";
  if (says.empty()) return;
  const double up = ZonalLumens(d, 90, 180);
  if (up / flux <= kStrayUplight) return;
  out.push_back({"Uplight", Lm(up) + " (" + Percent(up / flux) +
                                " of the flux) goes above the horizontal, but " + says});
}

void Symmetry(const SlotPhotometry& d, double peak, std::vector<PhotometricFinding>& out) {
  // An IES file's symmetry is the range of its planes, which its data cannot contradict; a
  // EULUMDAT file also says what kind of source it is.
  if (d.Format != "EULUMDAT" || d.Eulumdat.Ityp != 1 || d.NumHorzAngles < 2 || !(peak > 0.0))
    return;
  double worst = 0.0;
  int hAt = 0, vAt = 0;
  for (int h = 1; h < d.NumHorzAngles; ++h)
    for (int v = 0; v < d.NumVertAngles; ++v) {
      const double diff = std::fabs(static_cast<double>(d.CandelaAt(h, v)) - d.CandelaAt(0, v));
      if (diff > worst) {
        worst = diff;
        hAt = h;
        vAt = v;
      }
    }
  if (worst / peak <= kC360Share) return;
  out.push_back(
      {"Symmetry", "the file says the source is rotationally symmetric (Ityp 1), but at " +
                       At(d, hAt, vAt) + " its intensity differs from C " +
                       Fixed(d.HorzAngles[0], 2) + " by " + Cd(worst) + " (" +
                       Percent(worst / peak) + " of the peak)"});
}

void NegativeValues(const SlotPhotometry& d, std::vector<PhotometricFinding>& out) {
  int count = 0, hAt = 0, vAt = 0;
  double lowest = 0.0;
  for (int h = 0; h < d.NumHorzAngles; ++h)
    for (int v = 0; v < d.NumVertAngles; ++v)
      if (d.CandelaAt(h, v) < 0.0f) {
        if (count == 0 || d.CandelaAt(h, v) < lowest) {
          lowest = d.CandelaAt(h, v);
          hAt = h;
          vAt = v;
        }
        ++count;
      }
  if (count == 0) return;
  out.push_back({"NegativeValues", std::to_string(count) + " negative intensit" +
                                       (count == 1 ? "y" : "ies") + ", the lowest " + Cd(lowest) +
                                       " at " + At(d, hAt, vAt)});
}

void Spike(const SlotPhotometry& d, double peak, std::vector<PhotometricFinding>& out) {
  if (!(peak > 0.0)) return;
  const auto spikes = [&](double value, double a, double b) {
    const double neighbours = std::max(a, b);
    return value > kSpikeRatio * neighbours && value - neighbours > kSpikeShare * peak;
  };
  for (int h = 0; h < d.NumHorzAngles; ++h)
    for (int v = 0; v < d.NumVertAngles; ++v) {
      const double value = d.CandelaAt(h, v);
      const bool alongGamma = v > 0 && v + 1 < d.NumVertAngles &&
                              spikes(value, d.CandelaAt(h, v - 1), d.CandelaAt(h, v + 1));
      const bool alongC = h > 0 && h + 1 < d.NumHorzAngles &&
                          spikes(value, d.CandelaAt(h - 1, v), d.CandelaAt(h + 1, v));
      if (!alongGamma && !alongC) continue;
      const double a = alongGamma ? d.CandelaAt(h, v - 1) : d.CandelaAt(h - 1, v);
      const double b = alongGamma ? d.CandelaAt(h, v + 1) : d.CandelaAt(h + 1, v);
      out.push_back({"Spike", Cd(value) + " at " + At(d, h, v) +
                                  " stands far above its neighbours " + Cd(a) + " and " + Cd(b)});
      return;
    }
}

// What counts as an area is the luminous opening's own rule, which the glare rating refuses by.
void LuminousOpeningFinding(const SlotPhotometry& d, std::vector<PhotometricFinding>& out) {
  if (LuminousOpeningOf(d).HasArea()) return;
  if (d.Width == 0.0f && d.Length == 0.0f && d.Height == 0.0f) {
    out.push_back({"LuminousOpening",
                   "the luminous opening is 0 x 0 x 0 m (a point): the glare rating (UGR) needs "
                   "its area"});
    return;
  }
  out.push_back({"LuminousOpening", "the luminous opening (width " + Fixed(d.Width, 3) +
                                        " m, length " + Fixed(d.Length, 3) + " m, height " +
                                        Fixed(d.Height, 3) +
                                        " m) has no area: the glare rating (UGR) needs its area"});
}

void Tilt(const SlotPhotometry& d, std::vector<PhotometricFinding>& out) {
  if (d.TiltAngles.empty()) return;
  const double first = d.TiltAngles.front();
  const double last = d.TiltAngles.back();
  if (first <= kTiltCoverage && last >= 90.0 - kTiltCoverage) return;
  out.push_back({"Tilt", "the TILT block covers " + Deg(first) + " to " + Deg(last) +
                             ", not 0 to 90 degrees"});
}

void Taper(const SlotPhotometry& d, double peak, std::vector<PhotometricFinding>& out) {
  if (!(peak > 0.0)) return;
  const auto report = [&](int h, int v, const std::string& edge) {
    out.push_back({"Taper", "the table ends at " + edge + " with " + Cd(d.CandelaAt(h, v)) +
                                " at " + At(d, h, v) + ", " + Percent(d.CandelaAt(h, v) / peak) +
                                " of the peak " + Cd(peak) + ": light beyond it is lost"});
  };
  // The largest value of a line of the table at a fixed vertical (or horizontal) index.
  const auto worstAtV = [&](int v, int& hAt) {
    double worst = 0.0;
    for (int h = 0; h < d.NumHorzAngles; ++h)
      if (d.CandelaAt(h, v) > worst) worst = d.CandelaAt(hAt = h, v);
    return worst;
  };
  const int lastV = d.NumVertAngles - 1;
  if (!d.IsTypeB) {
    if (d.VertAngles[static_cast<size_t>(lastV)] >= 180.0 - kAngle) return;
    int h = 0;
    if (worstAtV(lastV, h) > kTaperShare * peak)
      report(h, lastV, "gamma " + Deg(d.VertAngles[static_cast<size_t>(lastV)]));
    return;
  }
  // Type B: each edge of the table that is not the end of its axis.
  for (const int v : {0, lastV}) {
    if (std::fabs(d.VertAngles[static_cast<size_t>(v)]) >= 180.0 - kAngle) continue;
    int h = 0;
    if (worstAtV(v, h) > kTaperShare * peak) {
      report(h, v, "V " + Deg(d.VertAngles[static_cast<size_t>(v)]));
      return;
    }
  }
  const int lastH = d.NumHorzAngles - 1;
  for (const int h : {0, lastH}) {
    if (std::fabs(d.HorzAngles[static_cast<size_t>(h)]) >= 90.0 - kAngle) continue;
    for (int v = 0; v <= lastV; ++v)
      if (d.CandelaAt(h, v) > kTaperShare * peak) {
        report(h, v, "H " + Deg(d.HorzAngles[static_cast<size_t>(h)]));
        return;
      }
  }
}

void C360(const SlotPhotometry& d, double peak, std::vector<PhotometricFinding>& out) {
  const int last = d.NumHorzAngles - 1;
  if (d.IsTypeB || d.Symmetry != 0 || last < 1 || !(peak > 0.0) ||
      std::fabs(d.HorzAngles[0]) > kAngle ||
      std::fabs(d.HorzAngles[static_cast<size_t>(last)] - 360.0) > kAngle)
    return;
  double worst = 0.0;
  int vAt = 0;
  for (int v = 0; v < d.NumVertAngles; ++v) {
    const double diff = std::fabs(static_cast<double>(d.CandelaAt(last, v)) - d.CandelaAt(0, v));
    if (diff > worst) {
      worst = diff;
      vAt = v;
    }
  }
  if (worst <= kC360Share * peak) return;
  out.push_back({"C360", "the plane C 360 differs from C 0 by up to " + Cd(worst) + " at gamma " +
                             Fixed(d.VertAngles[static_cast<size_t>(vAt)], 2) + " (" +
                             Cd(d.CandelaAt(last, vAt)) + " against " + Cd(d.CandelaAt(0, vAt)) +
                             ")"});
}

}  // namespace

std::vector<PhotometricFinding> CheckPhotometricFile(const SlotPhotometry& slot) {
  std::vector<PhotometricFinding> out;
  if (slot.NumVertAngles < 1 || slot.NumHorzAngles < 1 ||
      slot.Candela.size() <
          static_cast<size_t>(slot.NumVertAngles) * static_cast<size_t>(slot.NumHorzAngles))
    return out;
  const double flux = IntegratedLuminaireFlux(slot);
  const double peak = Peak(slot);
  StatedLumens(slot, out);
  LightOutputRatio(slot, flux, out);
  NadirPlanes(slot, peak, out);
  Uplight(slot, flux, out);
  Symmetry(slot, peak, out);
  NegativeValues(slot, out);
  Spike(slot, peak, out);
  LuminousOpeningFinding(slot, out);
  Tilt(slot, out);
  Taper(slot, peak, out);
  C360(slot, peak, out);
  return out;
}

}  // namespace veltaro
