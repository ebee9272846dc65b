#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/EulumdatReader.h"
#include "engine/photometry/EulumdatWriter.h"
#include "engine/photometry/IESReader.h"
#include "engine/photometry/IESWriter.h"
#include "engine/photometry/PointIlluminance.h"
#include "engine/photometry/ShortestFloatText.h"
#include "engine/photometry/TextEncoding.h"
#include "tests/support/EulumdatText.h"

namespace veltaro {
namespace {

using testing::LdtContent;
using testing::LdtText;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The whitespace-separated words of the text after its first `skipLines` lines.
std::vector<std::string> Words(const std::string& text, size_t skipLines) {
  const std::vector<std::string> lines = Lines(text);
  std::vector<std::string> words;
  for (size_t i = skipLines; i < lines.size(); ++i) {
    std::istringstream in(lines[i]);
    std::string w;
    while (in >> w) words.push_back(w);
  }
  return words;
}

// The words after the TILT line of an IES text: its whole numeric block.
std::vector<std::string> NumericBlock(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("TILT=", 0) == 0) return Words(text, i + 1);
  return {};
}

SlotPhotometry ReadLdt(const std::string& text) {
  SlotPhotometry slot;
  const Status s = ReadEulumdatText(slot, text, "in.ldt");
  EXPECT_TRUE(s.ok) << s.message.text;
  return slot;
}

SlotPhotometry ReadIes(const std::string& text) {
  SlotPhotometry slot;
  const Status s = ReadIESTextAsPrinted(slot, text, "in.ies");
  EXPECT_TRUE(s.ok) << s.message.text;
  return slot;
}

void ExpectSameTables(const SlotPhotometry& a, const SlotPhotometry& b) {
  EXPECT_EQ(a.Symmetry, b.Symmetry);
  EXPECT_EQ(a.HorzAngles, b.HorzAngles);
  EXPECT_EQ(a.VertAngles, b.VertAngles);
  ASSERT_EQ(a.Candela.size(), b.Candela.size());
  for (size_t k = 0; k < a.Candela.size(); ++k)
    EXPECT_NEAR(a.Candela[k], b.Candela[k], 2.5e-7 * std::fabs(a.Candela[k])) << k;
}

// Each symmetry to IES and back: the same table, the same symmetry, and the intensities in the
// final file printed exactly as the first file printed them.
TEST(PhotometricWriters, EulumdatToIesAndBackKeepsEveryAngleAndIntensity) {
  for (int isym = 0; isym <= 4; ++isym) {
    SCOPED_TRACE("Isym " + std::to_string(isym));
    LdtContent s;
    s.isym = isym;
    s.mc = isym == 1 ? 1 : 36;
    s.dc = isym == 1 ? 0.0 : 10.0;
    s.ng = 37;
    s.dg = 2.5;
    s.sets = {{2, "T16 35 W", 6650.0, "3000", "1B", 78.5}};
    s.value = [](int p, int g) { return 312.4 + 7.3 * p - 0.85 * g + (g % 3) * 0.01; };
    const std::string original = LdtText(s);
    const SlotPhotometry first = ReadLdt(original);

    const Result<std::string> ies = WriteIESText(first);
    ASSERT_TRUE(ies.ok());
    const SlotPhotometry middle = ReadIes(ies.value());
    ExpectSameTables(first, middle);
    EXPECT_EQ(middle.NumLamps, 2);
    EXPECT_FLOAT_EQ(middle.LumensPerLamp, 3325.0f);
    EXPECT_FLOAT_EQ(middle.InputWatts, 78.5f);

    const Result<std::string> ldt = WriteEulumdatText(middle, "back.ldt");
    ASSERT_TRUE(ldt.ok());
    const SlotPhotometry last = ReadLdt(ldt.value());
    ExpectSameTables(first, last);
    EXPECT_EQ(last.Eulumdat.Isym, isym);
    EXPECT_EQ(last.NumLamps, 2);
    EXPECT_FLOAT_EQ(last.LumensPerLamp, 3325.0f);
    // The gamma angles and intensities are the last words of both files.
    const size_t count = static_cast<size_t>(s.ng) * (1 + testing::StoredPlaneCount(isym, s.mc));
    const std::vector<std::string> a = Words(original, 0);
    const std::vector<std::string> b = Words(ldt.value(), 0);
    ASSERT_GE(b.size(), count);
    for (size_t k = 1; k <= count; ++k) EXPECT_EQ(a[a.size() - k], b[b.size() - k]) << k;
  }
}

TEST(PhotometricWriters, HeaderFieldsTravelWhereTheOtherFormatHasThem) {
  LdtContent s;
  s.isym = 1;
  s.mc = 1;
  s.company = "Leuchten M\xC3\xBCller GmbH";
  s.report = "LM-4711";
  s.name = "Pendel \xC3\x98 60";
  s.number = "PM-60-840";
  s.dateUser = "2024-03-09 / OXV";
  s.sets = {{1, "LED 4000 K", 4200.0, "4000", "80", 36.0}};
  s.areaLength = 600.0;
  s.areaWidth = 0.0;
  s.areaHeights = {30, 30, 30, 30};
  const SlotPhotometry first = ReadLdt(LdtText(s));
  const Result<std::string> ies = WriteIESText(first);
  ASSERT_TRUE(ies.ok());
  const std::vector<std::string> lines = Lines(ies.value());
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], "IESNA:LM-63-2002");
  const std::vector<std::string> keywords(lines.begin() + 1, lines.begin() + 12);
  // Texts go as Windows-1252, the code page of most IES software. What IES has no field for
  // follows in user keywords: the luminaire 600 x 300 x 80 mm, the area 30 mm high in every
  // plane, the lamps' colour; no direct ratios are stated.
  const std::vector<std::string> expected = {"[TEST] LM-4711",
                                             "[TESTLAB]",
                                             "[ISSUEDATE] 2024-03-09 / OXV",
                                             "[MANUFAC] Leuchten M\xFCller GmbH",
                                             "[LUMCAT] PM-60-840",
                                             "[LUMINAIRE] Pendel \xD8 60",
                                             "[LAMP] LED 4000 K",
                                             "[_LUMINAIRESIZE] 600 300 80",
                                             "[_AREAHEIGHTS] 30 30 30 30",
                                             "[_COLORTEMP] 4000",
                                             "[_CRI] 80"};
  EXPECT_EQ(keywords, expected);
  EXPECT_EQ(lines[12], "TILT=NONE");
  // One lamp of 4200 lm, candelas, a round opening of 0.6 m, 0.03 m high, in metres.
  EXPECT_EQ(lines[13], "1 4200 1 19 1 1 2 -0.6 -0.6 0.03");

  const SlotPhotometry middle = ReadIes(ies.value());
  const SlotPhotometry last = ReadLdt(WriteEulumdatText(middle, "pm60.ldt").value());
  const EulumdatHeader& h = last.Eulumdat;
  EXPECT_EQ(h.Company, s.company);
  EXPECT_EQ(h.ReportNumber, s.report);
  EXPECT_EQ(h.LuminaireName, s.name);
  EXPECT_EQ(h.LuminaireNumber, s.number);
  EXPECT_EQ(h.DateUser, s.dateUser);
  EXPECT_EQ(h.FileName, "pm60.ldt");
  EXPECT_EQ(h.LampSets.front().LampType, "LED 4000 K");
  EXPECT_FLOAT_EQ(h.LuminousLength, 600.0f);
  EXPECT_FLOAT_EQ(h.LuminousWidth, 0.0f);
  EXPECT_FLOAT_EQ(h.LuminousHeights[2], 30.0f);
  EXPECT_TRUE(last.Warning.empty()) << last.Warning;  // its ratio is the table's own
}

