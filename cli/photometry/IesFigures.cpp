#include "cli/photometry/IesFigures.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/photometry/BugRating.h"
#include "engine/photometry/BugThresholds.h"
#include "engine/photometry/LuminaireFigures.h"
#include "engine/photometry/PlausibilityCheck.h"

namespace veltaro::cli {

namespace {

template <class T>
std::string Optional(const std::optional<T>& value) {
  return value ? JsonNumber(*value) : std::string("null");
}

std::string FiguresJson(const LuminaireFigures& f) {
  JsonArray spreads, zones, code;
  for (const auto& spread : f.Spreads)
    spreads.Add(JsonObject()
                    .Text("Plane", spread.plane)
                    .Number("Beam", spread.beam)
                    .Number("Field", spread.field)
                    .Close());
  for (const auto& lumens : f.ZonalLumens) zones.Add(JsonNumber(lumens));
  for (const auto& share : f.CieFluxCode) code.Add(std::to_string(share));
  return JsonObject()
      .Number("LampFlux", f.LampFlux)
      .Number("LuminaireFlux", f.LuminaireFlux)
      .Bool("AbsolutePhotometry", f.AbsolutePhotometry)
      .Raw("LightOutputRatio", Optional(f.LightOutputRatio))
      .Number("DownwardFraction", f.DownwardFraction)
      .Number("UpwardFraction", f.UpwardFraction)
      .Raw("Efficacy", Optional(f.Efficacy))
      .Number("PeakIntensity", f.PeakIntensity)
      .Number("PeakHorizontalAngle", f.PeakC)
      .Number("PeakVerticalAngle", f.PeakGamma)
      .Raw("BeamAndField", spreads.Close())
      .Raw("CIEFluxCode", code.Close())
      .Raw("ZonalLumens", zones.Close())
      .Number("Length", f.Length)
      .Number("Width", f.Width)
      .Number("Height", f.Height)
      .Text("Opening", f.Opening)
      .Text("PhotometricType", f.TypeName)
      .Text("Symmetry", f.SymmetryName)
      .Close();
}

std::string BugJson(const SlotPhotometry& slot, JsonObject& json) {
  const Result<BugThresholds> thresholds = LoadBugThresholds();
  if (!thresholds) {
    json.Text("BUGError", thresholds.message().FullText());
    return "null";
  }
  const BugZones z = ComputeBugZones(slot);
  const BugRating r = RateBug(z, thresholds.value(), IsQuadrilateralSymmetric(slot));
  JsonObject zones;
  for (const char* name : {"FL", "FM", "FH", "FVH", "BL", "BM", "BH", "BVH", "UL", "UH"})
    zones.Number(name, z.Of(name));
  JsonObject limiting;
  limiting.Text("B", r.B.zone).Text("U", r.U.zone).Text("G", r.G.zone);
  return JsonObject()
      .Whole("B", r.B.rating)
      .Whole("U", r.U.rating)
      .Whole("G", r.G.rating)
      .Raw("Zones", zones.Close())
      .Raw("LimitingZones", limiting.Close())
      .Text("GlareTable", r.glareTable)
      .Text("Thresholds", thresholds->source)
      .Close();
}

}  // namespace

void AppendFigureKeys(const SlotPhotometry& slot, JsonObject& json) {
  json.Raw("Figures", FiguresJson(ComputeLuminaireFigures(slot)));
  const std::string bug = BugJson(slot, json);
  json.Raw("BUG", bug);
  std::string findings = "[";
  const std::vector<PhotometricFinding> found = CheckPhotometricFile(slot);
  for (size_t k = 0; k < found.size(); ++k) {
    if (k) findings += ',';
    findings += JsonObject().Text("Check", found[k].Check).Text("Detail", found[k].Detail).Close();
  }
  json.Raw("Findings", findings + "]");
}

std::string FigureLines(const SlotPhotometry& slot, size_t labelWidth) {
  std::string out;
  const auto line = [&](const std::string& label, const std::string& value) {
    out += label;
    out.append(label.size() < labelWidth ? labelWidth - label.size() : 1, ' ');
    out += value + '\n';
  };
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f lm", ComputeLuminaireFigures(slot).LuminaireFlux);
  line("Luminaire flux:", buf);
  if (const Result<BugThresholds> t = LoadBugThresholds(); t) {
    const BugRating r = RateBug(ComputeBugZones(slot), t.value(), IsQuadrilateralSymmetric(slot));
    line("BUG rating:", r.Text() + " (mounted level)");
  }
  const size_t findings = CheckPhotometricFile(slot).size();
  line("Findings:", findings == 0 ? std::string("none")
                                  : std::to_string(findings) + " (ies --check lists them)");
  return out;
}

int PrintFindings(const SlotPhotometry& slot) {
  const std::vector<PhotometricFinding> found = CheckPhotometricFile(slot);
  for (const PhotometricFinding& f : found)
    std::printf("%s: %s\n", f.Check.c_str(), f.Detail.c_str());
  return found.empty() ? 0 : kExitFindings;
}

}  // namespace veltaro::cli
