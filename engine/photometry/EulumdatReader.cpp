#include "engine/photometry/EulumdatReader.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/FileText.h"
#include "engine/core/TextRoutines.h"
#include "engine/photometry/EulumdatNumber.h"
#include "engine/photometry/IESReader.h"
#include "engine/photometry/IESTokenizer.h"
#include "engine/photometry/LuminaireFlux.h"
#include "engine/photometry/ShortestFloatText.h"
#include "engine/photometry/TextEncoding.h"

namespace veltaro {

namespace {

// The largest table (3600 planes of 1801 intensities) written out is far smaller; a larger
// "file" is refused rather than read without end.
constexpr size_t kMaxFileBytes = size_t{256} << 20;
// Files write their angles with rounding noise; closer than this counts as the same angle.
constexpr double kAngleTolerance = 0.001;
// A stated light output ratio more percentage points than this from the table's is worth a word
// to the user.
constexpr double kLorTolerance = 2.0;

constexpr std::string_view kBlanks = " \t\f\v";

bool IsBlank(char c) {
  return kBlanks.find(c) != std::string_view::npos;
}

std::string_view Trim(std::string_view s) {
  return TrimBlanks(s, kBlanks);
}

std::string Quoted(std::string_view s) {
  constexpr size_t kShown = 40;
  std::string out = "\"";
  out += FileTextToUtf8(s.substr(0, kShown));
  if (s.size() > kShown) out += "...";
  return out + "\"";
}

std::string LineText(int line) {
  return "line " + std::to_string(line);
}

bool IsWhole(double v) {
  return std::fabs(v) <= 1e9 && v == std::nearbyint(v);
}

// The lines of the header, then the numbers that follow them in any line layout.
class LdtCursor {
 public:
  explicit LdtCursor(std::string_view body) : lines_(body, 0) {}

  // The next line (without its end), or false at the end of the text.
  bool Line(std::string_view& line) {
    if (lines_.AtEnd()) return false;
    line = lines_.NextLine();
    ++lineNumber_;
    return true;
  }
  int LineNumber() const { return lineNumber_; }

  // The next blank-separated token after the lines read so far, across line ends; false at the
  // end of the text. `line` is the line it stands on.
  bool Token(std::string_view& token, int& line) {
    for (;;) {
      while (!rest_.empty() && IsBlank(rest_.front())) rest_.remove_prefix(1);
      if (!rest_.empty()) {
        size_t n = 0;
        while (n < rest_.size() && !IsBlank(rest_[n])) ++n;
        token = rest_.substr(0, n);
        rest_.remove_prefix(n);
        line = lineNumber_;
        return true;
      }
      if (!Line(rest_)) return false;
    }
  }

 private:
  ies::LineCursor lines_;
  std::string_view rest_;
  int lineNumber_ = 0;
};

// The reading of one file; every refusal leaves its reason in `reason`.
class Parser {
 public:
  Parser(std::string_view body, bool utf8) : cursor_(body), utf8_(utf8) {}

  bool Read(SlotPhotometry& d);
  const std::string& Reason() const { return reason_; }

 private:
  bool Fail(std::string reason) {
    reason_ = std::move(reason);
    return false;
  }
  // The file ends where `what` (a line, or a number of the lists) should come.
  bool EndsEarly(const std::string& what) {
    return Fail("the file ends after " + LineText(cursor_.LineNumber()) + ", before " + what);
  }
  bool EndsBeforeLine(const std::string& what) {
    return EndsEarly(LineText(cursor_.LineNumber() + 1) + " (" + what + ")");
  }
  std::string Text(std::string_view raw) const {
    const std::string_view t = Trim(raw);
    return utf8_ ? std::string(t) : Windows1252ToUtf8(t);
  }

