// veltaro-cli ies FILE [--json]: what the reader makes of a photometric file, IES or EULUMDAT.

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/core/CommandMessage.h"
#include "cli/core/Commands.h"
#include "cli/core/ExitStatus.h"
#include "cli/core/JsonText.h"
#include "cli/photometry/IesFigures.h"
#include "cli/photometry/IesSheet.h"
#include "cli/photometry/UgrOption.h"
#include "engine/core/EulumdatHeader.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/PhotometricFile.h"
#include "engine/photometry/PhotometricNames.h"
#include "engine/photometry/ShortestFloatText.h"
#include "engine/photometry/ZonalFlux.h"

namespace veltaro::cli {

namespace {

// Enough digits to read back the same single-precision value.
std::string Real(double x) {
  if (!std::isfinite(x)) return "null";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.9g", x);
  return buf;
}

std::string JsonReals(const float* values, size_t n) {
  std::string out = "[";
  for (size_t i = 0; i < n; ++i) {
    if (i) out += ',';
    out += JsonNumber(values[i]);
  }
  out += ']';
  return out;
}

// The zonal lumens and the down/up fractions, when the file tabulates the angles that the zonal
// cavity method needs (IESNA LM-57).
// The zonal flux of the file's own intensities: as lines of the text report into `text`, or as keys
// of the JSON report into `json`.
void AppendZonalFluxFigures(const SlotPhotometry& slot, std::string* text, JsonObject* json) {
  // The file's own intensities, as a freshly selected slot calculates with them. Copied only
  // when the slot is scaled: the copy would take the header lines too, which can be as large as
  // the file.
  std::optional<SlotPhotometry> scaled;
  if (slot.LumenScale != 1.0f) {
    scaled = slot;
    scaled->LumenScale = 1.0f;
  }
  ZonalQuantities zq;
  const bool conforms = ComputeZonalFlux(scaled ? *scaled : slot, zq);
  if (json) {
    json->Bool("ZonalConforms", conforms);
    if (conforms)
      json->Number("TotalFlux", zq.TotalFlux)
          .Number("DownFraction", zq.DownFraction)
          .Number("UpFraction", zq.UpFraction);
    return;
  }
  if (!text) return;
  std::string& out = *text;
  std::string value = "does not conform to IESNA LM-57 (no zonal lumens)";
  if (conforms) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.1f lm, %.1f %% down, %.1f %% up", zq.TotalFlux,
                  100.0 * zq.DownFraction, 100.0 * zq.UpFraction);
    value = buf;
  }
  out += "Zonal flux:";
  out.append(24 - 11, ' ');
  out += value;
  out += '\n';
}

bool IsEulumdat(const SlotPhotometry& d) {
  return d.Format == "EULUMDAT";
}

// Header figures as the file wrote them, without the noise of single precision.
std::string Figures(float x) {
  return ShortestFloatText(x);
}