TEST(PhotometricWriters, EulumdatToIesAndBackKeepsWhatIesHasNoFieldFor) {
  LdtContent s;
  s.luminaire = {1250.0, 320.5, 95.0};
  s.areaLength = 1180.0;
  s.areaWidth = 60.0;
  s.areaHeights = {10, 12, 14, 16};
  s.sets = {{1, "LED", 5200.0, "3000 K", "Ra 90", 41.0}};
  s.directRatios = {0.41, 0.48, 0.53, 0.58, 0.62, 0.68, 0.72, 0.75, 0.79, 0.82};
  const SlotPhotometry first = ReadLdt(LdtText(s));
  const SlotPhotometry middle = ReadIes(WriteIESText(first).value());
  // IES keeps the opening's mean height: (10 + 12 + 14 + 16) / 4 = 13 mm.
  EXPECT_FLOAT_EQ(middle.Height, 0.013f);
  const SlotPhotometry last = ReadLdt(WriteEulumdatText(middle, "back.ldt").value());
  const EulumdatHeader& h = last.Eulumdat;
  EXPECT_FLOAT_EQ(h.LuminaireLength, 1250.0f);
  EXPECT_FLOAT_EQ(h.LuminaireWidth, 320.5f);
  EXPECT_FLOAT_EQ(h.LuminaireHeight, 95.0f);
  EXPECT_FLOAT_EQ(h.LuminousLength, 1180.0f);
  EXPECT_FLOAT_EQ(h.LuminousWidth, 60.0f);
  const std::array<float, 4> heights = {10, 12, 14, 16};
  EXPECT_EQ(h.LuminousHeights, heights);
  ASSERT_EQ(h.LampSets.size(), 1u);
  EXPECT_EQ(h.LampSets[0].ColourTemperature, "3000 K");
  EXPECT_EQ(h.LampSets[0].ColourRendering, "Ra 90");
  EXPECT_FLOAT_EQ(h.LampSets[0].Watts, 41.0f);
  for (size_t k = 0; k < h.DirectRatios.size(); ++k)
    EXPECT_FLOAT_EQ(h.DirectRatios[k], static_cast<float>(s.directRatios[k])) << k;
  // An IES file of its own, without the keywords, still gets the opening as the luminaire.
  const SlotPhotometry plain = ReadIes(
      "IESNA:LM-63-2002\n[TEST] P\nTILT=NONE\n1 1000 1 3 1 1 2 0.2 0.5 0.01\n1 1 9\n0 45 90\n0\n"
      "100 70 0\n");
  const EulumdatHeader& p = ReadLdt(WriteEulumdatText(plain, "p.ldt").value()).Eulumdat;
  EXPECT_FLOAT_EQ(p.LuminaireLength, 500.0f);
  EXPECT_FLOAT_EQ(p.LuminaireWidth, 200.0f);
  EXPECT_EQ(p.LampSets[0].ColourTemperature, "");
  EXPECT_EQ(p.DirectRatios[0], 0.0f);
}

