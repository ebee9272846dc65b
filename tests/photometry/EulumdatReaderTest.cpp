#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/EulumdatReader.h"
#include "engine/photometry/IESReader.h"
#include "engine/photometry/LuminaireFlux.h"
#include "engine/photometry/PointIlluminance.h"
#include "tests/support/EulumdatText.h"
#include "tests/support/TempFolder.h"

namespace veltaro {
namespace {

using testing::LdtContent;
using testing::LdtText;

Status Read(SlotPhotometry& slot, const std::string& text, const std::string& name = "unit.ldt") {
  return ReadEulumdatText(slot, text, name);
}

// The listed C angle whose stored plane holds the intensity at C, by the symmetry the format
// defines, found without the reader's tables.
double SourceAngle(int isym, double c) {
  switch (isym) {
    case 1:
      return 0.0;
    case 2:
      return c <= 180.0 ? c : 360.0 - c;
    case 3:  // stored: C270 through C0 to C90; the rest by the mirror about C90-C270
      if (c <= 90.0 || c >= 270.0) return c;
      return c <= 180.0 ? 180.0 - c : 540.0 - c;
    case 4:
      if (c <= 90.0) return c;
      if (c <= 180.0) return 180.0 - c;
      if (c <= 270.0) return c - 180.0;
      return 360.0 - c;
    default:
      return c;
  }
}

// Which stored plane (in file order) holds the listed angle `source`.
int StoredPlaneOf(const LdtContent& s, double source) {
  const std::vector<double> c = testing::LdtCAngles(s);
  const std::vector<int> positions = testing::StoredPlanePositions(s.isym, s.mc);
  for (size_t p = 0; p < positions.size(); ++p)
    if (std::fabs(c[static_cast<size_t>(positions[p])] - source) < 1e-9) return static_cast<int>(p);
  return -1;
}

TEST(EulumdatReader, EverySymmetryLooksUpTheFilesOwnPlanes) {
  struct Case {
    int isym;
    int symmetryCode;
    float firstAngle;
    float lastAngle;
  };
  const Case cases[] = {{0, 0, 0.0f, 360.0f},
                        {1, 1, 0.0f, 0.0f},
                        {2, 4, 0.0f, 180.0f},
                        {3, 3, 90.0f, 270.0f},
                        {4, 2, 0.0f, 90.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("Isym " + std::to_string(c.isym));
    LdtContent s;
    s.isym = c.isym;
    s.mc = 24;
    s.dc = 15.0;
    s.ng = 7;
    s.dg = 15.0;
    s.sets[0].flux = 2000.0;
    s.conversion = 1.5;
    // Every stored plane and gamma its own value.
    s.value = [](int p, int g) { return 100.0 + 10.0 * p + g; };
    SlotPhotometry slot;
    ASSERT_TRUE(Read(slot, LdtText(s)).ok);
    EXPECT_EQ(slot.Symmetry, c.symmetryCode);
    EXPECT_EQ(slot.HorzAngles.front(), c.firstAngle);
    EXPECT_EQ(slot.HorzAngles.back(), c.lastAngle);
    EXPECT_EQ(slot.PhotometricType, 1);
    EXPECT_FALSE(slot.IsTypeB);

    const double toCandela = 2000.0 / 1000.0 * 1.5;
    for (int k = 0; k < 24; ++k) {
      const double angle = 15.0 * k;
      const int p = StoredPlaneOf(s, SourceAngle(c.isym, angle));
      ASSERT_GE(p, 0) << "C" << angle;
      for (int g = 0; g < s.ng; ++g) {
        const double expected = s.value(p, g) * toCandela;
        EXPECT_NEAR(TypeCIntensity(slot, 15.0 * g, angle), expected, 1e-4 * expected)
            << "C" << angle << " gamma " << 15 * g;
      }
    }
  }
}

// Every symmetry, on a fine and on a coarse gamma grid: a stored plane counted too often or
// too seldom in the completed table would show here.
TEST(EulumdatReader, AUniformSourceEmitsFourPiTimesItsIntensity) {
  for (int isym = 0; isym <= 4; ++isym) {
    for (const double dg : {5.0, 45.0}) {
      SCOPED_TRACE("Isym " + std::to_string(isym) + ", Dg " + std::to_string(dg));
      LdtContent s;
      s.isym = isym;
      s.dg = dg;
      s.ng = static_cast<int>(180.0 / dg) + 1;
      s.value = [](int, int) { return 250.0; };  // cd/klm of 1000 lm: 250 cd
      SlotPhotometry slot;
      ASSERT_TRUE(Read(slot, LdtText(s)).ok);
      const double expected = 4.0 * std::numbers::pi * 250.0;
      EXPECT_NEAR(IntegratedLuminaireFlux(slot), expected, 1e-5 * expected);
    }
  }
}

// The uniform source emits 4 pi x 63.662 cd = 800 lm of its 1000 lm: a ratio of 80 %.
TEST(EulumdatReader, WarnsWhenTheStatedLightOutputRatioContradictsTheTable) {
  struct Case {
    double stated;
    bool warns;
  };
  const Case cases[] = {{80.0, false}, {81.5, false}, {78.6, false},
                        {85.0, true},  {60.0, true},  {0.0, false}};  // 0: the file states none
  for (const Case& c : cases) {
    SCOPED_TRACE("LORL " + std::to_string(c.stated));
    LdtContent s;
    s.isym = 1;
    s.mc = 1;
    s.ng = 181;
    s.dg = 1.0;
    s.lorl = c.stated;
    s.value = [](int, int) { return 800.0 / (4.0 * std::numbers::pi); };
    SlotPhotometry slot;
    ASSERT_TRUE(Read(slot, LdtText(s), "uniform.ldt").ok);
    EXPECT_EQ(!slot.Warning.empty(), c.warns) << slot.Warning;
    if (c.warns) {
      EXPECT_NE(slot.Warning.find("uniform.ldt"), std::string::npos);
      EXPECT_NE(slot.Warning.find("80.0 %"), std::string::npos) << slot.Warning;
    }
  }
}

TEST(EulumdatReader, TheFirstLampSetGivesTheLampsAndAbsolutePhotometryTheLuminaireFlux) {
  struct Case {
    std::vector<testing::LdtLampSet> sets;
    double conversion;
    int numLamps;
    float lumensPerLamp;
    double candelaPerValue;
    bool absolute;
  };
  const Case cases[] = {
      {{{1, "LED", 1000.0}}, 1.0, 1, 1000.0f, 1.0, false},
      {{{2, "T5 28 W", 5200.0}}, 1.0, 2, 2600.0f, 5.2, false},
      {{{2, "T5 28 W", 5200.0}}, 0.5, 2, 2600.0f, 2.6, false},
      // Alternative equipment does not change what the table is for.
      {{{1, "LED 1", 9600.0}, {1, "LED 2", 10080.0}}, 1.0, 1, 9600.0f, 9.6, false},
      {{{-1, "LED", 2500.0}}, 1.0, 1, 2500.0f, 2.5, true},
      {{{-2, "LED", 500.0}}, 1.0, 1, 500.0f, 0.5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sets.front().type + " x" + std::to_string(c.sets.front().lamps));
    LdtContent s;
    s.isym = 1;
    s.mc = 1;
    s.sets = c.sets;
    s.conversion = c.conversion;
    s.value = [](int, int g) { return 400.0 - 10.0 * g; };
    SlotPhotometry slot;
    slot.LumenScale = 3.0f;  // the reader leaves the scale to its caller
    ASSERT_TRUE(Read(slot, LdtText(s)).ok);
    EXPECT_EQ(slot.NumLamps, c.numLamps);
    EXPECT_FLOAT_EQ(slot.LumensPerLamp, c.lumensPerLamp);
    EXPECT_FLOAT_EQ(slot.UserLumens, c.lumensPerLamp);
    EXPECT_EQ(slot.LumenScale, 3.0f);
    EXPECT_FALSE(slot.LumensFromIntensities);
    EXPECT_EQ(slot.Eulumdat.AbsolutePhotometry(), c.absolute);
    EXPECT_EQ(slot.Eulumdat.LampSets.size(), c.sets.size());
    EXPECT_EQ(slot.Eulumdat.LampSets.back().LampType, c.sets.back().type);
    for (int g = 0; g < s.ng; ++g)
      EXPECT_FLOAT_EQ(slot.CandelaAt(0, g),
                      static_cast<float>((400.0 - 10.0 * g) * c.candelaPerValue));
  }
}

TEST(EulumdatReader, TheLuminousAreaBecomesTheOpeningInMetres) {
  struct Case {
    double length;
    double width;
    std::array<double, 4> heights;
    float iesWidth;
    float iesLength;
    float iesHeight;
  };
  const Case cases[] = {
      {560.0, 260.0, {0, 0, 0, 0}, 0.26f, 0.56f, 0.0f},
      {200.0, 0.0, {0, 0, 0, 0}, -0.2f, -0.2f, 0.0f},  // round: the negative diameter
      {200.0, 0.0, {40, 40, 40, 40}, -0.2f, -0.2f, 0.04f},
      {300.0, 100.0, {10, 20, 30, 40}, 0.1f, 0.3f, 0.025f},  // the mean height
      {0.0, 0.0, {0, 0, 0, 0}, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    LdtContent s;
    s.areaLength = c.length;
    s.areaWidth = c.width;
    s.areaHeights = c.heights;
    SlotPhotometry slot;
    ASSERT_TRUE(Read(slot, LdtText(s)).ok);
    EXPECT_TRUE(slot.IsMetres);
    EXPECT_FLOAT_EQ(slot.Width, c.iesWidth);
    EXPECT_FLOAT_EQ(slot.Length, c.iesLength);
    EXPECT_FLOAT_EQ(slot.Height, c.iesHeight);
    EXPECT_FALSE(std::signbit(slot.Width) && slot.Width == 0.0f);
  }
}

// The bytes of a file written with decimal points and LF line ends, one value a line.
std::string CleanText(const std::string& name =
                          "Pendelleuchte K\xC3\xBC"
                          "che") {
  LdtContent s;
  s.isym = 2;
  s.dc = 15.0;
  s.name = name;
  s.value = [](int p, int g) { return 120.25 + 3.5 * p - 0.75 * g; };
  s.areaHeights = {12.5, 12.5, 12.5, 12.5};
  return LdtText(s);
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  return lines;
}

std::string Join(const std::vector<std::string>& lines, size_t from, size_t to,
                 const std::string& sep) {
  std::string out;
  for (size_t i = from; i < to; ++i) out += lines[i] + (i + 1 < to ? sep : "\n");
  return out;
}

// Numbers from line 27 on (the first lamp set starts at 27; one set of six lines here), eight
// to a line.
std::string SeveralPerLine(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  std::string out = Join(lines, 0, 32, "\n");
  for (size_t i = 32; i < lines.size(); i += 8)
    out += Join(lines, i, std::min(lines.size(), i + 8), "\t");
  return out;
}

std::string DecimalCommas(const std::string& text) {
  std::vector<std::string> lines = Lines(text);
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool textLine = i < 12 || (i >= 26 && i < 32 && i != 26 && i != 28 && i != 31);
    out += (textLine ? lines[i] : Replace(lines[i], ".", ",")) + "\n";
  }
  return out;
}

TEST(EulumdatReader, SloppyFilesReadAsTheCleanOne) {
  const std::string clean = CleanText();
  SlotPhotometry reference;
  ASSERT_TRUE(Read(reference, clean).ok);
  ASSERT_EQ(reference.Eulumdat.LuminaireName,
            "Pendelleuchte K\xC3\xBC"
            "che");

  struct Variant {
    const char* what;
    std::string text;
  };
  const Variant variants[] = {
      {"CR LF", Replace(clean, "\n", "\r\n")},
      {"lone CR", Replace(clean, "\n", "\r")},
      {"byte-order mark", "\xEF\xBB\xBF" + clean},
      {"Ctrl-Z and what follows it", clean + "\x1a" + "garbage 1 2 3"},
      {"Windows-1252 text", CleanText("Pendelleuchte K\xFC"
                                      "che")},
      {"decimal commas", DecimalCommas(clean)},
      {"several values a line", SeveralPerLine(clean)},
      {"blanks around the values", Replace(clean, "\n", "  \n   ")},
      {"trailing data", clean + std::string(1000, '\n') + "1 2 3 4 5\n6 7 8\n"},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.what);
    SlotPhotometry slot;
    const Status s = Read(slot, v.text);
    ASSERT_TRUE(s.ok) << s.message.text;
    EXPECT_EQ(slot.HorzAngles, reference.HorzAngles);
    EXPECT_EQ(slot.VertAngles, reference.VertAngles);
    EXPECT_EQ(slot.Candela, reference.Candela);
    EXPECT_EQ(slot.Height, reference.Height);
    EXPECT_EQ(slot.Eulumdat.LuminaireName, reference.Eulumdat.LuminaireName);
    EXPECT_EQ(slot.Eulumdat.LampSets.front().LampType, "LED module");
  }
}

TEST(EulumdatReader, RefusesWhatWouldGiveWrongLightAndSaysWhy) {
  struct Case {
    const char* what;
    std::function<std::string()> text;
    const char* reason;
  };
  const auto written = [](std::function<void(LdtContent&)> change) {
    return [change] {
      LdtContent s;
      change(s);
      return LdtText(s);
    };
  };
  const auto cut = [](size_t lines) {
    return [lines] {
      std::vector<std::string> all = Lines(LdtText(LdtContent{}));
      return Join(all, 0, all.size() - lines, "\n");
    };
  };
  const auto replaceLine = [](size_t number, std::string by) {
    return [number, by] {
      std::vector<std::string> all = Lines(LdtText(LdtContent{}));
      all[number - 1] = by;
      return Join(all, 0, all.size(), "\n");
    };
  };
  const Case cases[] = {
      {"empty", [] { return std::string(); }, "the file is empty"},
      {"blank lines only", [] { return std::string("\r\n\n\n"); }, "the file is empty"},
      {"ends in the header", cut(520),
       "the file ends after line 21, before line 22 (downward flux fraction)"},
      {"ends in a lamp set", cut(511),
       "the file ends after line 30, before line 31 (colour rendering of lamp set 1)"},
      {"ends in the angles", cut(470), "the file ends after line 71, before gamma angle 6"},
      {"ends inside the table", cut(300),
       "ends inside its intensity table: 456 values needed, 156 found"},
      {"Isym 5", written([](LdtContent& s) { s.isym = 5; }), "Isym 5; it must be 0 to 4"},
      {"Isym -1", written([](LdtContent& s) { s.isym = -1; }), "Isym -1"},
      {"Mc that symmetry 4 cannot quarter", written([](LdtContent& s) {
         s.isym = 4;
         s.mc = 30;
         s.dc = 12.0;
       }),
       "cannot divide into quarters"},
      {"no C0", written([](LdtContent& s) {
         s.isym = 2;
         s.cAngles = {5,   20,  35,  50,  65,  80,  95,  110, 125, 140, 155, 170,
                      185, 200, 215, 230, 245, 260, 275, 290, 305, 320, 335, 350};
       }),
       "needs C0"},
      {"C180 not in the middle", written([](LdtContent& s) {
         s.isym = 2;
         s.cAngles = {0,   10,  20,  30,  45,  60,  75,  90,  105, 120, 135, 150,
                      165, 190, 210, 225, 240, 255, 270, 285, 300, 315, 330, 345};
       }),
       "needs C180 as C angle 13 of 24, but the file has 165"},
      {"Isym 0 planes ending at C180", written([](LdtContent& s) {
         s.mc = 3;
         s.dc = 90.0;
       }),
       "needs C-planes all round"},
      {"C angles that do not rise", written([](LdtContent& s) {
         s.cAngles = testing::LdtCAngles(s);
         s.cAngles[5] = s.cAngles[4];
       }),
       "C angle 6 (60) does not rise above the one before it (60)"},
      {"a C angle of 360", written([](LdtContent& s) {
         s.mc = 25;
         s.cAngles = testing::LdtCAngles(s);
         s.cAngles.back() = 360.0;
       }),
       "C angle 25 is 360"},
      {"gamma angles that do not rise", written([](LdtContent& s) {
         s.gAngles = testing::LdtGammaAngles(s);
         std::swap(s.gAngles[3], s.gAngles[4]);
       }),
       "gamma angle 5 (15) does not rise"},
      {"gamma beyond 180", written([](LdtContent& s) { s.dg = 11.0; }), "gamma angle 18 is 187"},
      {"no lamp set", written([](LdtContent& s) { s.sets.clear(); }), "0 lamp sets: there is none"},
      {"no flux", written([](LdtContent& s) { s.sets[0].flux = 0.0; }),
       "line 29 gives the luminous flux 0 lm for lamp set 1"},
      {"negative flux", written([](LdtContent& s) { s.sets[0].flux = -5.0; }),
       "luminous flux -5 lm for lamp set 1"},
      {"no lamps", written([](LdtContent& s) { s.sets[0].lamps = 0; }), "line 27 gives 0 lamps"},
      {"an alternative set without lamps", written([](LdtContent& s) {
         s.sets.push_back({0, "-", 0.0});
       }),
       "line 33 gives 0 lamps for lamp set 2"},
      {"an alternative set without flux", written([](LdtContent& s) {
         s.sets.push_back({1, "-", 0.0});
       }),
       "luminous flux 0 lm for lamp set 2; it must be greater than 0"},
      {"fewer C angles than Mc", written([](LdtContent& s) {
         s.mc = 25;
         s.cAngles = testing::LdtCAngles(s);
         s.cAngles.back() = 0.0;
       }),
       "C angle 25 (0) does not rise above the one before it (345); are there fewer C angles "
       "than Mc (line 4) says?"},
      {"no conversion factor", written([](LdtContent& s) { s.conversion = 0.0; }),
       "line 24 gives the conversion factor 0"},
      {"negative conversion factor", written([](LdtContent& s) { s.conversion = -1.0; }),
       "conversion factor -1"},
      {"negative intensity", written([](LdtContent& s) {
         s.value = [](int p, int g) { return p == 3 && g == 7 ? -12.5 : 100.0; };
       }),
       "(intensity 8 of stored plane 4) is negative: -12.5"},
      // 2.9e38 cd/klm of a 1 lm lamp with the factor 1.5 is 4.35e35 cd, but 4.35e38 cd per
      // 1000 lm: no EULUMDAT writer could give it back.
      {"a peak no writer can represent", written([](LdtContent& s) {
         s.sets[0].flux = 1.0;
         s.conversion = 1.5;
         s.value = [](int p, int g) { return p == 0 && g == 0 ? 2.9e38 : 100.0; };
       }),
       "intensity 1 of stored plane 1 is beyond single precision in candela per 1000 lm of the "
       "lamps"},
      {"text in the table", replaceLine(100, "n/a"), "line 100 (intensity"},
      {"a count that is not a number", replaceLine(4, "24 planes"),
       "line 4 (Mc) is not a number: \"24 planes\""},
      {"a count with decimals", replaceLine(6, "19.5"), "line 6 (Ng) must be a whole number"},
      {"no C-planes", replaceLine(4, "0"), "0 C-planes (Mc)"},
      {"no intensities", replaceLine(6, "0"), "0 intensities per C-plane (Ng)"},
      {"too many planes", replaceLine(4, "3601"), "3601 C-planes (Mc); it must be 1 to 3600"},
      {"an IES file", [] { return std::string("IESNA:LM-63-2002\n[TEST] x\nTILT=NONE\n"); },
       "line 2 (Ityp) is not a number: \"[TEST] x\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SlotPhotometry slot;
    ASSERT_TRUE(Read(slot, LdtText(LdtContent{}), "first.ldt").ok);
    slot.LumenScale = 2.0f;
    const Status s = Read(slot, c.text(), "/data/broken.ldt");
    ASSERT_FALSE(s.ok);
    EXPECT_EQ(s.message.kind, MessageKind::Error);
    EXPECT_EQ(s.message.text, "Bad EULUMDAT File");
    EXPECT_EQ(s.message.detail.rfind("broken.ldt: ", 0), 0u) << s.message.detail;
    EXPECT_NE(s.message.detail.find(c.reason), std::string::npos) << s.message.detail;
    EXPECT_FALSE(slot.HasFile());
    EXPECT_TRUE(slot.Eulumdat.LampSets.empty());
    EXPECT_EQ(slot.LumenScale, 2.0f);
  }
}

TEST(EulumdatReader, ASlotReadAgainHoldsOnlyTheNewFile) {
  SlotPhotometry slot;
  ASSERT_TRUE(Read(slot, CleanText()).ok);
  ASSERT_EQ(slot.Format, "EULUMDAT");
  const std::string ies =
      "IESNA:LM-63-2002\n[TEST] T\nTILT=NONE\n1 1000 1 3 1 1 2 0 0 0\n1 1 10\n0 45 90\n0\n"
      "100 50 0\n";
  ASSERT_TRUE(ReadIESText(slot, ies, "next.ies").ok);
  EXPECT_EQ(slot.Format, "LM-63-2002");
  EXPECT_TRUE(slot.Eulumdat.LampSets.empty());
  EXPECT_TRUE(slot.Eulumdat.LuminaireName.empty());
  EXPECT_TRUE(slot.Warning.empty());
}

TEST(EulumdatReader, FilesOnDiskAreReadAndMissingOnesNamed) {
  testing::TempFolder folder;
  const std::string path = folder / "luminaire.ldt";
  testing::WriteText(path, CleanText());
  SlotPhotometry slot;
  ASSERT_TRUE(ReadEulumdatFile(slot, path).ok);
  EXPECT_EQ(slot.FileName, path);

  Status s = ReadEulumdatFile(slot, folder / "missing.ldt");
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(s.message.text, "Unable to find EULUMDAT file " + (folder / "missing.ldt"));
  EXPECT_FALSE(slot.HasFile());
  s = ReadEulumdatFile(slot, folder.path().string());
  EXPECT_EQ(s.message.text, "Unable to open EULUMDAT file " + folder.path().string());
  EXPECT_EQ(s.message.detail, "it is a directory");
}

}  // namespace
}  // namespace veltaro