template <class Line>
void AppendEulumdatText(const EulumdatHeader& h, const Line& line) {
  line("Company:", h.Company);
  line("Luminaire name:", h.LuminaireName);
  line("Luminaire number:", h.LuminaireNumber);
  line("Report number:", h.ReportNumber);
  line("File name in file:", h.FileName);
  line("Date/user:", h.DateUser);
  line("Ityp:", std::to_string(h.Ityp));
  line("Isym:", std::to_string(h.Isym) + " (" + EulumdatSymmetryName(h.Isym) + ")");
  line("C-planes:", "Mc " + std::to_string(h.Mc) + ", Dc " + Figures(h.Dc));
  line("Gamma angles:", "Ng " + std::to_string(h.Ng) + ", Dg " + Figures(h.Dg));
  line("Luminaire (mm):", "length " + Figures(h.LuminaireLength) + ", width " +
                              Figures(h.LuminaireWidth) + ", height " + Figures(h.LuminaireHeight));
  line("Luminous area (mm):",
       "length " + Figures(h.LuminousLength) + ", width " + Figures(h.LuminousWidth) +
           ", heights C0 " + Figures(h.LuminousHeights[0]) + ", C90 " +
           Figures(h.LuminousHeights[1]) + ", C180 " + Figures(h.LuminousHeights[2]) + ", C270 " +
           Figures(h.LuminousHeights[3]));
  line("Light output ratio:", Figures(h.LightOutputRatio) + " %");
  line("Downward flux fraction:", Figures(h.DownwardFluxFraction) + " %");
  line("Conversion factor:", Figures(h.ConversionFactor));
  line("Tilt in measurement:", Figures(h.TiltDuringMeasurement));
  for (size_t k = 0; k < h.LampSets.size(); ++k) {
    const EulumdatLampSet& set = h.LampSets[k];
    std::string lamps =
        std::to_string(set.NumLamps) + (set.NumLamps < 0 ? " (absolute photometry)" : "") + " x " +
        set.LampType + ", " + Figures(set.TotalFlux) + " lm, " + Figures(set.Watts) +
        " W, colour " + set.ColourTemperature + ", rendering " + set.ColourRendering;
    if (k > 0) lamps += " (alternative equipment)";
    line("Lamp set " + std::to_string(k + 1) + ":", lamps);
  }
  std::string ratios;
  for (size_t k = 0; k < h.DirectRatios.size(); ++k) {
    if (k) ratios += ' ';
    ratios += Figures(h.DirectRatios[k]);
  }
  line("Direct ratios:", ratios);
}

std::string TextReport(const SlotPhotometry& d) {
  std::string out;
  const auto line = [&out](const std::string& label, const std::string& value) {
    out += label;
    out.append(label.size() < 24 ? 24 - label.size() : 1, ' ');
    out += value;
    out += '\n';
  };
  line("File:", d.FileName);
  line("Format:", d.Format);
  line("Header lines:", std::to_string(d.HeaderLines.size()));
  line("TILT:", d.Tilt.empty() ? std::string("(empty)") : d.Tilt);
  if (!d.TiltAngles.empty())
    line("Tilt pairs:", std::to_string(d.TiltAngles.size()) + " (lamp geometry " +
                            std::to_string(d.TiltLampGeometry) + "; not applied)");
  line("Photometric type:",
       std::to_string(d.PhotometricType) + " (" + PhotometricTypeName(d.PhotometricType) + ")");
  line("Units:", d.IsMetres ? "metres" : "feet (converted to metres)");
  line("Lamps:", std::to_string(d.NumLamps));
  line("Lumens per lamp:",
       Real(d.LumensPerLamp) + (d.LumensFromIntensities ? " (integrated from the intensities; "
                                                          "the file gives absolute photometry)"
                                : d.Eulumdat.AbsolutePhotometry()
                                    ? " (the luminaire's flux; the file gives absolute photometry)"
                                    : ""));
  line("Candela multiplier:", Real(d.CandelaMultiplier));
  line("Ballast factor:", Real(d.BallastFactor));
  line("Ballast-lamp factor:", Real(d.FutureUseFactor));
  line("Input watts:", Real(d.InputWatts));
  line("Opening (m):",
       "width " + Real(d.Width) + ", length " + Real(d.Length) + ", height " + Real(d.Height));
  line("Vertical angles:", std::to_string(d.NumVertAngles) + ", " + Real(d.VertAngles.front()) +
                               " to " + Real(d.VertAngles.back()));
  line("Horizontal angles:", std::to_string(d.NumHorzAngles) + ", " + Real(d.HorzAngles.front()) +
                                 " to " + Real(d.HorzAngles.back()));
  line("Symmetry code:",
       std::to_string(d.Symmetry) + " (" + SymmetryName(d.Symmetry) +
           (d.IsTypeB ? "; from the file's horizontal angles, before mirroring)" : ")"));
  float maxCandela = 0.0f;
  for (float c : d.Candela) maxCandela = std::fmax(maxCandela, c);
  line("Peak intensity (cd):", Real(maxCandela));
  AppendZonalFluxFigures(d, &out, nullptr);
  out += FigureLines(d, 24);
  if (d.Format == "EULUMDAT") AppendEulumdatText(d.Eulumdat, line);
  if (!d.Warning.empty()) line("Warning:", d.Warning);
  return out;
}