// A name garbled before it reached the file (UTF-8 read as Windows-1252) stays as it is: its
// code-page bytes would read back as different UTF-8 text.
TEST(PhotometricWriters, AGarbledNameStaysAsItIs) {
  LdtContent s;
  s.isym = 1;
  s.mc = 1;
  s.name =
      "840ETDD-\xC3\x83\xC5\x93"
      "C-W-26";  // "ÃœC", meant as "ÜC"
  const SlotPhotometry first = ReadLdt(LdtText(s));
  const SlotPhotometry middle = ReadIes(WriteIESText(first).value());
  const SlotPhotometry last = ReadLdt(WriteEulumdatText(middle, "g.ldt").value());
  EXPECT_EQ(last.Eulumdat.LuminaireName, s.name);
}

// An IES file of each symmetry to EULUMDAT and back: the candelas come back as printed.
TEST(PhotometricWriters, IesToEulumdatAndBackKeepsEveryAngleAndIntensity) {
  struct Case {
    std::string horz;
    int nh;
    int isym;
  };
  const Case cases[] = {{"0", 1, 1},
                        {"0 22.5 45 67.5 90", 5, 4},
                        {"0 30 60 90 120 150 180", 7, 2},
                        {"90 120 150 180 210 240 270", 7, 3},
                        {"0 45 90 135 180 225 270 315 360", 9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.horz);
    std::string text =
        "IESNA:LM-63-2002\n[TEST] R-17\n[MANUFAC] Maker\n[LUMINAIRE] Wall washer\n"
        "TILT=NONE\n1 3150 1 4 " +
        std::to_string(c.nh) + " 1 2 0.3 0.6 0\n1 1 41.5\n0 30 60 90\n" + c.horz + "\n";
    for (int h = 0; h < c.nh; ++h) {
      // The 360 plane repeats 0, as real full-circle files have it.
      const int k = (c.isym == 0 && h == c.nh - 1) ? 0 : h;
      text += std::to_string(1200 + 10 * k) + ".25 " + std::to_string(900 + 7 * k) + ".5 " +
              std::to_string(300 + k) + ".125 0\n";
    }
    const SlotPhotometry first = ReadIes(text);
    const Result<std::string> ldt = WriteEulumdatText(first, "ww.ldt");
    ASSERT_TRUE(ldt.ok()) << ldt.message().text;
    const SlotPhotometry middle = ReadLdt(ldt.value());
    EXPECT_EQ(middle.Eulumdat.Isym, c.isym);
    EXPECT_EQ(middle.Eulumdat.LuminaireName, "Wall washer");
    ExpectSameTables(first, middle);
    const Result<std::string> ies = WriteIESText(middle);
    ASSERT_TRUE(ies.ok());
    const std::vector<std::string> a = NumericBlock(text);
    const std::vector<std::string> b = NumericBlock(ies.value());
    // Lamps, lumens, multiplier, counts, type, units, opening; factors and watts; the lists.
    EXPECT_EQ(a, b);
  }
}

