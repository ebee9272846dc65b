#include "engine/diagrams/DataSheetText.h"

#include <cmath>

#include "engine/core/DecimalText.h"

namespace veltaro {

namespace {

const std::string kDegree = "\xC2\xB0";

std::string Lm(double x) {
  return FormatPlainNumber(x, std::fabs(x) < 10.0 ? 2 : 1) + " lm";
}

std::string Pc(double share) {
  return FormatPlainNumber(100.0 * share, 1) + " %";
}

std::string Deg(double x) {
  return FormatPlainNumber(x, 1) + kDegree;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DataSheetFigureLines(const LuminaireFigures& f) {
  std::vector<std::pair<std::string, std::string>> out;
  out.push_back({"Luminaire flux",
                 Lm(f.LuminaireFlux) + (f.AbsolutePhotometry ? " (absolute photometry)" : "")});
  out.push_back({"Lamp flux", f.AbsolutePhotometry ? std::string("not stated (absolute photometry)")
                                                   : Lm(f.LampFlux)});
  out.push_back({"Light output ratio", f.LightOutputRatio
                                           ? FormatPlainNumber(*f.LightOutputRatio, 1) + " %"
                                           : std::string("-")});
  out.push_back({"Downward / upward", Pc(f.DownwardFraction) + " / " + Pc(f.UpwardFraction)});
  out.push_back({"Efficacy", f.Efficacy ? FormatPlainNumber(*f.Efficacy, 1) + " lm/W (" +
                                              FormatPlainNumber(f.InputWatts, 1) + " W)"
                                        : std::string("no watts in the file")});
  const bool typeB = f.PhotometricType == 2;
  out.push_back({"Peak intensity", FormatPlainNumber(f.PeakIntensity, 1) + " cd at " +
                                       (typeB ? "H " : "C ") + Deg(f.PeakC) +
                                       (typeB ? ", V " : ", gamma ") + Deg(f.PeakGamma)});
  for (const PlaneSpread& s : f.Spreads)
    out.push_back({"Beam / field " + s.plane, Deg(s.beam) + " / " + Deg(s.field)});
  out.push_back({"CIE flux code", f.CieFluxCodeText()});
  out.push_back({"Luminous opening", f.Opening});
  out.push_back({"Photometry", f.TypeName + ", " + f.SymmetryName});
  return out;
}

std::vector<std::pair<std::string, std::string>> DataSheetZoneLines(const LuminaireFigures& f) {
  std::vector<std::pair<std::string, std::string>> out;
  for (size_t k = 0; k < f.ZonalLumens.size(); ++k) {
    if (f.ZonalLumens[k] == 0.0) continue;
    const double share = f.LuminaireFlux > 0.0 ? f.ZonalLumens[k] / f.LuminaireFlux : 0.0;
    out.push_back({std::to_string(10 * k) + "-" + std::to_string(10 * (k + 1)) + kDegree,
                   Lm(f.ZonalLumens[k]) + " (" + Pc(share) + ")"});
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> DataSheetBugLines(const BugRating& r,
                                                                   const BugZones& z) {
  std::vector<std::pair<std::string, std::string>> out;
  const auto zone = [](const BugPart& p) { return p.zone.empty() ? std::string("-") : p.zone; };
  out.push_back({"BUG rating", r.Text() + " (limited by " + zone(r.B) + ", " + zone(r.U) + ", " +
                                   zone(r.G) + "; mounted level)"});
  std::string front, back;
  for (const char* name : {"FL", "FM", "FH", "FVH"}) {
    if (!front.empty()) front += ", ";
    front += std::string(name) + " " + Lm(z.Of(name));
  }
  for (const char* name : {"BL", "BM", "BH", "BVH"}) {
    if (!back.empty()) back += ", ";
    back += std::string(name) + " " + Lm(z.Of(name));
  }
  out.push_back({"Front zones", front});
  out.push_back({"Back zones", back});
  out.push_back({"Uplight zones", "UL " + Lm(z.UL) + ", UH " + Lm(z.UH)});
  return out;
}

}  // namespace veltaro