  bool TextLine(const std::string& what, std::string& out) {
    std::string_view line;
    if (!cursor_.Line(line)) return EndsBeforeLine(what);
    out = Text(line);
    return true;
  }
  bool RealLine(const char* what, double& out) {
    std::string_view line;
    if (!cursor_.Line(line)) return EndsBeforeLine(what);
    if (!ParseEulumdatNumber(line, out))
      return Fail(LineText(cursor_.LineNumber()) + " (" + what +
                  ") is not a number: " + Quoted(Trim(line)));
    return true;
  }
  bool RealLine(const char* what, float& out) {
    double v = 0.0;
    if (!RealLine(what, v)) return false;
    out = static_cast<float>(v);
    return true;
  }
  bool WholeLine(const char* what, int& out) {
    double v = 0.0;
    if (!RealLine(what, v)) return false;
    if (!IsWhole(v))
      return Fail(LineText(cursor_.LineNumber()) + " (" + what + ") must be a whole number, not " +
                  ShortestFloatText(v));
    out = static_cast<int>(v);
    return true;
  }
  // The next number of the lists after the lamp sets.
  bool Number(const std::string& what, double& out) {
    std::string_view token;
    int line = 0;
    if (!cursor_.Token(token, line)) return EndsEarly(what);
    if (!ParseEulumdatNumber(token, out))
      return Fail(LineText(line) + " (" + what + ") is not a number: " + Quoted(token));
    return true;
  }

  bool Header(EulumdatHeader& h);
  bool LampSets(EulumdatHeader& h);
  bool Angles(EulumdatHeader& h, std::vector<float>& gammas);
  bool StoredPlanes(const EulumdatHeader& h, std::vector<int>& planes);
  bool Intensities(const EulumdatHeader& h, size_t planes, std::vector<double>& values);