TEST(PhotometricWriters, AbsolutePhotometryStaysAbsolute) {
  const std::string ies =
      "IESNA:LM-63-2002\n[TEST] A\nTILT=NONE\n1 -1 1 3 1 1 2 0 0 0\n1 1 5\n0 45 90\n0\n"
      "200 100 0\n";
  const SlotPhotometry first = ReadIes(ies);
  ASSERT_TRUE(first.LumensFromIntensities);
  const SlotPhotometry middle = ReadLdt(WriteEulumdatText(first, "abs.ldt").value());
  EXPECT_TRUE(middle.Eulumdat.AbsolutePhotometry());
  EXPECT_EQ(middle.Eulumdat.LampSets.front().NumLamps, -1);
  EXPECT_FLOAT_EQ(middle.LumensPerLamp, first.LumensPerLamp);
  EXPECT_FLOAT_EQ(middle.Eulumdat.LightOutputRatio, 100.0f);
  EXPECT_TRUE(middle.Warning.empty()) << middle.Warning;
  ExpectSameTables(first, middle);
  const std::vector<std::string> block = NumericBlock(WriteIESText(middle).value());
  ASSERT_GE(block.size(), 10u);
  EXPECT_EQ(std::vector<std::string>(block.begin(), block.begin() + 10),
            (std::vector<std::string>{"1", "-1", "1", "3", "1", "1", "2", "0", "0", "0"}));
}

