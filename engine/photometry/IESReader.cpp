#include "engine/photometry/IESReader.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/FileText.h"
#include "engine/core/TextRoutines.h"
#include "engine/photometry/IESReaderDetail.h"
#include "engine/photometry/IESTokenizer.h"
#include "engine/photometry/LuminaireFlux.h"
#include "engine/photometry/WideTextEncoding.h"

namespace veltaro {

namespace {

constexpr const char* kBadFileText = "Bad IES File";
// Far beyond the largest table the counts allow (1801 x 3601 intensities): a larger file is
// refused before it is read.
constexpr size_t kMaxFileBytes = size_t{256} << 20;

// "Bad IES File", with what is wrong as its detail; the reader adds the file's name to it.
Status BadFile(const std::string& reason) {
  return Status::Fail(Message::Error(kBadFileText).WithDetail(reason));
}

constexpr const char* kEndsEarly = "the file ends before its candela table is complete";

std::string CapacityText(int vertical, int horizontal) {
  return "it tabulates " + std::to_string(vertical) + " vertical and " +
         std::to_string(horizontal) + " horizontal angles; a table holds at most " +
         std::to_string(SlotPhotometry::kMaxVertAngles) + " and " +
         std::to_string(SlotPhotometry::kMaxHorzAngles);
}

std::string FileNamePart(std::string_view path) {
  const size_t cut = path.find_last_of("/\\");
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string NumberText(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", x);
  return text;
}

// An old file may end in a Ctrl-Z, which counts as a blank.
std::string_view Trim(std::string_view s) {
  return TrimBlanks(s, std::string_view(" \t\x1a", 3));
}

// Position just after "TILT=" (any case) in the line, or npos.
size_t AfterTilt(std::string_view line) {
  static constexpr std::string_view kTilt = "TILT=";
  if (line.size() < kTilt.size()) return std::string_view::npos;
  for (size_t i = 0; i + kTilt.size() <= line.size(); ++i) {
    size_t k = 0;
    while (k < kTilt.size() && AsciiUpper(line[i + k]) == kTilt[k]) ++k;
    if (k == kTilt.size()) return i + k;
  }
  return std::string_view::npos;
}

// Keyword lines ("[LUMINAIRE] ...") are header lines even when their text mentions "TILT="
// (a luminaire described as "TILT=INCLUDE Test Fixture" must not end the header there).
bool IsKeywordLine(std::string_view line) {
  const std::string_view t = Trim(line);
  return !t.empty() && t.front() == '[';
}

// The LM-63 version from the first line of the file; no identifier means LM-63-1986.
std::string DetectFormat(std::string_view firstLine) {
  const std::string u = AsciiUpperCase(Trim(firstLine));
  const bool identifier = u.rfind("IES", 0) == 0 || u.rfind("LM-63", 0) == 0;
  if (identifier) {
    if (u.find("LM-63-2019") != std::string::npos) return "LM-63-2019";
    if (u.find("LM-63-2002") != std::string::npos) return "LM-63-2002";
    if (u.find("LM-63-1995") != std::string::npos || u.rfind("IESNA95", 0) == 0)
      return "LM-63-1995";
    if (u.find("LM-63-1991") != std::string::npos || u.rfind("IESNA91", 0) == 0)
      return "LM-63-1991";
  }
  return "LM-63-1986";
}

struct HeaderScan {
  bool foundTilt = false;
  std::string tilt;      // what follows "TILT=", trimmed
  size_t dataStart = 0;  // first character after the TILT line
};

// Collects the header lines up to the TILT line. The fast reader keeps every line, the slow
// reader only the non-empty ones. The lines are counted first, so that the list is allocated
// once at its size.
HeaderScan ScanHeader(std::string_view text, bool keepEmptyLines, TextLines& header) {
  HeaderScan scan;
  header.clear();
  size_t count = 0, characters = 0;
  ies::LineCursor lines(text, 0);
  while (!lines.AtEnd()) {
    const std::string_view line = lines.NextLine();
    const size_t after = AfterTilt(line);
    if (after != std::string_view::npos && !IsKeywordLine(line)) {
      scan.foundTilt = true;
      scan.tilt = std::string(Trim(line.substr(after)));
      scan.dataStart = lines.Position();
      break;
    }
    if (keepEmptyLines || !line.empty()) {
      ++count;
      characters += line.size();
    }
  }
  header.reserve(count, characters);
  ies::LineCursor again(text, 0);
  for (size_t kept = 0; kept < count;) {
    const std::string_view line = again.NextLine();
    if (keepEmptyLines || !line.empty()) {
      header.push_back(line);
      ++kept;
    }
  }
  return scan;
}

bool ToFloat(double d, float& f) {
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX)) return false;
  f = static_cast<float>(d);
  return true;
}

// The number sources of the two readers for ReadNumericBlock. A source returns false when it
// cannot deliver: for the fast reader that means "give up, the slow reader runs from the start";
// for the slow reader it means the file is bad.
class FastSource {
 public:
  FastSource(std::string_view text, size_t pos, bool roundCandela)
      : reader_(text, pos), roundCandela_(roundCandela) {}
  bool RoundsCandela() const { return roundCandela_; }