  LdtCursor cursor_;
  bool utf8_;
  std::string reason_;
};

bool Parser::Header(EulumdatHeader& h) {
  if (!TextLine("company", h.Company)) return false;
  if (!WholeLine("Ityp", h.Ityp) || !WholeLine("Isym", h.Isym)) return false;
  if (h.Isym < 0 || h.Isym > 4)
    return Fail("line 3 gives the symmetry indicator Isym " + std::to_string(h.Isym) +
                "; it must be 0 to 4");
  if (!WholeLine("Mc", h.Mc) || !RealLine("Dc", h.Dc) || !WholeLine("Ng", h.Ng) ||
      !RealLine("Dg", h.Dg))
    return false;
  // Isym 0 closes the table with a copy of its first plane at 360.
  if (h.Mc < 1 || h.Mc > SlotPhotometry::kMaxHorzAngles - 1)
    return Fail("line 4 gives " + std::to_string(h.Mc) + " C-planes (Mc); it must be 1 to " +
                std::to_string(SlotPhotometry::kMaxHorzAngles - 1));
  if (h.Ng < 1 || h.Ng > SlotPhotometry::kMaxVertAngles)
    return Fail("line 6 gives " + std::to_string(h.Ng) +
                " intensities per C-plane (Ng); it must be 1 to " +
                std::to_string(SlotPhotometry::kMaxVertAngles));
  const int parts = h.Isym == 2 ? 2 : (h.Isym == 3 || h.Isym == 4) ? 4 : 1;
  if (h.Mc < parts || h.Mc % parts != 0)
    return Fail("line 4 gives " + std::to_string(h.Mc) + " C-planes (Mc), which symmetry Isym " +
                std::to_string(h.Isym) + " cannot divide into " +
                (parts == 2 ? "halves" : "quarters"));
  if (!TextLine("measurement report number", h.ReportNumber) ||
      !TextLine("luminaire name", h.LuminaireName) ||
      !TextLine("luminaire number", h.LuminaireNumber) || !TextLine("file name", h.FileName) ||
      !TextLine("date and user", h.DateUser))
    return false;
  if (!RealLine("length of the luminaire", h.LuminaireLength) ||
      !RealLine("width of the luminaire", h.LuminaireWidth) ||
      !RealLine("height of the luminaire", h.LuminaireHeight) ||
      !RealLine("length of the luminous area", h.LuminousLength) ||
      !RealLine("width of the luminous area", h.LuminousWidth) ||
      !RealLine("height of the luminous area at C0", h.LuminousHeights[0]) ||
      !RealLine("height of the luminous area at C90", h.LuminousHeights[1]) ||
      !RealLine("height of the luminous area at C180", h.LuminousHeights[2]) ||
      !RealLine("height of the luminous area at C270", h.LuminousHeights[3]) ||
      !RealLine("downward flux fraction", h.DownwardFluxFraction) ||
      !RealLine("light output ratio", h.LightOutputRatio) ||
      !RealLine("conversion factor", h.ConversionFactor) ||
      !RealLine("tilt during measurement", h.TiltDuringMeasurement))
    return false;
  if (!(h.ConversionFactor > 0.0f))
    return Fail("line 24 gives the conversion factor " + ShortestFloatText(h.ConversionFactor) +
                "; it must be greater than 0");
  return true;
}

bool Parser::LampSets(EulumdatHeader& h) {
  int sets = 0;
  if (!WholeLine("number of lamp sets", sets)) return false;
  if (sets < 1) return Fail("line 26 gives " + std::to_string(sets) + " lamp sets: there is none");
  for (int k = 1; k <= sets; ++k) {
    EulumdatLampSet set;
    const std::string of = " of lamp set " + std::to_string(k);
    std::string_view line;
    double lamps = 0.0;
    if (!cursor_.Line(line)) return EndsBeforeLine("number of lamps" + of);
    if (!ParseEulumdatNumber(line, lamps) || !IsWhole(lamps))
      return Fail(LineText(cursor_.LineNumber()) + " (number of lamps" + of +
                  ") is not a whole number: " + Quoted(Trim(line)));
    set.NumLamps = static_cast<int>(lamps);
    if (!TextLine("type of lamps" + of, set.LampType)) return false;
    double flux = 0.0;
    if (!cursor_.Line(line)) return EndsBeforeLine("luminous flux" + of);
    if (!ParseEulumdatNumber(line, flux))
      return Fail(LineText(cursor_.LineNumber()) + " (luminous flux" + of +
                  ") is not a number: " + Quoted(Trim(line)));
    set.TotalFlux = static_cast<float>(flux);
    // The first set turns cd/klm into candela; a later set without lamps or flux is no
    // equipment either, and most likely the sign of a count that reads the lines out of step.
    if (set.NumLamps == 0)
      return Fail(LineText(cursor_.LineNumber() - 2) + " gives 0 lamps for lamp set " +
                  std::to_string(k));
    if (!(set.TotalFlux > 0.0f))
      return Fail(LineText(cursor_.LineNumber()) + " gives the luminous flux " +
                  ShortestFloatText(flux) + " lm for lamp set " + std::to_string(k) +
                  (k == 1 ? "; it must be greater than 0 to turn cd/klm into candela"
                          : "; it must be greater than 0"));
    if (!TextLine("colour temperature" + of, set.ColourTemperature) ||
        !TextLine("colour rendering" + of, set.ColourRendering))
      return false;
    double watts = 0.0;
    if (!cursor_.Line(line)) return EndsBeforeLine("wattage" + of);
    if (!ParseEulumdatNumber(line, watts))
      return Fail(LineText(cursor_.LineNumber()) + " (wattage" + of +
                  ") is not a number: " + Quoted(Trim(line)));
    set.Watts = static_cast<float>(watts);
    h.LampSets.push_back(std::move(set));
  }
  return true;
}

bool Parser::Angles(EulumdatHeader& h, std::vector<float>& gammas) {
  for (size_t k = 0; k < h.DirectRatios.size(); ++k) {
    double dr = 0.0;
    if (!Number("direct ratio " + std::to_string(k + 1), dr)) return false;
    h.DirectRatios[k] = static_cast<float>(dr);
  }
  h.CAngles.clear();
  for (int k = 0; k < h.Mc; ++k) {
    double c = 0.0;
    if (!Number("C angle " + std::to_string(k + 1), c)) return false;
    if (c < -kAngleTolerance || c >= 360.0 - kAngleTolerance)
      return Fail("C angle " + std::to_string(k + 1) + " is " + ShortestFloatText(c) +
                  "; C angles lie from 0 to below 360");
    // A list that starts again at 0 is most often the next list, read early.
    if (k > 0 && !(c > h.CAngles.back()))
      return Fail("C angle " + std::to_string(k + 1) + " (" + ShortestFloatText(c) +
                  ") does not rise above the one before it (" +
                  ShortestFloatText(h.CAngles.back()) + ")" +
                  (c == 0.0 ? "; are there fewer C angles than Mc (line 4) says?" : ""));
    h.CAngles.push_back(static_cast<float>(std::max(c, 0.0)));
  }
  gammas.clear();
  for (int k = 0; k < h.Ng; ++k) {
    double g = 0.0;
    if (!Number("gamma angle " + std::to_string(k + 1), g)) return false;
    if (g < -kAngleTolerance || g > 180.0 + kAngleTolerance)
      return Fail("gamma angle " + std::to_string(k + 1) + " is " + ShortestFloatText(g) +
                  "; gamma angles lie from 0 to 180");
    if (k > 0 && !(g > gammas.back()))
      return Fail("gamma angle " + std::to_string(k + 1) + " (" + ShortestFloatText(g) +
                  ") does not rise above the one before it (" + ShortestFloatText(gammas.back()) +
                  ")" + (g == 0.0 ? "; are there fewer gamma angles than Ng (line 6) says?" : ""));
    gammas.push_back(static_cast<float>(std::clamp(g, 0.0, 180.0)));
  }
  return true;
}

bool Near(double a, double b) {
  return std::fabs(a - b) <= kAngleTolerance;
}

// The positions in the C list of the planes the file stores, in the order it stores them: the
// format's index rule, which for Isym 3 runs from C270 through C0 to C90.
bool Parser::StoredPlanes(const EulumdatHeader& h, std::vector<int>& planes) {
  const int mc = h.Mc;
  const std::vector<float>& c = h.CAngles;
  const auto needs = [&](int index, double angle) {
    if (Near(c[static_cast<size_t>(index)], angle)) return true;
    return Fail("symmetry Isym " + std::to_string(h.Isym) + " needs C" + ShortestFloatText(angle) +
                " as C angle " + std::to_string(index + 1) + " of " + std::to_string(mc) +
                ", but the file has " + ShortestFloatText(c[static_cast<size_t>(index)]));
  };
  planes.clear();
  if (h.Isym != 1 && !needs(0, 0.0)) return false;
  switch (h.Isym) {
    case 0:
      // Planes from 0 to exactly 90 or 180 would read as a symmetric table.
      if (mc > 1 && (Near(c.back(), 90.0) || Near(c.back(), 180.0)))
        return Fail("symmetry Isym 0 needs C-planes all round, but the last C angle is " +
                    ShortestFloatText(c.back()));
      for (int k = 0; k < mc; ++k) planes.push_back(k);
      return true;
    case 1:
      planes.push_back(0);
      return true;
    case 2:
      if (!needs(mc / 2, 180.0)) return false;
      for (int k = 0; k <= mc / 2; ++k) planes.push_back(k);
      return true;
    case 3:
      if (!needs(mc / 4, 90.0) || !needs(3 * mc / 4, 270.0)) return false;
      for (int k = 3 * mc / 4; k < mc; ++k) planes.push_back(k);
      for (int k = 0; k <= mc / 4; ++k) planes.push_back(k);
      return true;
    default:
      if (!needs(mc / 4, 90.0)) return false;
      for (int k = 0; k <= mc / 4; ++k) planes.push_back(k);
      return true;
  }
}

bool Parser::Intensities(const EulumdatHeader& h, size_t planes, std::vector<double>& values) {
  const size_t ng = static_cast<size_t>(h.Ng);
  const size_t needed = planes * ng;
  values.clear();
  for (size_t k = 0; k < needed; ++k) {
    std::string_view token;
    int line = 0;
    if (!cursor_.Token(token, line))
      return Fail("the file ends inside its intensity table: " + std::to_string(needed) +
                  " values needed, " + std::to_string(k) + " found");
    double v = 0.0;
    const std::string which = "intensity " + std::to_string(k % ng + 1) + " of stored plane " +
                              std::to_string(k / ng + 1);
    if (!ParseEulumdatNumber(token, v))
      return Fail(LineText(line) + " (" + which + ") is not a number: " + Quoted(token));
    if (v < 0.0)
      return Fail(LineText(line) + " (" + which + ") is negative: " + ShortestFloatText(v));
    values.push_back(v);
  }
  return true;
}

bool Parser::Read(SlotPhotometry& d) {
  EulumdatHeader& h = d.Eulumdat;
  std::vector<float> gammas;
  std::vector<int> planes;
  std::vector<double> values;
  if (!Header(h) || !LampSets(h) || !Angles(h, gammas) || !StoredPlanes(h, planes) ||
      !Intensities(h, planes.size(), values))
    return false;

  const EulumdatLampSet& first = h.LampSets.front();
  d.NumLamps = first.NumLamps > 0 ? first.NumLamps : 1;
  d.LumensPerLamp = first.TotalFlux / static_cast<float>(d.NumLamps);
  d.UserLumens = d.LumensPerLamp;
  // cd/klm of the table times the lamps' kilolumens times the conversion factor.
  const double multiplier =
      static_cast<double>(first.TotalFlux) / 1000.0 * static_cast<double>(h.ConversionFactor);
  d.CandelaMultiplier = static_cast<float>(multiplier);
  const double kiloPerLampFlux = 1000.0 / static_cast<double>(first.TotalFlux);
  // Below the largest float by more than the rounding of a flux written and read back.
  const double largestPerKilolumen = static_cast<double>(FLT_MAX) * (1.0 - 1e-6);
  d.InputWatts = first.Watts;
  d.IsTypeB = false;
  d.PhotometricType = 1;
  d.IsMetres = true;
  d.Format = "EULUMDAT";
  d.Tilt = "NONE";
  // The luminous area in metres; a zero width is a round area, which an IES file gives as the
  // negative diameter in both directions (and the indoor grid then does not split it).
  const auto metres = [](double mm) { return static_cast<float>(mm / 1000.0); };
  double heights = 0.0;
  for (float x : h.LuminousHeights) heights += x;
  d.Height = metres(heights / 4.0);
  if (h.LuminousWidth == 0.0f) {
    d.Length = d.Width = metres(-static_cast<double>(h.LuminousLength));
  } else {
    d.Length = metres(h.LuminousLength);
    d.Width = metres(h.LuminousWidth);
  }
  if (d.Length == 0.0f) d.Length = 0.0f;  // no -0 for a point source
  if (d.Width == 0.0f) d.Width = 0.0f;

  const size_t ng = static_cast<size_t>(h.Ng);
  const size_t np = planes.size();
  d.VertAngles = gammas;
  d.NumVertAngles = h.Ng;
  d.HorzAngles.clear();
  d.Candela.clear();
  d.Candela.reserve(np * ng);
  // Table row r holds stored plane order[r].
  std::vector<size_t> order(np);
  for (size_t r = 0; r < np; ++r) order[r] = h.Isym == 3 ? np - 1 - r : r;
  for (size_t r = 0; r < np; ++r) {
    const size_t p = order[r];
    double angle = h.Isym == 1 ? 0.0 : h.CAngles[static_cast<size_t>(planes[p])];
    // Isym 3 mirrors C270..C0..C90 about the C90-C270 plane onto C90..C180..C270.
    if (h.Isym == 3) angle = 180.0 - (angle >= 270.0 - kAngleTolerance ? angle - 360.0 : angle);
    d.HorzAngles.push_back(static_cast<float>(angle));
    for (size_t v = 0; v < ng; ++v) {
      const double cd = values[p * ng + v] * multiplier;
      if (!(cd <= static_cast<double>(FLT_MAX)))
        return Fail("intensity " + std::to_string(v + 1) + " of stored plane " +
                    std::to_string(p + 1) + " is beyond single precision in candela");
      // A writer gives the candela per 1000 lm of the lamps (the conversion factor folded in):
      // what no writer could represent is refused here rather than at the round trip.
      if (!(static_cast<float>(cd) * kiloPerLampFlux <= largestPerKilolumen))
        return Fail("intensity " + std::to_string(v + 1) + " of stored plane " +
                    std::to_string(p + 1) +
                    " is beyond single precision in candela per 1000 lm of the lamps");
      d.Candela.push_back(static_cast<float>(cd));
    }
  }
  // The ends of the symmetric ranges exactly, as the symmetry codes of the tables expect them.
  if (h.Isym == 2) d.HorzAngles.back() = 180.0f;
  if (h.Isym == 3) {
    d.HorzAngles.front() = 90.0f;
    d.HorzAngles.back() = 270.0f;
  }
  if (h.Isym == 4) d.HorzAngles.back() = 90.0f;
  if (h.Isym != 1) d.HorzAngles.front() = h.Isym == 3 ? 90.0f : 0.0f;
  d.NumHorzAngles = static_cast<int>(d.HorzAngles.size());
  if (!CompleteIESTables(d)) return Fail("its tables cannot be completed");
  return true;
}

// Per cent figures for messages, with a point whatever the locale.
std::string OneDecimal(double x) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 1);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// The stated light output ratio against the one the table's flux gives.
std::string LightOutputWarning(const SlotPhotometry& d, const std::string& name) {
  const EulumdatHeader& h = d.Eulumdat;
  const double stated = h.LightOutputRatio;
  if (!(stated > 0.0)) return {};
  const double lampFlux = h.LampSets.front().TotalFlux;
  const double table = IntegratedLuminaireFlux(d) / lampFlux * 100.0;
  if (std::fabs(table - stated) <= kLorTolerance) return {};
  return "The light output ratio that " + name + " states (" + OneDecimal(stated) +
         " %) disagrees with its intensity table, which gives " + OneDecimal(table) + " % of " +
         (h.AbsolutePhotometry() ? "the luminaire flux the file states."
                                 : "the lamp flux of its first lamp set.");
}

void ResetSlot(SlotPhotometry& slot) {
  const float scale = slot.LumenScale;  // the reader never sets LumenScale
  slot = SlotPhotometry{};
  slot.LumenScale = scale;
}

// "Bad EULUMDAT File", and in its detail the file's name and what is wrong with it, as the IES
// reader says it.
Status Bad(SlotPhotometry& slot, const std::string& name, const std::string& reason) {
  ResetSlot(slot);
  const size_t cut = name.find_last_of("/\\");
  const std::string file = cut == std::string::npos ? name : name.substr(cut + 1);
  return Status::Fail(
      Message::Error("Bad EULUMDAT File").WithDetail(file.empty() ? reason : file + ": " + reason));
}

}  // namespace