// The header of a EULUMDAT file, its own texts and numbers as the file gives them.
std::string JsonEulumdat(const EulumdatHeader& h) {
  JsonObject o;
  o.Text("Company", h.Company)
      .Whole("Ityp", h.Ityp)
      .Whole("Isym", h.Isym)
      .Whole("Mc", h.Mc)
      .Number("Dc", h.Dc)
      .Whole("Ng", h.Ng)
      .Number("Dg", h.Dg)
      .Text("ReportNumber", h.ReportNumber)
      .Text("LuminaireName", h.LuminaireName)
      .Text("LuminaireNumber", h.LuminaireNumber)
      .Text("FileName", h.FileName)
      .Text("DateUser", h.DateUser)
      .Number("LuminaireLength", h.LuminaireLength)
      .Number("LuminaireWidth", h.LuminaireWidth)
      .Number("LuminaireHeight", h.LuminaireHeight)
      .Number("LuminousLength", h.LuminousLength)
      .Number("LuminousWidth", h.LuminousWidth)
      .Raw("LuminousHeights", JsonReals(h.LuminousHeights.data(), h.LuminousHeights.size()))
      .Number("DownwardFluxFraction", h.DownwardFluxFraction)
      .Number("LightOutputRatio", h.LightOutputRatio)
      .Number("ConversionFactor", h.ConversionFactor)
      .Number("TiltDuringMeasurement", h.TiltDuringMeasurement)
      .Bool("AbsolutePhotometry", h.AbsolutePhotometry());
  JsonArray sets;
  for (const EulumdatLampSet& set : h.LampSets)
    sets.Add(JsonObject()
                 .Whole("NumLamps", set.NumLamps)
                 .Text("LampType", set.LampType)
                 .Number("TotalFlux", set.TotalFlux)
                 .Text("ColourTemperature", set.ColourTemperature)
                 .Text("ColourRendering", set.ColourRendering)
                 .Number("Watts", set.Watts)
                 .Close());
  o.Raw("LampSets", sets.Close())
      .Raw("DirectRatios", JsonReals(h.DirectRatios.data(), h.DirectRatios.size()))
      .Raw("CAngles", JsonReals(h.CAngles.data(), h.CAngles.size()));
  return o.Close();
}