  // The end of the text before the numeric block is complete is a give-up as well, never a
  // string of zeros: the slow reader then runs out of numbers too and says "Bad IES File".
  bool Count(int& v) { return Check(reader_.ReadInt(v)); }
  bool Real(double& v) { return Check(reader_.ReadReal(v)); }
  // The format ends each group of numbers at a line end and the fast reader skips the rest of
  // the line there. When that rest holds data (a ballast factor on the first numeric line,
  // angles sharing a line, candela rows that do not end at line ends) skipping would silently
  // misread every later number, so the fast reader gives up instead.
  bool EndGroup() { return reader_.SkipRestOfLine(); }
  // After the last candela row: whatever follows (END lines, Ctrl-Z, surplus tokens) is ignored.
  void EndLast() { reader_.DiscardRestOfLine(); }
  // Refused numbers are final: handing the file to the slow reader would be worse than useless,
  // as that one splits exponents (1e39 would read as 1 and 39) and could misread it silently.
  bool Rejected() const { return rejected_; }
  // Numbers no luminaire can have (a negative intensity): final for both readers, with the reason.
  void Refuse(std::string reason) {
    rejected_ = true;
    reason_ = std::move(reason);
  }
  const std::string& Reason() const { return reason_; }

 private:
  bool Check(ies::ReadOutcome outcome) {
    if (outcome == ies::ReadOutcome::OutOfRange) Refuse("a number beyond the range of a real");
    return outcome == ies::ReadOutcome::Ok;
  }

  ies::FastNumberReader reader_;
  bool roundCandela_;
  bool rejected_ = false;
  std::string reason_;
};

class SlowSource {
 public:
  SlowSource(std::string_view text, size_t pos) : tokens_(text, pos) {}
  bool RoundsCandela() const { return false; }

  // Counts are rounded to the nearest integer, halves to even. Running out of numbers fails.
  bool Count(int& v) {
    double x = 0.0;
    if (!Real(x)) return false;
    if (!(std::fabs(x) <= 1.0e9)) {
      Refuse("a count of " + NumberText(x));
      return false;
    }
    v = static_cast<int>(std::nearbyint(x));
    return true;
  }
  bool Real(double& v) {
    const ies::ReadOutcome outcome = tokens_.Next(v);
    if (outcome == ies::ReadOutcome::Word)
      Refuse("the text \"" + std::string(tokens_.Word().substr(0, 40)) + "\" among the numbers");
    if (outcome == ies::ReadOutcome::EndOfText) Refuse(kEndsEarly);
    if (outcome == ies::ReadOutcome::OutOfRange) Refuse("a number beyond the range of a real");
    return outcome == ies::ReadOutcome::Ok;
  }
  // Line structure does not matter to the slow reader.
  bool EndGroup() { return true; }
  void EndLast() {}
  void Refuse(std::string reason) {
    if (reason_.empty()) reason_ = std::move(reason);
  }
  const std::string& Reason() const { return reason_; }

