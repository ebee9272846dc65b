#include "engine/photometry/EulumdatWriter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/DecimalText.h"
#include "engine/core/TextRoutines.h"
#include "engine/photometry/EulumdatKeywords.h"
#include "engine/photometry/LuminaireFlux.h"
#include "engine/photometry/ShortestFloatText.h"
#include "engine/photometry/TextEncoding.h"
#include "engine/photometry/ZonalLumens.h"

namespace veltaro {

namespace {

constexpr const char* kEnd = "\r\n";
constexpr double kAngleTolerance = 0.001;

bool Near(double a, double b) {
  return std::fabs(a - b) <= kAngleTolerance;
}

// The stored planes of the file, in the order it stores them, and the C angles it lists.
struct PlaneLayout {
  int isym = 0;
  std::vector<float> cAngles;
  std::vector<std::vector<float>> planes;
};

std::vector<float> Row(const SlotPhotometry& d, size_t r) {
  return std::vector<float>(d.CandelaRow(static_cast<int>(r)),
                            d.CandelaRow(static_cast<int>(r)) + d.NumVertAngles);
}

// A C90..C270 half read through its mirror I(C) = I(180 - C) all round: as Isym 3 where the
// format's index rule reaches its planes, else written out in full as Isym 0. A half without a
// C180 plane gets one interpolated between its neighbours, which changes no intensity the
// lookups give, since they interpolate linearly there too.
PlaneLayout MirroredHalf(const SlotPhotometry& d) {
  std::vector<float> half = d.HorzAngles;
  std::vector<std::vector<float>> rows;
  for (size_t r = 0; r < half.size(); ++r) rows.push_back(Row(d, r));
  const auto above = std::find_if(half.begin(), half.end(), [](float a) { return a > 180.0f; });
  if (above != half.begin() && above != half.end() && !Near(*(above - 1), 180.0) &&
      !Near(*above, 180.0)) {
    const size_t j = static_cast<size_t>(above - half.begin());
    const double f = (180.0 - half[j - 1]) / (static_cast<double>(half[j]) - half[j - 1]);
    std::vector<float> mid(rows[j].size());
    for (size_t v = 0; v < mid.size(); ++v)
      mid[v] = static_cast<float>(rows[j - 1][v] + f * (rows[j][v] - rows[j - 1][v]));
    half.insert(half.begin() + static_cast<std::ptrdiff_t>(j), 180.0f);
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(j), std::move(mid));
  }
  std::vector<float> all;
  for (float b : half) {
    all.push_back(b);
    all.push_back(b <= 180.0f ? 180.0f - b : 540.0f - b);
  }
  std::sort(all.begin(), all.end());
  std::vector<float> circle;
  for (float c : all)
    if (c < 360.0f - kAngleTolerance && (circle.empty() || !Near(c, circle.back())))
      circle.push_back(c);
  const auto plane = [&](double c) {
    const double inHalf = (c >= 90.0 - kAngleTolerance && c <= 270.0 + kAngleTolerance)
                              ? c
                              : (c < 90.0 ? 180.0 - c : 540.0 - c);
    for (size_t r = 0; r < half.size(); ++r)
      if (Near(half[r], inHalf)) return rows[r];
    return std::vector<float>{};  // every angle of the circle is one of the half or its mirror
  };
  PlaneLayout layout;
  layout.cAngles = circle;
  const int mc = static_cast<int>(circle.size());
  const auto at = [&](int i) { return static_cast<double>(circle[static_cast<size_t>(i)]); };
  if (mc % 4 == 0 && Near(at(0), 0.0) && Near(at(mc / 4), 90.0) && Near(at(3 * mc / 4), 270.0)) {
    layout.isym = 3;
    for (int i = 3 * mc / 4; i < mc; ++i) layout.planes.push_back(plane(at(i)));
    for (int i = 0; i <= mc / 4; ++i) layout.planes.push_back(plane(at(i)));
  } else {
    layout.isym = 0;
    for (int i = 0; i < mc; ++i) layout.planes.push_back(plane(at(i)));
  }
  return layout;
}

std::optional<PlaneLayout> LayoutOf(const SlotPhotometry& d, std::string& why) {
  const std::vector<float>& h = d.HorzAngles;
  const size_t k = h.size() - 1;
  PlaneLayout layout;
  switch (d.Symmetry) {
    case 1:
      layout.isym = 1;
      layout.cAngles = {0.0f};
      layout.planes = {Row(d, 0)};
      return layout;
    case 2:  // C0 to C90: the quadrant mirrored into the other three
      layout.isym = 4;
      for (size_t i = 0; i <= k; ++i) layout.cAngles.push_back(h[i]);
      for (size_t i = k; i-- > 0;) layout.cAngles.push_back(180.0f - h[i]);
      for (size_t i = 1; i <= k; ++i) layout.cAngles.push_back(180.0f + h[i]);
      for (size_t i = k; i-- > 1;) layout.cAngles.push_back(360.0f - h[i]);
      break;
    case 4:  // C0 to C180
      layout.isym = 2;
      for (size_t i = 0; i <= k; ++i) layout.cAngles.push_back(h[i]);
      for (size_t i = k; i-- > 1;) layout.cAngles.push_back(360.0f - h[i]);
      break;
    case 3:
      return MirroredHalf(d);
    default: {
      if (!Near(h.front(), 0.0)) {
        why = "its full circle of horizontal angles does not start at 0";
        return std::nullopt;
      }
      size_t n = h.size();
      if (n > 1 && Near(h.back(), 360.0)) --n;  // the copy of C0 that closes the circle
      if (h[n - 1] >= 360.0f) {
        why = "its horizontal angles go beyond 360";
        return std::nullopt;
      }
      layout.isym = 0;
      for (size_t i = 0; i < n; ++i) layout.cAngles.push_back(h[i]);
      for (size_t i = 0; i < n; ++i) layout.planes.push_back(Row(d, i));
      return layout;
    }
  }
  for (size_t i = 0; i <= k; ++i) layout.planes.push_back(Row(d, i));
  return layout;
}

// The spacing of evenly spaced angles, 0 for uneven ones (as the format writes it).
double Step(const std::vector<float>& a) {
  if (a.size() < 2) return 0.0;
  const double step = static_cast<double>(a[1]) - a[0];
  for (size_t i = 2; i < a.size(); ++i)
    if (!Near(static_cast<double>(a[i]) - a[i - 1], step)) return 0.0;
  return step;
}

// The value after an IES keyword in the header lines ([MORE] lines continue it), or nothing.
std::string KeywordValue(const SlotPhotometry& d, std::string_view keyword) {
  std::string value;
  bool found = false;
  bool inside = false;
  for (std::string_view line : d.HeaderLines) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
      line.remove_suffix(1);
    const std::string upper = AsciiUpperCase(line.substr(0, std::min<size_t>(line.size(), 16)));
    const auto rest = [&](size_t n) {
      std::string_view v = line.substr(n);
      while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
      return v;
    };
    if (inside && upper.rfind("[MORE]", 0) == 0) {
      value += ' ';
      value += rest(6);
      continue;
    }
    inside = false;
    if (!found && upper.rfind(keyword, 0) == 0) {
      value = rest(keyword.size());
      found = inside = true;
    }
  }
  return FileTextToUtf8(value);
}

