// veltaro-cli ies FILE [--json]: what the reader makes of a photometric file, IES or EULUMDAT.

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/core/Commands.h"
#include "cli/core/JsonText.h"
#include "engine/photometry/EulumdatHeader.h"
#include "engine/photometry/IESFileData.h"
#include "engine/photometry/PhotometricFile.h"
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

const char* TypeName(int photometricType) {
  switch (photometricType) {
    case 2:
      return "Type B";
    case 3:
      return "Type A";
    default:
      return "Type C";
  }
}

const char* SymmetryName(int code) {
  switch (code) {
    case 1:
      return "rotationally symmetric";
    case 2:
      return "symmetric in all four quadrants (0-90)";
    case 3:
      return "symmetric about the 90-270 plane";
    case 4:
      return "symmetric about the 0-180 plane";
    default:
      return "no symmetry, full range";
  }
}

// The zonal lumens and the down/up fractions, when the file tabulates the angles that the zonal
// cavity method needs (IESNA LM-57).
void AppendZonalFluxFigures(const IESFileData& slot, bool json, std::string& out) {
  // The file's own intensities, as a freshly selected slot calculates with them. Copied only
  // when the slot is scaled: the copy would take the header lines too, which can be as large as
  // the file.
  std::optional<IESFileData> scaled;
  if (slot.LumenScale != 1.0f) {
    scaled = slot;
    scaled->LumenScale = 1.0f;
  }
  ZonalQuantities zq;
  const bool conforms = ComputeZonalFlux(scaled ? *scaled : slot, zq);
  if (json) {
    out += ",\"ZonalConforms\":";
    out += conforms ? "true" : "false";
    if (conforms) {
      out += ",\"TotalFlux\":" + JsonNumber(zq.TotalFlux);
      out += ",\"DownFraction\":" + JsonNumber(zq.DownFraction);
      out += ",\"UpFraction\":" + JsonNumber(zq.UpFraction);
    }
    return;
  }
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

bool IsEulumdat(const IESFileData& d) {
  return d.Format == "EULUMDAT";
}

const char* IsymName(int isym) {
  switch (isym) {
    case 1:
      return "symmetric about the vertical axis";
    case 2:
      return "symmetric to the C0-C180 plane";
    case 3:
      return "symmetric to the C90-C270 plane";
    case 4:
      return "symmetric to the C0-C180 and C90-C270 planes";
    default:
      return "no symmetry";
  }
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
  line("Isym:", std::to_string(h.Isym) + " (" + IsymName(h.Isym) + ")");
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

std::string TextReport(const IESFileData& d) {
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
       std::to_string(d.PhotometricType) + " (" + TypeName(d.PhotometricType) + ")");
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
  AppendZonalFluxFigures(d, false, out);
  if (d.Format == "EULUMDAT") AppendEulumdatText(d.Eulumdat, line);
  if (!d.Warning.empty()) line("Warning:", d.Warning);
  return out;
}

// The header of a EULUMDAT file, its own texts and numbers as the file gives them.
std::string JsonEulumdat(const EulumdatHeader& h) {
  std::string out = "{";
  const auto key = [&out](const char* name) {
    if (out.size() > 1) out += ',';
    out += '"';
    out += name;
    out += "\":";
  };
  const auto text = [&](const char* name, const std::string& value) {
    key(name);
    out += JsonString(value);
  };
  const auto number = [&](const char* name, float value) {
    key(name);
    out += JsonNumber(value);
  };
  const auto whole = [&](const char* name, int value) {
    key(name);
    out += std::to_string(value);
  };
  text("Company", h.Company);
  whole("Ityp", h.Ityp);
  whole("Isym", h.Isym);
  whole("Mc", h.Mc);
  number("Dc", h.Dc);
  whole("Ng", h.Ng);
  number("Dg", h.Dg);
  text("ReportNumber", h.ReportNumber);
  text("LuminaireName", h.LuminaireName);
  text("LuminaireNumber", h.LuminaireNumber);
  text("FileName", h.FileName);
  text("DateUser", h.DateUser);
  number("LuminaireLength", h.LuminaireLength);
  number("LuminaireWidth", h.LuminaireWidth);
  number("LuminaireHeight", h.LuminaireHeight);
  number("LuminousLength", h.LuminousLength);
  number("LuminousWidth", h.LuminousWidth);
  key("LuminousHeights");
  out += JsonReals(h.LuminousHeights.data(), h.LuminousHeights.size());
  number("DownwardFluxFraction", h.DownwardFluxFraction);
  number("LightOutputRatio", h.LightOutputRatio);
  number("ConversionFactor", h.ConversionFactor);
  number("TiltDuringMeasurement", h.TiltDuringMeasurement);
  key("AbsolutePhotometry");
  out += h.AbsolutePhotometry() ? "true" : "false";
  key("LampSets");
  out += '[';
  for (size_t k = 0; k < h.LampSets.size(); ++k) {
    const EulumdatLampSet& set = h.LampSets[k];
    if (k) out += ',';
    out += "{\"NumLamps\":" + std::to_string(set.NumLamps) +
           ",\"LampType\":" + JsonString(set.LampType) +
           ",\"TotalFlux\":" + JsonNumber(set.TotalFlux) +
           ",\"ColourTemperature\":" + JsonString(set.ColourTemperature) +
           ",\"ColourRendering\":" + JsonString(set.ColourRendering) +
           ",\"Watts\":" + JsonNumber(set.Watts) + "}";
  }
  out += ']';
  key("DirectRatios");
  out += JsonReals(h.DirectRatios.data(), h.DirectRatios.size());
  key("CAngles");
  out += JsonReals(h.CAngles.data(), h.CAngles.size());
  out += '}';
  return out;
}

std::string JsonReport(const IESFileData& d) {
  std::string out = "{";
  const auto key = [&out](const char* name) {
    if (out.size() > 1) out += ',';
    out += '"';
    out += name;
    out += "\":";
  };
  key("FileName");
  out += JsonString(d.FileName);
  key("HeaderLines");
  out += '[';
  for (size_t i = 0; i < d.HeaderLines.size(); ++i) {
    if (i) out += ',';
    out += JsonString(d.HeaderLines[i]);
  }
  out += ']';
  key("NumLamps");
  out += std::to_string(d.NumLamps);
  key("LumensPerLamp");
  out += JsonNumber(d.LumensPerLamp);
  key("UserLumens");
  out += JsonNumber(d.UserLumens);
  key("LumenScale");
  out += JsonNumber(d.LumenScale);
  key("CandelaMultiplier");
  out += JsonNumber(d.CandelaMultiplier);
  key("NumVertAngles");
  out += std::to_string(d.NumVertAngles);
  key("NumHorzAngles");
  out += std::to_string(d.NumHorzAngles);
  key("IsTypeB");
  out += d.IsTypeB ? "true" : "false";
  key("IsMetres");
  out += d.IsMetres ? "true" : "false";
  key("Length");
  out += JsonNumber(d.Length);
  key("Width");
  out += JsonNumber(d.Width);
  key("Height");
  out += JsonNumber(d.Height);
  key("BallastFactor");
  out += JsonNumber(d.BallastFactor);
  key("FutureUseFactor");
  out += JsonNumber(d.FutureUseFactor);
  key("InputWatts");
  out += JsonNumber(d.InputWatts);
  const size_t nv = static_cast<size_t>(d.NumVertAngles);
  const size_t nh = static_cast<size_t>(d.NumHorzAngles);
  key("VertAngles");
  out += JsonReals(d.VertAngles.data(), nv);
  key("HorzAngles");
  out += JsonReals(d.HorzAngles.data(), nh);
  key("Symmetry");
  out += std::to_string(d.Symmetry);
  // One array of NumVertAngles intensities per horizontal angle: Candela[h][v].
  key("Candela");
  out += '[';
  for (size_t h = 0; h < nh; ++h) {
    if (h) out += ',';
    out += JsonReals(d.CandelaRow(static_cast<int>(h)), nv);
  }
  out += ']';
  key("PhotometricType");
  out += std::to_string(d.PhotometricType);
  key("Format");
  out += JsonString(d.Format);
  key("LumensFromIntensities");
  out += d.LumensFromIntensities ? "true" : "false";
  key("Tilt");
  out += JsonString(d.Tilt);
  key("TiltLampGeometry");
  out += std::to_string(d.TiltLampGeometry);
  key("TiltAngles");
  out += JsonReals(d.TiltAngles.data(), d.TiltAngles.size());
  key("TiltFactors");
  out += JsonReals(d.TiltFactors.data(), d.TiltFactors.size());
  AppendZonalFluxFigures(d, true, out);
  key("format");
  out += IsEulumdat(d) ? "\"EULUMDAT\"" : "\"IES\"";
  key("Warning");
  out += JsonString(d.Warning);
  if (IsEulumdat(d)) {
    key("Eulumdat");
    out += JsonEulumdat(d.Eulumdat);
  }
  out += "}\n";
  return out;
}

}  // namespace

int RunIesCommand(const std::vector<std::string>& args) {
  bool json = false;
  std::string path;
  for (const std::string& a : args) {
    if (a == "--json") {
      json = true;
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

  IESFileData slot;
  const Status status = ReadPhotometricFile(slot, path);
  if (!status) {
    if (json) {
      std::string error = "{\"error\":" + JsonString(status.message.text);
      if (!status.message.detail.empty())
        error += ",\"detail\":" + JsonString(status.message.detail);
      std::fputs((error + "}\n").c_str(), stdout);
    }
    std::fprintf(stderr, "%s\n", status.message.FullText().c_str());
    return 1;
  }
  const std::string report = json ? JsonReport(slot) : TextReport(slot);
  std::fwrite(report.data(), 1, report.size(), stdout);
  return 0;
}

}  // namespace veltaro::cli