 private:
  ies::SlowTokenizer tokens_;
  std::string reason_;
};

template <class Source>
bool ReadFloat(Source& src, float& f) {
  double d = 0.0;
  if (!src.Real(d)) return false;
  if (ToFloat(d, f)) return true;
  src.Refuse("the number " + NumberText(d) + " is beyond single precision");
  return false;
}

template <class Source>
bool ReadFloats(Source& src, int count, std::vector<float>& out) {
  out.clear();
  for (int i = 0; i < count; ++i) {
    float f = 0.0f;
    if (!ReadFloat(src, f)) return false;
    out.push_back(f);
  }
  return true;
}

// Steps 4 to 7 of the readers, preceded by the tilt data of a TILT=INCLUDE file:
// lamp-to-luminaire geometry, the number of angle and factor pairs, the angles, the factors.
template <class Source>
bool ReadNumericBlock(Source& src, SlotPhotometry& d, bool tiltInclude, size_t textSize) {
  if (tiltInclude) {
    int pairs = 0;
    if (!src.Count(d.TiltLampGeometry) || !src.EndGroup()) return false;
    if (!src.Count(pairs)) return false;
    if (pairs < 0) {
      src.Refuse("a negative number of tilt angles");
      return false;
    }
    if (!src.EndGroup()) return false;
    // The records may wrap across lines; only their ends are group ends.
    if (!ReadFloats(src, pairs, d.TiltAngles) || !src.EndGroup()) return false;
    if (!ReadFloats(src, pairs, d.TiltFactors) || !src.EndGroup()) return false;
  }

  double photometricType = 0.0;
  double unitsType = 0.0;
  if (!src.Count(d.NumLamps) || !ReadFloat(src, d.LumensPerLamp) ||
      !ReadFloat(src, d.CandelaMultiplier) || !src.Count(d.NumVertAngles) ||
      !src.Count(d.NumHorzAngles) || !src.Real(photometricType) || !src.Real(unitsType) ||
      !ReadFloat(src, d.Width) || !ReadFloat(src, d.Length) || !ReadFloat(src, d.Height) ||
      !src.EndGroup())
    return false;
  // A negative multiplier turns every intensity over: light that takes light away.
  if (d.CandelaMultiplier < 0.0f) {
    src.Refuse("negative candela multiplier " + NumberText(d.CandelaMultiplier));
    return false;
  }
  // Refused before any table is filled, so that no count can make the reader allocate or loop
  // beyond the capacity.
  if (d.NumVertAngles < 1 || d.NumVertAngles > SlotPhotometry::kMaxVertAngles ||
      d.NumHorzAngles < 1 || d.NumHorzAngles > SlotPhotometry::kMaxHorzAngles) {
    src.Refuse(CapacityText(d.NumVertAngles, d.NumHorzAngles));
    return false;
  }
  // 0 lamps is stored as 1; so is a negative count, which would turn every lumen figure over.
  if (d.NumLamps < 1) d.NumLamps = 1;
  if (d.LumensPerLamp == 0.0f) d.LumensPerLamp = 1000.0f / static_cast<float>(d.NumLamps);
  d.UserLumens = d.LumensPerLamp;
  d.IsTypeB = photometricType == 2.0;
  d.PhotometricType = d.IsTypeB ? 2 : (photometricType == 3.0 ? 3 : 1);
  d.IsMetres = unitsType == 2.0;
  if (!d.IsMetres) {
    constexpr float kFoot = 0.3048f;
    d.Width *= kFoot;
    d.Length *= kFoot;
    d.Height *= kFoot;
  }

  if (!ReadFloat(src, d.BallastFactor) || !ReadFloat(src, d.FutureUseFactor) ||
      !ReadFloat(src, d.InputWatts) || !src.EndGroup())
    return false;
  if (!ReadFloats(src, d.NumVertAngles, d.VertAngles) || !src.EndGroup()) return false;
  if (!ReadFloats(src, d.NumHorzAngles, d.HorzAngles) || !src.EndGroup()) return false;

  const size_t nv = static_cast<size_t>(d.NumVertAngles);
  const size_t nh = static_cast<size_t>(d.NumHorzAngles);
  d.Candela.clear();
  // Every number takes at least two characters, so a short text cannot make the reader reserve
  // the full table.
  d.Candela.reserve(std::min(nv * nh, textSize / 2 + 1));
  const double multiplier = d.CandelaMultiplier;
  // The largest intensity the file gives, and whether any is left above 0 cd once it is held.
  double largest = 0.0;
  bool anyLight = false;
  for (size_t h = 0; h < nh; ++h) {
    for (size_t v = 0; v < nv; ++v) {
      double c = 0.0;
      if (!src.Real(c)) return false;
      if (c < 0.0) {
        src.Refuse("negative intensity " + NumberText(c) + " cd");
        return false;
      }
      double value = c * multiplier;
      if (src.RoundsCandela()) value = std::nearbyint(value);  // halves to even
      float f = 0.0f;
      if (!ToFloat(value, f)) {
        src.Refuse("the intensity " + NumberText(value) + " cd is beyond single precision");
        return false;
      }
      d.Candela.push_back(f);
      largest = std::max(largest, c * multiplier);
      anyLight = anyLight || f > 0.0f;
    }
    if (h + 1 < nh) {
      if (!src.EndGroup()) return false;
    } else {
      src.EndLast();
    }
  }
  // Light too faint to hold gives no light anywhere: the user is told that the photometry is the
  // cause, with the intensity it had, rather than left to look at the placements.
  if (!anyLight && largest > 0.0)
    d.Warning = "every intensity rounds to 0 cd (the largest is " + NumberText(largest) +
                " cd), so it gives no light";
  return true;
}

enum class FastOutcome { Read, GiveUp, Bad };

// The fast reader. GiveUp: the slow reader runs from the start. Bad: `reason` says why, when
// the reader can name it.
FastOutcome FastRead(SlotPhotometry& d, std::string_view text, bool roundCandela,
                     std::string& reason) {
  const HeaderScan scan = ScanHeader(text, true, d.HeaderLines);
  if (!scan.foundTilt) return FastOutcome::GiveUp;  // the slow reader reports it
  d.Tilt = scan.tilt;
  FastSource src(text, scan.dataStart, roundCandela);
  if (ReadNumericBlock(src, d, AsciiUpperCase(scan.tilt) == "INCLUDE", text.size()))
    return FastOutcome::Read;
  reason = src.Reason();
  return src.Rejected() ? FastOutcome::Bad : FastOutcome::GiveUp;
}

Status SlowRead(SlotPhotometry& d, std::string_view text) {
  const HeaderScan scan = ScanHeader(text, false, d.HeaderLines);
  if (!scan.foundTilt) return BadFile("it has no TILT= line");
  d.Tilt = scan.tilt;
  SlowSource src(text, scan.dataStart);
  // Running out of numbers, a number beyond the range of a real, counts beyond the capacity,
  // a word among the numbers and impossible values all end here.
  if (!ReadNumericBlock(src, d, AsciiUpperCase(scan.tilt) == "INCLUDE", text.size()))
    return BadFile(src.Reason().empty() ? std::string(kEndsEarly) : src.Reason());
  return Status::Ok();
}

bool AllFinite(const std::vector<float>& values) {
  return std::all_of(values.begin(), values.end(), [](float x) { return std::isfinite(x); });
}

bool StrictlyAscending(const std::vector<float>& a) {
  for (size_t i = 1; i < a.size(); ++i)
    if (!(a[i - 1] < a[i])) return false;
  return true;
}

// Mirrors a list of angles that starts or ends at 0 to the other side: a list that
// starts at 0 gains the negative side, one that ends at 0 the positive side. `order[k]` is the
// index of the original entry that the k-th entry of the mirrored list copies.
std::vector<size_t> MirrorAngles(std::vector<float>& angles) {
  const size_t n = angles.size();
  std::vector<float> out;
  std::vector<size_t> order;
  out.reserve(2 * n - 1);
  order.reserve(2 * n - 1);
  if (angles.front() == 0.0f) {
    for (size_t k = n - 1; k >= 1; --k) {
      out.push_back(-angles[k]);
      order.push_back(k);
    }
    for (size_t k = 0; k < n; ++k) {
      out.push_back(angles[k]);
      order.push_back(k);
    }
  } else {
    for (size_t k = 0; k < n; ++k) {
      out.push_back(angles[k]);
      order.push_back(k);
    }
    for (size_t k = n - 1; k >= 1; --k) {
      out.push_back(-angles[k - 1]);
      order.push_back(k - 1);
    }
  }
  angles = std::move(out);
  return order;
}

void MirrorVertical(SlotPhotometry& d) {
  const size_t nv = static_cast<size_t>(d.NumVertAngles);
  const size_t nh = static_cast<size_t>(d.NumHorzAngles);
  const std::vector<size_t> order = MirrorAngles(d.VertAngles);
  std::vector<float> candela;
  candela.reserve(order.size() * nh);
  for (size_t h = 0; h < nh; ++h)
    for (size_t k : order) candela.push_back(d.Candela[h * nv + k]);
  d.Candela = std::move(candela);
  d.NumVertAngles = static_cast<int>(order.size());
}

void MirrorHorizontal(SlotPhotometry& d) {
  const size_t nv = static_cast<size_t>(d.NumVertAngles);
  const std::vector<size_t> order = MirrorAngles(d.HorzAngles);
  std::vector<float> candela;
  candela.reserve(order.size() * nv);
  for (size_t k : order)
    candela.insert(candela.end(), d.Candela.begin() + static_cast<std::ptrdiff_t>(k * nv),
                   d.Candela.begin() + static_cast<std::ptrdiff_t>((k + 1) * nv));
  d.Candela = std::move(candela);
  d.NumHorzAngles = static_cast<int>(order.size());
}

int SymmetryCode(const std::vector<float>& h) {
  if (h.size() == 1) return 1;
  const float first = h.front();
  const float last = h.back();
  if (first == 0.0f && last == 90.0f) return 2;
  if (first == 90.0f && last == 270.0f) return 3;
  if (first == 0.0f && last == 180.0f) return 4;
  return 0;
}

// A file that gives a negative lumens per lamp (-1: absolute photometry) has its lamp lumens
// integrated from its own intensities, so that LumenScale 1 uses the file as it is.
void ApplyAbsolutePhotometry(SlotPhotometry& d) {
  if (d.LumensPerLamp < 0.0f) {
    const double perLamp = IntegratedLuminaireFlux(d) / d.NumLamps;
    float f = 0.0f;
    // An all-dark table has no flux; 1000 / lamps, the rule for a 0, keeps LumenScale finite.
    if (!ToFloat(perLamp, f) || !(f > 0.0f)) f = 1000.0f / static_cast<float>(d.NumLamps);
    d.LumensPerLamp = f;
    d.LumensFromIntensities = true;
  }
  d.UserLumens = d.LumensPerLamp;
}

void ResetSlot(SlotPhotometry& slot) {
  const float scale = slot.LumenScale;  // the reader never sets LumenScale
  slot = SlotPhotometry{};
  slot.LumenScale = scale;
}

}  // namespace