// The numbers of a keyword's value ("600 300 80"); nothing unless there are exactly `count`.
std::vector<float> KeywordNumbers(const SlotPhotometry& d, std::string_view keyword, size_t count) {
  const std::string value = KeywordValue(d, keyword);
  std::vector<float> numbers;
  size_t at = 0;
  while (at < value.size()) {
    const size_t start = value.find_first_not_of(" \t", at);
    if (start == std::string::npos) break;
    const size_t end = std::min(value.find_first_of(" \t", start), value.size());
    const std::optional<double> x =
        ParseDecimalText(std::string_view(value).substr(start, end - start));
    if (!x) return {};
    numbers.push_back(static_cast<float>(*x));
    at = end;
  }
  if (numbers.size() != count) return {};
  return numbers;
}

// The header of an IES slot: its keywords, its opening, and what its table gives.
EulumdatHeader HeaderOfIes(const SlotPhotometry& d, const PlaneLayout& layout) {
  EulumdatHeader h;
  h.Company = KeywordValue(d, "[MANUFAC]");
  h.ReportNumber = KeywordValue(d, "[TEST]");
  h.LuminaireName = KeywordValue(d, "[LUMINAIRE]");
  h.LuminaireNumber = KeywordValue(d, "[LUMCAT]");
  h.DateUser = KeywordValue(d, "[ISSUEDATE]");
  if (h.DateUser.empty()) h.DateUser = KeywordValue(d, "[TESTDATE]");
  h.Ityp = layout.isym == 1 ? 1 : 3;
  // IES gives a round opening as negative width and length.
  const double mm = 1000.0;
  if (d.Width < 0.0f && d.Length < 0.0f) {
    h.LuminousLength = static_cast<float>(std::fabs(d.Length) * mm);
    h.LuminousWidth = 0.0f;
  } else {
    h.LuminousLength = static_cast<float>(std::fabs(d.Length) * mm);
    h.LuminousWidth = static_cast<float>(std::fabs(d.Width) * mm);
  }
  h.LuminousHeights.fill(static_cast<float>(std::fabs(d.Height) * mm));
  namespace k = eulumdat_keyword;
  const std::vector<float> heights = KeywordNumbers(d, k::kAreaHeights, 4);
  if (!heights.empty()) std::copy(heights.begin(), heights.end(), h.LuminousHeights.begin());
  // IES knows the luminous opening only; the luminaire is at least that large, unless a file
  // written from EULUMDAT carries its size.
  h.LuminaireLength = h.LuminousLength;
  h.LuminaireWidth = h.LuminousWidth;
  h.LuminaireHeight = h.LuminousHeights[0];
  const std::vector<float> size = KeywordNumbers(d, k::kLuminaireSize, 3);
  if (!size.empty()) {
    h.LuminaireLength = size[0];
    h.LuminaireWidth = size[1];
    h.LuminaireHeight = size[2];
  }
  const std::vector<float> ratios = KeywordNumbers(d, k::kDirectRatios, 10);
  if (!ratios.empty()) std::copy(ratios.begin(), ratios.end(), h.DirectRatios.begin());

  EulumdatLampSet set;
  const bool absolute = d.LumensFromIntensities;
  set.NumLamps = absolute ? -1 : d.NumLamps;
  set.LampType = KeywordValue(d, "[LAMP]");
  if (set.LampType.empty()) set.LampType = KeywordValue(d, "[LAMPCAT]");
  set.TotalFlux = static_cast<float>(static_cast<double>(d.NumLamps) * d.LumensPerLamp);
  set.Watts = d.InputWatts;
  set.ColourTemperature = KeywordValue(d, k::kColourTemperature);
  set.ColourRendering = KeywordValue(d, k::kColourRendering);
  const double flux = IntegratedLuminaireFlux(d);
  h.LightOutputRatio =
      absolute ? 100.0f : static_cast<float>(flux / static_cast<double>(set.TotalFlux) * 100.0);
  h.DownwardFluxFraction =
      flux > 0.0 ? static_cast<float>(ZonalLumens(d, 0.0, 90.0) / flux * 100.0) : 0.0f;
  h.ConversionFactor = 1.0f;
  h.LampSets.push_back(set);
  // IES has no direct ratios, and those of the zonal cavity method are not the ones European
  // software expects here: zeros say that none are given, unless the file carries stated ones.
  return h;
}