TEST(PhotometricWriters, TheTableGivesTheRatiosThatIesDoesNotState) {
  // 1000 cos(gamma) below the horizontal and 250 |cos(gamma)| above, of 6000 lm of lamps:
  // pi x 1000 lm down, pi x 250 lm up.
  std::string ies = "IESNA:LM-63-2002\n[TEST] U\nTILT=NONE\n1 6000 1 181 1 1 2 0 0 0\n1 1 5\n";
  for (int g = 0; g <= 180; ++g) ies += std::to_string(g) + " ";
  ies += "\n0\n";
  for (int g = 0; g <= 180; ++g)
    ies += ShortestFloatText((g <= 90 ? 1000.0 : 250.0) *
                             std::fabs(std::cos(g * 3.14159265358979 / 180.0))) +
           " ";
  ies += "\n";
  const SlotPhotometry first = ReadIes(ies);
  const SlotPhotometry middle = ReadLdt(WriteEulumdatText(first, "u.ldt").value());
  const EulumdatHeader& h = middle.Eulumdat;
  EXPECT_NEAR(h.DownwardFluxFraction, 80.0, 0.1);
  EXPECT_NEAR(h.LightOutputRatio, 100.0 * 1250.0 * 3.14159265358979 / 6000.0, 0.1);
  EXPECT_TRUE(middle.Warning.empty()) << middle.Warning;
}

TEST(PhotometricWriters, WhatEulumdatCannotHoldIsRefusedOrSaid) {
  const auto ies = [](int type, const std::string& vert, const std::string& horz, int nv, int nh,
                      const std::string& rows) {
    return "IESNA:LM-63-2002\n[TEST] X\nTILT=NONE\n1 1000 1 " + std::to_string(nv) + " " +
           std::to_string(nh) + " " + std::to_string(type) + " 2 0 0 0\n1 1 5\n" + vert + "\n" +
           horz + "\n" + rows;
  };
  struct Refusal {
    std::string text;
    const char* reason;
  };
  const Refusal refusals[] = {
      {ies(2, "-90 0 90", "0 45 90", 3, 3, "1 2 3\n4 5 6\n7 8 9\n"), "Type B photometry"},
      {ies(3, "-90 0 90", "0 90", 3, 2, "1 2 3\n4 5 6\n"), "Type A photometry"},
      {ies(1, "0 45 90", "10 100 200 300", 3, 4, "1 2 3\n1 2 3\n1 2 3\n1 2 3\n"),
       "does not start at 0"},
  };
  for (const Refusal& r : refusals) {
    const Result<std::string> ldt = WriteEulumdatText(ReadIes(r.text), "x.ldt");
    ASSERT_FALSE(ldt.ok()) << r.reason;
    EXPECT_NE(ldt.message().text.find(r.reason), std::string::npos) << ldt.message().text;
  }

  // A C90..C270 half goes as Isym 3 where the format's index rule reaches its planes, else as
  // the full circle, the mirror written out; a missing C180 plane is interpolated. Either way
  // every direction keeps its intensity.
  struct Half {
    const char* horz;
    int isym;
  };
  for (const Half& h : {Half{"90 135 180 200 270", 3}, Half{"90 150 200 270", 3},
                        Half{"90 120 150 200 270", 0}, Half{"90 100 110 180 270", 0}}) {
    SCOPED_TRACE(h.horz);
    const int nh = static_cast<int>(Words(h.horz, 0).size());
    std::string rows;
    for (int r = 0; r < nh; ++r)
      rows += std::to_string(10 + r) + " " + std::to_string(40 + 3 * r) + " " +
              std::to_string(90 - 7 * r) + "\n";
    const SlotPhotometry half = ReadIes(ies(1, "0 45 90", h.horz, 3, nh, rows));
    ASSERT_EQ(half.Symmetry, 3);
    const SlotPhotometry full = ReadLdt(WriteEulumdatText(half, "half.ldt").value());
    EXPECT_EQ(full.Eulumdat.Isym, h.isym);
    for (double c = 0.0; c < 360.0; c += 2.5)
      for (double g : {0.0, 30.0, 45.0, 90.0})
        EXPECT_NEAR(TypeCIntensity(full, g, c), TypeCIntensity(half, g, c), 1e-4) << c << " " << g;
  }

  // A C360 plane unlike C0 cannot be kept, and the writer says so.
  std::vector<std::string> notes;
  const SlotPhotometry seam =
      ReadIes(ies(1, "0 45 90", "0 180 360", 3, 3, "1 2 3\n4 5 6\n7 8 9\n"));
  ASSERT_TRUE(WriteEulumdatText(seam, "seam.ldt", &notes).ok());
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("C360"), std::string::npos);
  notes.clear();
  const SlotPhotometry closed =
      ReadIes(ies(1, "0 45 90", "0 180 360", 3, 3, "1 2 3\n4 5 6\n1 2 3\n"));
  ASSERT_TRUE(WriteEulumdatText(closed, "closed.ldt", &notes).ok());
  EXPECT_TRUE(notes.empty());
}