Status CompleteIESTables(SlotPhotometry& d) {
  const int nv = d.NumVertAngles;
  const int nh = d.NumHorzAngles;
  if (nv < 1 || nv > SlotPhotometry::kMaxVertAngles || nh < 1 ||
      nh > SlotPhotometry::kMaxHorzAngles)
    return BadFile(CapacityText(nv, nh));
  if (d.VertAngles.size() != static_cast<size_t>(nv) ||
      d.HorzAngles.size() != static_cast<size_t>(nh) ||
      d.Candela.size() != static_cast<size_t>(nv) * static_cast<size_t>(nh))
    return BadFile("its tables do not hold as many values as its counts say");
  // Angles out of order would send the interval searches of the intensity lookup into the wrong
  // cells; a repeated angle gives two intensities for one direction. Neither is a usable table.
  if (!AllFinite(d.VertAngles) || !AllFinite(d.HorzAngles) || !AllFinite(d.Candela))
    return BadFile("a value that is no finite number");
  if (!StrictlyAscending(d.VertAngles))
    return BadFile("its vertical angles do not ascend, each once");
  if (!StrictlyAscending(d.HorzAngles))
    return BadFile("its horizontal angles do not ascend, each once");

  d.Symmetry = SymmetryCode(d.HorzAngles);

  // A full-circle Type C or Type A table is closed with a copy of its first plane at 360. A
  // table that already goes beyond 360 is left as it is: a 360 appended after it would break
  // the ascending order.
  if (!d.IsTypeB && d.Symmetry == 0 && d.HorzAngles.back() < 360.0f) {
    if (nh + 1 > SlotPhotometry::kMaxHorzAngles) return BadFile(CapacityText(nv, nh + 1));
    d.HorzAngles.push_back(360.0f);
    d.Candela.insert(d.Candela.end(), d.Candela.begin(),
                     d.Candela.begin() + static_cast<std::ptrdiff_t>(nv));
    d.NumHorzAngles = nh + 1;
  }

  if (d.IsTypeB) {
    // A list with a single angle 0 mirrors onto itself and is left alone.
    if (nv > 1 && (d.VertAngles.front() == 0.0f || d.VertAngles.back() == 0.0f)) {
      if (2 * nv - 1 > SlotPhotometry::kMaxVertAngles) return BadFile(CapacityText(2 * nv - 1, nh));
      MirrorVertical(d);
    }
    if (nh > 1 && (d.HorzAngles.front() == 0.0f || d.HorzAngles.back() == 0.0f)) {
      if (2 * nh - 1 > SlotPhotometry::kMaxHorzAngles) return BadFile(CapacityText(nv, 2 * nh - 1));
      MirrorHorizontal(d);
    }
  }
  return Status::Ok();
}