Status ReadEulumdatText(SlotPhotometry& slot, const std::string& text, const std::string& name) {
  std::string_view body = text;
  if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);  // UTF-8 byte-order mark
  // Ctrl-Z ends a DOS text file; whatever follows it is not part of the file.
  const size_t eof = body.find('\x1a');
  if (eof != std::string_view::npos) body = body.substr(0, eof);
  if (Trim(body).find_first_not_of("\r\n") == std::string_view::npos)
    return Bad(slot, name, "the file is empty");

  SlotPhotometry d;
  d.LumenScale = slot.LumenScale;
  Parser parser(body, IsValidUtf8(body));
  if (!parser.Read(d)) return Bad(slot, name, parser.Reason());
  d.FileName = name;
  d.Warning = LightOutputWarning(d, name);
  slot = std::move(d);
  return Status::Ok();
}

Status ReadEulumdatFile(SlotPhotometry& slot, const std::string& path) {
  const FileText read = ReadFileText(path, kMaxFileBytes);
  if (read.trouble == FileTrouble::None) return ReadEulumdatText(slot, read.text, path);
  ResetSlot(slot);
  if (read.trouble == FileTrouble::Missing)
    return Status::Fail(Message::Error("Unable to find EULUMDAT file " + path));
  // The text names the file; the detail says why.
  const std::string cause = FileTroubleCause(read, kMaxFileBytes);
  if (read.trouble == FileTrouble::Unreadable)
    return Status::Fail(Message::Error("Unable to read EULUMDAT file " + path).WithDetail(cause));
  return Status::Fail(Message::Error("Unable to open EULUMDAT file " + path).WithDetail(cause));
}

}  // namespace veltaro