class Lines {
 public:
  void Text(std::string_view s) {
    std::string t(s);
    for (char& c : t)
      if (c == '\r' || c == '\n') c = ' ';
    lines_.push_back({std::move(t), true});
  }
  void Number(double x) {
    if (!std::isfinite(x) || std::fabs(x) > static_cast<double>(FLT_MAX)) beyondFloat_ = true;
    lines_.push_back({ShortestFloatText(x), false});
  }
  // A value no single-precision reader can take back (intensities per 1000 lm of a file whose
  // lamps give next to no flux).
  bool BeyondFloat() const { return beyondFloat_; }
  void Whole(int x) { lines_.push_back({std::to_string(x), false}); }

  // One encoding for the whole file, as the reader decides for the whole file: the Windows code
  // page where every text fits it, unless those bytes would read back as UTF-8 (a text already
  // garbled that way), and UTF-8 otherwise.
  std::string Join() const {
    std::string utf8;
    std::string legacy;
    bool fits = true;
    for (const Line& line : lines_) {
      utf8 += line.value + kEnd;
      if (!fits) continue;
      const std::optional<std::string> text =
          line.text ? Utf8ToWindows1252(line.value) : std::optional<std::string>(line.value);
      if (text) {
        legacy += *text + kEnd;
      } else {
        fits = false;
      }
    }
    return fits && (legacy == utf8 || !IsValidUtf8(legacy)) ? legacy : utf8;
  }

 private:
  struct Line {
    std::string value;
    bool text;
  };
  std::vector<Line> lines_;
  bool beyondFloat_ = false;
};

}  // namespace