namespace {

Status ReadText(SlotPhotometry& slot, const std::string& text, const std::string& name,
                ies::ReaderPath& path, bool roundCandela) {
  using ies::LineCursor;
  using ies::ReaderPath;
  path = ReaderPath::None;
  std::string_view body = text;
  if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);  // UTF-8 byte-order mark

  SlotPhotometry d;
  d.LumenScale = slot.LumenScale;
  Status status = Status::Ok();
  std::string reason;
  const std::optional<std::string> wide = WideTextEncoding(body);
  const FastOutcome fast = wide ? FastOutcome::Bad : FastRead(d, body, roundCandela, reason);
  if (wide) {
    status = BadFile("it is " + *wide + " text, and IES files are 8-bit text (ANSI or UTF-8)");
  } else if (fast == FastOutcome::Read) {
    path = ReaderPath::Fast;
  } else if (fast == FastOutcome::Bad) {
    status = BadFile(reason.empty() ? std::string("a number the file cannot mean") : reason);
  } else {
    // The fast reader gave up (a number it cannot convert, data that a skipped line end would
    // throw away, or the end of the text): the slow reader starts again from the beginning.
    d = SlotPhotometry{};
    d.LumenScale = slot.LumenScale;
    status = SlowRead(d, body);
    if (status) path = ReaderPath::Slow;
  }
  if (status) status = CompleteIESTables(d);
  if (!status) {
    path = ReaderPath::None;
    ResetSlot(slot);
    // Which file, for a message that does not say it: "road.ies: the file ends before ...".
    if (!name.empty() && !status.message.detail.empty())
      status.message.detail = FileNamePart(name) + ": " + status.message.detail;
    return status;
  }
  LineCursor first(body, 0);
  d.Format = DetectFormat(first.NextLine());
  ApplyAbsolutePhotometry(d);
  d.FileName = name;
  slot = std::move(d);
  return Status::Ok();
}

