#include "engine/photometry/IESWriter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/photometry/EulumdatKeywords.h"
#include "engine/photometry/ShortestFloatText.h"
#include "engine/photometry/TextEncoding.h"

namespace veltaro {

namespace {

constexpr const char* kEnd = "\r\n";
// LM-63-2002 limits a line to 256 characters; ten numbers stay well inside it.
constexpr size_t kNumbersPerLine = 10;

bool TablesConsistent(const SlotPhotometry& d) {
  const auto nv = static_cast<size_t>(d.NumVertAngles > 0 ? d.NumVertAngles : 0);
  const auto nh = static_cast<size_t>(d.NumHorzAngles > 0 ? d.NumHorzAngles : 0);
  return nv >= 1 && nh >= 1 && d.VertAngles.size() == nv && d.HorzAngles.size() == nh &&
         d.Candela.size() == nv * nh;
}

// Header texts travel as the Windows code page where they fit it, as IES files are read by
// Windows software first; otherwise as the UTF-8 they are. So does a text whose code-page bytes
// would read back as UTF-8 (a name that is already garbled that way).
std::string HeaderText(std::string_view utf8) {
  std::string text(utf8);
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  const std::optional<std::string> legacy = Utf8ToWindows1252(text);
  if (!legacy || (*legacy != text && IsValidUtf8(*legacy))) return text;
  return *legacy;
}

void Keyword(std::string& out, const char* keyword, std::string_view value, bool required) {
  if (value.empty() && !required) return;
  out += keyword;
  if (!value.empty()) {
    out += ' ';
    out += HeaderText(value);
  }
  out += kEnd;
}

void KeywordsOfEulumdat(const EulumdatHeader& h, std::string& out) {
  Keyword(out, "[TEST]", h.ReportNumber, true);
  Keyword(out, "[TESTLAB]", "", true);
  Keyword(out, "[ISSUEDATE]", h.DateUser, true);
  Keyword(out, "[MANUFAC]", h.Company, true);
  Keyword(out, "[LUMCAT]", h.LuminaireNumber, false);
  Keyword(out, "[LUMINAIRE]", h.LuminaireName, false);
  if (!h.LampSets.empty()) Keyword(out, "[LAMP]", h.LampSets.front().LampType, false);
  // What IES has no field for, so that a conversion back keeps it.
  const auto figures = [](std::initializer_list<float> values) {
    std::string text;
    for (float x : values) {
      if (!text.empty()) text += ' ';
      text += ShortestFloatText(x);
    }
    return text;
  };
  namespace k = eulumdat_keyword;
  Keyword(out, k::kLuminaireSize.data(),
          figures({h.LuminaireLength, h.LuminaireWidth, h.LuminaireHeight}), true);
  const std::array<float, 4>& a = h.LuminousHeights;
  Keyword(out, k::kAreaHeights.data(), figures({a[0], a[1], a[2], a[3]}), true);
  if (!h.LampSets.empty()) {
    Keyword(out, k::kColourTemperature.data(), h.LampSets.front().ColourTemperature, false);
    Keyword(out, k::kColourRendering.data(), h.LampSets.front().ColourRendering, false);
  }
  const std::array<float, 10>& r = h.DirectRatios;
  if (std::any_of(r.begin(), r.end(), [](float x) { return x != 0.0f; }))
    Keyword(out, k::kDirectRatios.data(),
            figures({r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]}), true);
}

// The keyword lines of an IES file as they are; its identifier line is replaced, and a free text
// line of an old file, which LM-63-2002 does not allow, becomes an [OTHER] line.
void KeywordsOfIes(const SlotPhotometry& d, std::string& out) {
  for (size_t i = 0; i < d.HeaderLines.size(); ++i) {
    std::string_view line = d.HeaderLines[i];
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
      line.remove_suffix(1);
    if (line.empty()) continue;
    if (i == 0 && (line.rfind("IES", 0) == 0 || line.rfind("LM-63", 0) == 0)) continue;
    if (line.front() == '[') {
      out += line;
    } else {
      out += "[OTHER] ";
      out += line;
    }
    out += kEnd;
  }
}

void Numbers(std::string& out, const float* values, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) out += (i % kNumbersPerLine == 0) ? kEnd : " ";
    out += ShortestFloatText(values[i]);
  }
  out += kEnd;
}

}  // namespace

Result<std::string> WriteIESText(const SlotPhotometry& d) {
  if (!TablesConsistent(d)) return Message::Error("The photometric table is incomplete.");
  std::string out = "IESNA:LM-63-2002";
  out += kEnd;
  if (d.Format == "EULUMDAT") {
    KeywordsOfEulumdat(d.Eulumdat, out);
  } else {
    KeywordsOfIes(d, out);
  }
  out += "TILT=NONE";
  out += kEnd;

  const bool absolute = d.LumensFromIntensities || d.Eulumdat.AbsolutePhotometry();
  const auto number = [&out](double x) {
    out += ShortestFloatText(x);
    out += ' ';
  };
  out += std::to_string(d.NumLamps) + ' ';
  number(absolute ? -1.0 : d.LumensPerLamp);
  number(1.0);  // the intensities below are candelas already
  out += std::to_string(d.NumVertAngles) + ' ' + std::to_string(d.NumHorzAngles) + ' ' +
         std::to_string(d.PhotometricType) + " 2 ";  // metres
  number(d.Width);
  number(d.Length);
  out += ShortestFloatText(d.Height);
  out += kEnd;
  out += ShortestFloatText(d.BallastFactor) + ' ' + ShortestFloatText(d.FutureUseFactor) + ' ' +
         ShortestFloatText(d.InputWatts);
  out += kEnd;
  Numbers(out, d.VertAngles.data(), d.VertAngles.size());
  Numbers(out, d.HorzAngles.data(), d.HorzAngles.size());
  for (int h = 0; h < d.NumHorzAngles; ++h)
    Numbers(out, d.CandelaRow(h), static_cast<size_t>(d.NumVertAngles));
  return out;
}

}  // namespace veltaro