TEST(PhotometricWriters, ConversionsReadIntensitiesAsPrintedCalculationsAsBefore) {
  const std::string ies =
      "IESNA:LM-63-2002\n[TEST] P\nTILT=NONE\n1 1000 1 3 1 1 2 0 0 0\n1 1 5\n0 45 90\n0\n"
      "1234.5 1235.5 0.25\n";
  SlotPhotometry calc;
  ASSERT_TRUE(ReadIESText(calc, ies, "p.ies").ok);
  EXPECT_EQ(calc.Candela, (std::vector<float>{1234.0f, 1236.0f, 0.0f}));
  SlotPhotometry printed;
  ASSERT_TRUE(ReadIESTextAsPrinted(printed, ies, "p.ies").ok);
  EXPECT_EQ(printed.Candela, (std::vector<float>{1234.5f, 1235.5f, 0.25f}));
}

TEST(ShortestFloatText, TheFiguresASinglePrecisionValueHolds) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{0.0, "0"},
                        {-0.0, "0"},
                        {1e-13, "0"},
                        {164.2, "164.2"},
                        {static_cast<float>(164.2), "164.2"},
                        {static_cast<float>(0.1), "0.1"},
                        {164.2 * 7.515 / 7.515 * (1.0 + 4e-8), "164.2"},
                        {1234.5, "1234.5"},
                        {-66.455, "-66.455"},
                        {2500000.0, "2500000"},
                        {1.0 / 3.0, "0.33333333"},
                        {107.860833, "107.86083"},
                        {0.000123, "0.000123"}};
  for (const Case& c : cases) EXPECT_EQ(ShortestFloatText(c.value), c.text) << c.value;
}

TEST(TextEncoding, Windows1252AndUtf8) {
  EXPECT_TRUE(
      IsValidUtf8("K\xC3\xBC"
                  "che \xE2\x82\xAC"));
  for (const char* bad : {"K\xFC"
                          "che",
                          "\xC0\x80", "\xED\xA0\x80", "\xE2\x82", "\xF4\x90\x80\x80"})
    EXPECT_FALSE(IsValidUtf8(bad)) << bad;
  EXPECT_EQ(Windows1252ToUtf8("K\xFC"
                              "che \x80 \x96"),
            "K\xC3\xBC"
            "che \xE2\x82\xAC \xE2\x80\x93");
  EXPECT_EQ(FileTextToUtf8("K\xFC"
                           "che"),
            "K\xC3\xBC"
            "che");
  EXPECT_EQ(FileTextToUtf8("K\xC3\xBC"
                           "che"),
            "K\xC3\xBC"
            "che");
  EXPECT_EQ(Utf8ToWindows1252("K\xC3\xBC"
                              "che \xE2\x82\xAC")
                .value(),
            "K\xFC"
            "che \x80");
  EXPECT_FALSE(Utf8ToWindows1252("\xE4\xB8\xAD").has_value());  // a character it lacks
  EXPECT_FALSE(Utf8ToWindows1252("K\xFC"
                                 "che")
                   .has_value());  // not UTF-8 at all
}

}  // namespace
}  // namespace veltaro