Status ReadFile(SlotPhotometry& slot, const std::string& path, bool roundCandela) {
  const FileText read = ReadFileText(path, kMaxFileBytes);
  if (read.trouble == FileTrouble::None) {
    ies::ReaderPath readerPath;
    return ReadText(slot, read.text, path, readerPath, roundCandela);
  }
  ResetSlot(slot);
  if (read.trouble == FileTrouble::Missing)
    return Status::Fail(Message::Error("Unable to find IES file " + path));
  // The text names the file; the detail says why.
  const std::string cause = FileTroubleCause(read, kMaxFileBytes);
  if (read.trouble == FileTrouble::Unreadable)
    return Status::Fail(Message::Error("Unable to read IES file " + path).WithDetail(cause));
  return Status::Fail(Message::Error("Unable to open IES file " + path).WithDetail(cause));
}

}  // namespace

namespace ies {

Status ReadIESTextTraced(SlotPhotometry& slot, const std::string& text, const std::string& name,
                         ReaderPath& path) {
  return ReadText(slot, text, name, path, true);
}

}  // namespace ies

Status ReadIESText(SlotPhotometry& slot, const std::string& text, const std::string& name) {
  ies::ReaderPath path;
  return ReadText(slot, text, name, path, true);
}

Status ReadIESTextAsPrinted(SlotPhotometry& slot, const std::string& text,
                            const std::string& name) {
  ies::ReaderPath path;
  return ReadText(slot, text, name, path, false);
}

Status ReadIESFile(SlotPhotometry& slot, const std::string& path) {
  return ReadFile(slot, path, true);
}

Status ReadIESFileAsPrinted(SlotPhotometry& slot, const std::string& path) {
  return ReadFile(slot, path, false);
}

}  // namespace veltaro