Result<std::string> WriteEulumdatText(const SlotPhotometry& d, const std::string& fileName,
                                      std::vector<std::string>* notes) {
  const auto refuse = [](const std::string& why) {
    return Message::Error("The photometry cannot be written as EULUMDAT: " + why + ".");
  };
  const auto nv = static_cast<size_t>(d.NumVertAngles > 0 ? d.NumVertAngles : 0);
  const auto nh = static_cast<size_t>(d.NumHorzAngles > 0 ? d.NumHorzAngles : 0);
  if (nv < 1 || nh < 1 || d.VertAngles.size() != nv || d.HorzAngles.size() != nh ||
      d.Candela.size() != nv * nh)
    return refuse("its table is incomplete");
  if (d.IsTypeB || d.PhotometricType != 1)
    return refuse(std::string("it is Type ") + (d.IsTypeB ? "B" : "A") +
                  " photometry, which has no C-planes");
  if (d.VertAngles.front() < 0.0f || d.VertAngles.back() > 180.0f)
    return refuse("its vertical angles go beyond 0 to 180");
  std::string why;
  std::optional<PlaneLayout> layout = LayoutOf(d, why);
  if (!layout) return refuse(why);
  if (notes && d.Symmetry == 0 && nh > 1 && Near(d.HorzAngles.back(), 360.0) &&
      !std::equal(d.CandelaRow(0), d.CandelaRow(0) + nv, d.CandelaRow(d.NumHorzAngles - 1)))
    notes->push_back(
        "the C360 plane differs from the C0 plane; EULUMDAT repeats C0 there, so the C360 "
        "intensities are not kept");

  const bool fromEulumdat = d.Format == "EULUMDAT" && !d.Eulumdat.LampSets.empty();
  EulumdatHeader h = fromEulumdat ? d.Eulumdat : HeaderOfIes(d, *layout);
  // The file's own list of C angles wherever it still describes the stored planes.
  if (!fromEulumdat || h.Isym != layout->isym || h.CAngles.empty()) {
    h.Isym = layout->isym;
    h.Mc = static_cast<int>(layout->cAngles.size());
    h.CAngles = layout->cAngles;
    h.Dc = static_cast<float>(Step(h.CAngles));
  }
  h.Ng = d.NumVertAngles;
  if (!fromEulumdat) h.Dg = static_cast<float>(Step(d.VertAngles));

  Lines out;
  out.Text(h.Company);
  out.Whole(h.Ityp);
  out.Whole(h.Isym);
  out.Whole(h.Mc);
  out.Number(h.Dc);
  out.Whole(h.Ng);
  out.Number(h.Dg);
  out.Text(h.ReportNumber);
  out.Text(h.LuminaireName);
  out.Text(h.LuminaireNumber);
  out.Text(fileName);
  out.Text(h.DateUser);
  for (float x :
       {h.LuminaireLength, h.LuminaireWidth, h.LuminaireHeight, h.LuminousLength, h.LuminousWidth})
    out.Number(x);
  for (float x : h.LuminousHeights) out.Number(x);
  out.Number(h.DownwardFluxFraction);
  out.Number(h.LightOutputRatio);
  out.Number(h.ConversionFactor);
  out.Number(h.TiltDuringMeasurement);
  out.Whole(static_cast<int>(h.LampSets.size()));
  for (const EulumdatLampSet& set : h.LampSets) {
    out.Whole(set.NumLamps);
    out.Text(set.LampType);
    out.Number(set.TotalFlux);
    out.Text(set.ColourTemperature);
    out.Text(set.ColourRendering);
    out.Number(set.Watts);
  }
  for (float x : h.DirectRatios) out.Number(x);
  for (float c : h.CAngles) out.Number(c);
  for (float g : d.VertAngles) out.Number(g);
  // candela per 1000 lm of the first lamp set and the conversion factor
  const double perKilolumen =
      1000.0 / (static_cast<double>(h.LampSets.front().TotalFlux) * h.ConversionFactor);
  if (!std::isfinite(perKilolumen) || !(perKilolumen > 0.0))
    return refuse("its lamp flux is not positive");
  for (const std::vector<float>& plane : layout->planes)
    for (float cd : plane) out.Number(cd * perKilolumen);
  if (out.BeyondFloat()) return refuse("its values per 1000 lm go beyond single precision");
  return out.Join();
}

}  // namespace veltaro