std::string JsonReport(const SlotPhotometry& d) {
  std::string headers = "[";
  for (size_t i = 0; i < d.HeaderLines.size(); ++i) {
    if (i) headers += ',';
    headers += JsonString(d.HeaderLines[i]);
  }
  headers += ']';
  const size_t nv = static_cast<size_t>(d.NumVertAngles);
  const size_t nh = static_cast<size_t>(d.NumHorzAngles);
  // One array of NumVertAngles intensities per horizontal angle: Candela[h][v].
  std::string candela = "[";
  for (size_t h = 0; h < nh; ++h) {
    if (h) candela += ',';
    candela += JsonReals(d.CandelaRow(static_cast<int>(h)), nv);
  }
  candela += ']';
  JsonObject o;
  o.Text("FileName", d.FileName)
      .Raw("HeaderLines", headers)
      .Whole("NumLamps", d.NumLamps)
      .Number("LumensPerLamp", d.LumensPerLamp)
      .Number("UserLumens", d.UserLumens)
      .Number("LumenScale", d.LumenScale)
      .Number("CandelaMultiplier", d.CandelaMultiplier)
      .Whole("NumVertAngles", d.NumVertAngles)
      .Whole("NumHorzAngles", d.NumHorzAngles)
      .Bool("IsTypeB", d.IsTypeB)
      .Bool("IsMetres", d.IsMetres)
      .Number("Length", d.Length)
      .Number("Width", d.Width)
      .Number("Height", d.Height)
      .Number("BallastFactor", d.BallastFactor)
      .Number("FutureUseFactor", d.FutureUseFactor)
      .Number("InputWatts", d.InputWatts)
      .Raw("VertAngles", JsonReals(d.VertAngles.data(), nv))
      .Raw("HorzAngles", JsonReals(d.HorzAngles.data(), nh))
      .Whole("Symmetry", d.Symmetry)
      .Raw("Candela", candela)
      .Whole("PhotometricType", d.PhotometricType)
      .Text("Format", d.Format)
      .Bool("LumensFromIntensities", d.LumensFromIntensities)
      .Text("Tilt", d.Tilt)
      .Whole("TiltLampGeometry", d.TiltLampGeometry)
      .Raw("TiltAngles", JsonReals(d.TiltAngles.data(), d.TiltAngles.size()))
      .Raw("TiltFactors", JsonReals(d.TiltFactors.data(), d.TiltFactors.size()));
  AppendZonalFluxFigures(d, nullptr, &o);
  o.Text("format", IsEulumdat(d) ? "EULUMDAT" : "IES").Text("Warning", d.Warning);
  if (IsEulumdat(d)) o.Raw("Eulumdat", JsonEulumdat(d.Eulumdat));
  AppendFigureKeys(d, o);
  return o.Close() + "\n";
}

}  // namespace

int RunIesCommand(const std::vector<std::string>& arguments) {
  std::vector<std::string> args = arguments;
  const UgrOption ugr = TakeUgrOption(args);
  if (!ugr.error.empty()) {
    std::fprintf(stderr, "veltaro-cli ies: %s\n", ugr.error.c_str());
    PrintUsage(true);
    return 2;
  }
  bool json = false;
  bool check = false;
  std::string sheet;
  std::string path;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--sheet" && i + 1 < args.size() && sheet.empty()) {
      sheet = args[++i];
    } else if (a == "--json") {
      json = true;
    } else if (a == "--check") {
      check = true;
    } else if (path.empty() && (a.empty() || a[0] != '-' || a == "-")) {
      path = a;
    } else {
      std::fprintf(stderr, "veltaro-cli ies: unexpected argument '%s'\n", a.c_str());
      PrintUsage(true);
      return 2;
    }
  }
  if (path.empty()) {
    PrintUsage(true);
    return 2;
  }
  if (ugr.wanted && (check || !sheet.empty())) {
    std::fprintf(stderr, "veltaro-cli ies: --ugr shows the UGR table alone, without %s\n",
                 check ? "--check" : "--sheet");
    PrintUsage(true);
    return 2;
  }

  SlotPhotometry slot;
  const Status status = ReadPhotometricFile(slot, path);
  if (!status) {
    if (json) {
      std::string error = "{\"error\":" + JsonString(status.message.text);
      if (!status.message.detail.empty())
        error += ",\"detail\":" + JsonString(status.message.detail);
      std::fputs((error + "}\n").c_str(), stdout);
    }
    PrintCommandMessage("ies", status.message.FullText());
    // As every command says of a photometric file it cannot read.
    return kExitIesFile;
  }
  if (ugr.wanted) return RunUgrTable(slot, ugr);
  if (!sheet.empty()) {
    if (const int written = WriteDataSheet(slot, sheet); written != 0 || (!check && !json))
      return written;
  }
  if (check && !json) return PrintFindings(slot);
  const std::string report = json ? JsonReport(slot) : TextReport(slot);
  std::fwrite(report.data(), 1, report.size(), stdout);
  return 0;
}

}  // namespace veltaro::cli
