#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/IESReader.h"
#include "engine/photometry/IESReaderDetail.h"
#include "tests/support/WithoutRoot.h"

namespace veltaro {
namespace {

using ies::ReaderPath;

inline std::string Num(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.10g", x);
  return buf;
}

inline std::vector<double> Steps(double first, double last, double step) {
  std::vector<double> v;
  for (double a = first; a <= last + 1e-9; a += step) v.push_back(a);
  return v;
}

// An IES file in the standard line layout, with everything adjustable.
struct IesText {
  std::string header = "IESNA:LM-63-1995\n[TEST] VELTARO-UNIT\n[MANUFAC] Veltaro tests\n";
  std::string tiltLine = "TILT=NONE";
  std::string tiltData;  // lines after the TILT line, before the numeric block
  std::string lamps = "1";
  std::string lumens = "3000";
  std::string multiplier = "1.0";
  int photometricType = 1;
  int units = 2;
  std::string dims = "0 0 0";
  std::string ballastLine = "1.0 1.0 50";
  std::vector<double> vert = Steps(0, 90, 5);
  std::vector<double> horz = {0};
  std::function<double(size_t h, size_t v)> candela = [](size_t, size_t v) {
    return 1000.0 - 10.0 * static_cast<double>(v);
  };
  std::string sep = " ";
  std::string eol = "\n";
  std::string trailer;  // appended after the last candela row's line end

  std::string Join(const std::vector<double>& values) const {
    std::string s;
    for (size_t i = 0; i < values.size(); ++i) {
      if (i) s += sep;
      s += Num(values[i]);
    }
    return s;
  }

  std::string Text() const {
    std::string t = header + tiltLine + "\n" + tiltData;
    t += lamps + sep + lumens + sep + multiplier + sep + std::to_string(vert.size()) + sep +
         std::to_string(horz.size()) + sep + std::to_string(photometricType) + sep +
         std::to_string(units) + sep + dims + "\n";
    t += ballastLine + "\n";
    t += Join(vert) + "\n" + Join(horz) + "\n";
    for (size_t h = 0; h < horz.size(); ++h) {
      std::vector<double> row;
      for (size_t v = 0; v < vert.size(); ++v) row.push_back(candela(h, v));
      t += Join(row) + "\n";
    }
    t += trailer;
    if (eol != "\n") {
      std::string out;
      for (char c : t) {
        if (c == '\n')
          out += eol;
        else
          out += c;
      }
      return out;
    }
    return t;
  }
};

struct ReadResult {
  Status status;
  ReaderPath path = ReaderPath::None;
  SlotPhotometry slot;
};

ReadResult Read(const std::string& text) {
  ReadResult r;
  r.status = ies::ReadIESTextTraced(r.slot, text, "unit.ies", r.path);
  return r;
}

std::string DataFile(const std::string& name) {
  return std::string(VELTARO_TEST_DATA_DIR) + "/ies/" + name;
}

void ExpectBadFile(const ReadResult& r) {
  EXPECT_FALSE(r.status.ok);
  EXPECT_EQ(r.status.message.text, "Bad IES File");
  EXPECT_FALSE(r.slot.HasFile());
  EXPECT_EQ(r.slot.NumVertAngles, 0);
  EXPECT_TRUE(r.slot.Candela.empty());
}

// --- Edge cases of the readers ---------------------------------------------------------------

TEST(IESReader, WellFormed1995FileReadsThroughTheFastReader) {
  IesText f;
  const ReadResult r = Read(f.Text());
  ASSERT_TRUE(r.status.ok) << r.status.message.text;
  EXPECT_EQ(r.path, ReaderPath::Fast);
  EXPECT_EQ(r.slot.FileName, "unit.ies");
  EXPECT_EQ(r.slot.Format, "LM-63-1995");
  EXPECT_EQ(r.slot.Symmetry, 1);
  EXPECT_EQ(r.slot.NumVertAngles, 19);
  EXPECT_EQ(r.slot.NumHorzAngles, 1);
  EXPECT_EQ(r.slot.LumensPerLamp, 3000.0f);
  EXPECT_EQ(r.slot.UserLumens, 3000.0f);
  EXPECT_FALSE(r.slot.LumensFromIntensities);
  ASSERT_EQ(r.slot.HeaderLines.size(), 3u);
  EXPECT_EQ(r.slot.HeaderLines[0], "IESNA:LM-63-1995");
  EXPECT_EQ(r.slot.Tilt, "NONE");
  EXPECT_EQ(r.slot.VertAngles.back(), 90.0f);
  EXPECT_EQ(r.slot.CandelaAt(0, 18), 820.0f);
}

TEST(IESReader, ZeroLumensWithTwoLampsGives500PerLamp) {
  IesText f;
  f.lamps = "2";
  f.lumens = "0";
  const ReadResult r = Read(f.Text());
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.slot.NumLamps, 2);
  EXPECT_EQ(r.slot.LumensPerLamp, 500.0f);
  EXPECT_EQ(r.slot.UserLumens, 500.0f);
}

TEST(IESReader, ZeroLampsIsStoredAsOne) {
  IesText f;
  f.lamps = "0";
  f.lumens = "0";
  const ReadResult r = Read(f.Text());
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.slot.NumLamps, 1);
  EXPECT_EQ(r.slot.LumensPerLamp, 1000.0f);
}

TEST(IESReader, FeetAreConvertedToMetres) {
  IesText f;
  f.units = 1;
  f.dims = "2 4 0.5";
  for (const bool slow : {false, true}) {
    if (slow) f.lamps = "1.0";  // forces the slow reader
    const ReadResult r = Read(f.Text());
    ASSERT_TRUE(r.status.ok);
    EXPECT_EQ(r.path, slow ? ReaderPath::Slow : ReaderPath::Fast);
    EXPECT_FALSE(r.slot.IsMetres);
    EXPECT_EQ(r.slot.Width, 2.0f * 0.3048f);
    EXPECT_EQ(r.slot.Length, 4.0f * 0.3048f);
    EXPECT_EQ(r.slot.Height, 0.5f * 0.3048f);
    EXPECT_NEAR(r.slot.Width, 0.6096, 1e-6);
    EXPECT_NEAR(r.slot.Length, 1.2192, 1e-6);
    EXPECT_NEAR(r.slot.Height, 0.1524, 1e-6);
  }
  f.units = 2;
  const ReadResult metres = Read(f.Text());
  ASSERT_TRUE(metres.status.ok);
  EXPECT_TRUE(metres.slot.IsMetres);
  EXPECT_EQ(metres.slot.Width, 2.0f);
  EXPECT_EQ(metres.slot.Height, 0.5f);
}

TEST(IESReader, FullCircleWithout360GainsACopyOfTheFirstPlane) {
  IesText f;
  f.horz = Steps(0, 337.5, 22.5);
  f.candela = [](size_t h, size_t v) { return 100.0 * static_cast<double>(h + 1) + v; };
  const ReadResult r = Read(f.Text());
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.slot.Symmetry, 0);
  ASSERT_EQ(r.slot.NumHorzAngles, 17);
  ASSERT_EQ(r.slot.HorzAngles.size(), 17u);
  ASSERT_EQ(r.slot.Candela.size(), 17u * 19u);
  EXPECT_EQ(r.slot.HorzAngles[16], 360.0f);
  for (int v = 0; v < 19; ++v) EXPECT_EQ(r.slot.CandelaAt(16, v), r.slot.CandelaAt(0, v));
  EXPECT_EQ(r.slot.CandelaAt(15, 0), 1600.0f);
}

TEST(IESReader, FullCircleTo360StaysUnchanged) {
  IesText f;
  f.horz = Steps(0, 360, 22.5);
  const ReadResult r = Read(f.Text());
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.slot.Symmetry, 0);
  EXPECT_EQ(r.slot.NumHorzAngles, 17);
}

TEST(IESReader, SymmetricTablesAreNotExtended) {
  struct Case {
    double first, last;
    int code;
  };
  for (const Case c : {Case{0, 90, 2}, Case{90, 270, 3}, Case{0, 180, 4}}) {
    IesText f;
    f.horz = Steps(c.first, c.last, 22.5);
    const ReadResult r = Read(f.Text());
    ASSERT_TRUE(r.status.ok);
    EXPECT_EQ(r.slot.Symmetry, c.code) << c.first << ".." << c.last;
    EXPECT_EQ(r.slot.NumHorzAngles, static_cast<int>(f.horz.size()));
    EXPECT_EQ(r.slot.HorzAngles.back(), static_cast<float>(c.last));
  }
}

TEST(IESReader, PartialRangeThatIsNoSymmetryIsClosedAt360) {
  IesText f;
  f.horz = {0, 45, 135};  // code 0, last angle not 360
  const ReadResult r = Read(f.Text());
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.slot.Symmetry, 0);
  ASSERT_EQ(r.slot.NumHorzAngles, 4);
  EXPECT_EQ(r.slot.HorzAngles[3], 360.0f);
}

TEST(IESReader, TypeBVerticalAnglesFromZeroAreMirrored) {
  IesText f;
  f.photometricType = 2;
  f.vert = Steps(0, 90, 10);
  f.horz = Steps(-90, 90, 30);
  f.candela = [](size_t h, size_t v) { return 1000.0 * static_cast<double>(h + 1) + v; };
  const ReadResult r = Read(f.Text());
  ASSERT_TRUE(r.status.ok);
  EXPECT_TRUE(r.slot.IsTypeB);
  EXPECT_EQ(r.slot.PhotometricType, 2);
  ASSERT_EQ(r.slot.NumVertAngles, 19);
  ASSERT_EQ(r.slot.VertAngles.size(), 19u);
  EXPECT_EQ(r.slot.VertAngles.front(), -90.0f);
  EXPECT_EQ(r.slot.VertAngles[9], 0.0f);
  EXPECT_EQ(r.slot.VertAngles.back(), 90.0f);
  EXPECT_EQ(r.slot.NumHorzAngles, 7);  // horizontal -90..90 stays
  EXPECT_EQ(r.slot.Symmetry, 0);
  for (int h = 0; h < 7; ++h)
    for (int k = 0; k <= 9; ++k) {
      EXPECT_EQ(r.slot.CandelaAt(h, 9 + k), 1000.0f * static_cast<float>(h + 1) + k);
      EXPECT_EQ(r.slot.CandelaAt(h, 9 - k), r.slot.CandelaAt(h, 9 + k));
    }
}

TEST(IESReader, TypeBHorizontalAnglesFromZeroAreMirroredAfterTheSymmetryCode) {
  IesText f;
  f.photometricType = 2;
  f.vert = Steps(-90, 90, 45);
  f.horz = Steps(0, 90, 15);
  f.candela = [](size_t h, size_t v) { return 100.0 * static_cast<double>(h) + v; };
  const ReadResult r = Read(f.Text());
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.slot.Symmetry, 2);  // computed from 0..90, before the mirroring
  ASSERT_EQ(r.slot.NumHorzAngles, 13);
  EXPECT_EQ(r.slot.HorzAngles.front(), -90.0f);
  EXPECT_EQ(r.slot.HorzAngles.back(), 90.0f);
  EXPECT_EQ(r.slot.NumVertAngles, 5);
  for (int k = 0; k <= 6; ++k)
    for (int v = 0; v < 5; ++v) {
      EXPECT_EQ(r.slot.CandelaAt(6 + k, v), 100.0f * static_cast<float>(k) + v);
      EXPECT_EQ(r.slot.CandelaAt(6 - k, v), r.slot.CandelaAt(6 + k, v));
    }
  // Horizontal angles 0, 5, ..., 60 become -60 .. 60 (the Part's example).
  f.horz = Steps(0, 60, 5);
  const ReadResult r60 = Read(f.Text());
  ASSERT_TRUE(r60.status.ok);
  EXPECT_EQ(r60.slot.NumHorzAngles, 25);
  EXPECT_EQ(r60.slot.HorzAngles.front(), -60.0f);
}

TEST(IESReader, TypeBListsEndingAtZeroAreMirroredToThePositiveSide) {
  IesText f;
  f.photometricType = 2;
  f.vert = Steps(-90, 0, 30);  // -90 -60 -30 0
  f.horz = Steps(-60, 0, 30);  // -60 -30 0
  f.candela = [](size_t h, size_t v) { return 10.0 * static_cast<double>(h) + v; };
  const ReadResult r = Read(f.Text());
  ASSERT_TRUE(r.status.ok);
  ASSERT_EQ(r.slot.NumVertAngles, 7);
  ASSERT_EQ(r.slot.NumHorzAngles, 5);
  const std::vector<float> vert = {-90, -60, -30, 0, 30, 60, 90};
  const std::vector<float> horz = {-60, -30, 0, 30, 60};
  EXPECT_EQ(r.slot.VertAngles, vert);
  EXPECT_EQ(r.slot.HorzAngles, horz);
  // The intensity at -a equals that at a.
  for (int h = 0; h < 5; ++h)
    for (int v = 0; v < 7; ++v)
      EXPECT_EQ(r.slot.CandelaAt(h, v), r.slot.CandelaAt(4 - h, 6 - v)) << h << "," << v;
  EXPECT_EQ(r.slot.CandelaAt(2, 3), 23.0f);  // (0, 0): h index 2, v index 3 of the file
  EXPECT_EQ(r.slot.CandelaAt(0, 0), 0.0f);   // (-60, -90)
  EXPECT_EQ(r.slot.CandelaAt(4, 6), 0.0f);   // (60, 90) mirrors (-60, -90)
}

TEST(IESReader, TypeCListsAreNeverMirrored) {
  IesText f;
  f.photometricType = 3;  // Type A
  f.vert = Steps(0, 90, 45);
  f.horz = Steps(0, 90, 45);
  const ReadResult r = Read(f.Text());
  ASSERT_TRUE(r.status.ok);
  EXPECT_FALSE(r.slot.IsTypeB);
  EXPECT_EQ(r.slot.PhotometricType, 3);
  EXPECT_EQ(r.slot.NumVertAngles, 3);
  EXPECT_EQ(r.slot.NumHorzAngles, 3);
}

TEST(IESReader, FastReaderRoundsIntensitiesHalvesToEvenSlowReaderKeepsThem) {
  IesText f;
  f.vert = {0, 45, 90};
  f.candela = [](size_t, size_t v) { return v == 0 ? 1234.5 : (v == 1 ? 1235.5 : 0.25); };
  const ReadResult fast = Read(f.Text());
  ASSERT_TRUE(fast.status.ok);
  EXPECT_EQ(fast.path, ReaderPath::Fast);
  EXPECT_EQ(fast.slot.CandelaAt(0, 0), 1234.0f);
  EXPECT_EQ(fast.slot.CandelaAt(0, 1), 1236.0f);
  EXPECT_EQ(fast.slot.CandelaAt(0, 2), 0.0f);

  f.lamps = "1.0";  // an integer field with a decimal point: the slow reader runs
  const ReadResult slow = Read(f.Text());
  ASSERT_TRUE(slow.status.ok);
  EXPECT_EQ(slow.path, ReaderPath::Slow);
  EXPECT_EQ(slow.slot.NumLamps, 1);
  EXPECT_EQ(slow.slot.CandelaAt(0, 0), 1234.5f);
  EXPECT_EQ(slow.slot.CandelaAt(0, 1), 1235.5f);
  EXPECT_EQ(slow.slot.CandelaAt(0, 2), 0.25f);
}

TEST(IESReader, MultiplierIsAppliedBeforeRounding) {
  IesText f;
  f.multiplier = "0.5";
  f.vert = {0, 90};
  f.candela = [](size_t, size_t v) { return v == 0 ? 2469.0 : 2471.0; };  // x 0.5: 1234.5, 1235.5
  const ReadResult fast = Read(f.Text());
  ASSERT_TRUE(fast.status.ok);
  EXPECT_EQ(fast.slot.CandelaMultiplier, 0.5f);
  EXPECT_EQ(fast.slot.CandelaAt(0, 0), 1234.0f);
  EXPECT_EQ(fast.slot.CandelaAt(0, 1), 1236.0f);
  f.sep = ",";
  const ReadResult slow = Read(f.Text());
  ASSERT_TRUE(slow.status.ok);
  EXPECT_EQ(slow.path, ReaderPath::Slow);
  EXPECT_EQ(slow.slot.CandelaAt(0, 0), 1234.5f);
}

TEST(IESReader, CommaSeparatedFileFallsBackToTheSlowReaderAndReads) {
  IesText f;
  f.sep = ",";
  f.horz = {0, 45, 90};
  const ReadResult r = Read(f.Text());
  ASSERT_TRUE(r.status.ok) << r.status.message.text;
  EXPECT_EQ(r.path, ReaderPath::Slow);
  EXPECT_EQ(r.slot.NumVertAngles, 19);
  EXPECT_EQ(r.slot.NumHorzAngles, 3);
  EXPECT_EQ(r.slot.Symmetry, 2);
  EXPECT_EQ(r.slot.LumensPerLamp, 3000.0f);
  EXPECT_EQ(r.slot.CandelaAt(2, 18), 820.0f);
}

TEST(IESReader, SlowReaderRoundsCountsHalvesToEven) {
  IesText f;
  const std::string from = "1 3000 1.0 19 1 ";
  for (const auto& [lamps, expected] :
       {std::pair<const char*, int>{"2.5", 2}, {"3.5", 4}, {"1.0", 1}, {"0.4", 1}}) {
    std::string text = f.Text();
    text.replace(text.find(from), from.size(), std::string(lamps) + " 3000 1.0 19.0 1.0 ");
    const ReadResult r = Read(text);
    ASSERT_TRUE(r.status.ok) << lamps;
    EXPECT_EQ(r.path, ReaderPath::Slow);
    EXPECT_EQ(r.slot.NumLamps, expected) << lamps;
    EXPECT_EQ(r.slot.NumVertAngles, 19);
    EXPECT_EQ(r.slot.NumHorzAngles, 1);
  }
}

TEST(IESReader, ExponentsReadThroughTheFastReader) {
  IesText f;
  f.vert = {0, 45, 90};
  f.candela = [](size_t, size_t v) { return v == 0 ? 1500.0 : 2.5; };
  std::string text = f.Text();
  text.replace(text.find("1500 2.5 2.5"), 12, "1.5E+03 2.5e0 25E-1");
  const ReadResult r = Read(text);
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.path, ReaderPath::Fast);
  EXPECT_EQ(r.slot.CandelaAt(0, 0), 1500.0f);
  EXPECT_EQ(r.slot.CandelaAt(0, 1), 2.0f);  // 2.5 rounded to even
  EXPECT_EQ(r.slot.CandelaAt(0, 2), 2.0f);
}

TEST(IESReader, ExponentsSplitInTwoWhenTheSlowReaderRuns) {
  IesText f;
  f.lamps = "1.0";  // forces the slow reader
  f.vert = {0, 90};
  f.candela = [](size_t, size_t) { return 7.0; };
  std::string text = f.Text();
  text.replace(text.find("\n7 7"), 4, "\n1.5E+03 2000");
  const ReadResult r = Read(text);
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.path, ReaderPath::Slow);
  // 1.5E+03 reads as the two numbers 1.5 and 3; 2000 is surplus.
  EXPECT_EQ(r.slot.CandelaAt(0, 0), 1.5f);
  EXPECT_EQ(r.slot.CandelaAt(0, 1), 3.0f);
}

TEST(IESReader, FileWithoutTiltLineIsBad) {
  IesText f;
  f.tiltLine = "NO TILT HERE";
  ExpectBadFile(Read(f.Text()));
  ExpectBadFile(Read(""));
  ExpectBadFile(Read("IESNA:LM-63-2002\n"));
}

// --- Never silently corrupt: where the fast reader gives up -------------------------------

TEST(IESReader, BallastFactorOnTheFirstNumericLineGoesToTheSlowReader) {
  IesText f;
  f.dims = "0.1 0.2 0.3 0.88 0.97 42";
  f.ballastLine = "";
  std::string text = f.Text();
  const ReadResult r = Read(text);
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.path, ReaderPath::Slow);
  EXPECT_EQ(r.slot.BallastFactor, 0.88f);
  EXPECT_EQ(r.slot.FutureUseFactor, 0.97f);
  EXPECT_EQ(r.slot.InputWatts, 42.0f);
  EXPECT_EQ(r.slot.VertAngles[1], 5.0f);
  EXPECT_EQ(r.slot.CandelaAt(0, 1), 990.0f);
}

TEST(IESReader, CandelaRowsThatDoNotEndAtLineEndsGoToTheSlowReader) {
  IesText f;
  f.vert = {0, 45, 90};
  f.horz = {0, 90, 180};
  f.candela = [](size_t h, size_t v) { return 100.0 * static_cast<double>(h) + v; };
  std::string text = f.Text();
  // Join all rows onto one line; then break it in the middle of the second row.
  const size_t rows = text.find("\n0 1 2\n");
  ASSERT_NE(rows, std::string::npos);
  text = text.substr(0, rows) + "\n0 1 2 100\n101 102 200 201 202\n";
  const ReadResult r = Read(text);
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.path, ReaderPath::Slow);
  EXPECT_EQ(r.slot.CandelaAt(1, 0), 100.0f);
  EXPECT_EQ(r.slot.CandelaAt(1, 2), 102.0f);
  EXPECT_EQ(r.slot.CandelaAt(2, 2), 202.0f);
}

TEST(IESReader, AnglesSharingALineGoToTheSlowReader) {
  IesText f;
  f.vert = {0, 45, 90};
  f.horz = {0, 90};
  std::string text = f.Text();
  text.replace(text.find("0 45 90\n0 90\n"), 13, "0 45 90 0 90\n");
  const ReadResult r = Read(text);
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.path, ReaderPath::Slow);
  EXPECT_EQ(r.slot.NumHorzAngles, 2);
  EXPECT_EQ(r.slot.HorzAngles[1], 90.0f);
  EXPECT_EQ(r.slot.Symmetry, 2);
}

TEST(IESReader, WrappedLinesStayWithTheFastReader) {
  IesText f;
  std::string text = f.Text();
  // The first numeric line split over several lines, vertical angles over two.
  text.replace(text.find("1 3000 1.0 19 1 1 2 0 0 0"), 25, "1 3000\n1.0\n19 1\n1 2\n0 0 0");
  text.replace(text.find(" 50 55"), 6, "\n50 55");
  const ReadResult r = Read(text);
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.path, ReaderPath::Fast);
  EXPECT_EQ(r.slot.NumVertAngles, 19);
  EXPECT_EQ(r.slot.VertAngles[10], 50.0f);
}

TEST(IESReader, FileEndingBeforeTheNumericBlockIsCompleteIsBad) {
  IesText f;
  f.horz = {0, 90};
  const std::string full = f.Text();
  // Cut at many places inside the numeric block: never a partial read, never zeros.
  const size_t start = full.find("TILT=NONE") + 10;
  const size_t lastRow = full.rfind('\n', full.size() - 2);
  for (size_t cut = start; cut < lastRow; cut += 7) {
    const ReadResult r = Read(full.substr(0, cut));
    ExpectBadFile(r);
  }
  ExpectBadFile(Read(full.substr(0, full.find("TILT=NONE") + 9)));
  ExpectBadFile(Read(full.substr(0, full.size() - 5)));  // last intensity missing
}

TEST(IESReader, CountsBeyondTheCapacityAreBad) {
  IesText f;
  std::string text = f.Text();
  const std::string from = "1 3000 1.0 19 1 ";
  text.replace(text.find(from), from.size(), "1 3000 1.0 1802 1 ");
  ExpectBadFile(Read(text));
  text = f.Text();
  text.replace(text.find(from), from.size(), "1 3000 1.0 19 3602 ");
  ExpectBadFile(Read(text));
  for (const char* counts : {"0 1 ", "19 0 ", "-19 1 ", "19 -1 "}) {
    text = f.Text();
    text.replace(text.find(from), from.size(), std::string("1 3000 1.0 ") + counts);
    ExpectBadFile(Read(text));
  }
}

TEST(IESReader, CountsBeyondTheCapacityAfterCompletionAreBad) {
  {
    IesText f;  // 3601 horizontal angles, no symmetry, not ending at 360: 3602 after completion
    f.vert = {0, 90};
    f.horz = Steps(0, 359.9, 0.1);
    f.horz.resize(3601);
    for (size_t i = 0; i < f.horz.size(); ++i) f.horz[i] = 0.09 * static_cast<double>(i);
    f.candela = [](size_t, size_t) { return 1.0; };
    ExpectBadFile(Read(f.Text()));
    f.horz.resize(3600);  // 3601 after completion: accepted
    const ReadResult ok = Read(f.Text());
    ASSERT_TRUE(ok.status.ok);
    EXPECT_EQ(ok.slot.NumHorzAngles, 3601);
  }
  {
    IesText f;  // Type B: 902 vertical angles from 0 mirror to 1803
    f.photometricType = 2;
    f.horz = {-10, 10};
    f.vert.clear();
    for (int i = 0; i < 902; ++i) f.vert.push_back(0.1 * i);
    f.candela = [](size_t, size_t) { return 1.0; };
    ExpectBadFile(Read(f.Text()));
    f.vert.pop_back();  // 901 mirror to 1801: accepted
    const ReadResult ok = Read(f.Text());
    ASSERT_TRUE(ok.status.ok);
    EXPECT_EQ(ok.slot.NumVertAngles, 1801);
  }
}

TEST(IESReader, LargeModernTablesRead) {
  IesText f;
  f.vert = Steps(0, 180, 0.5);  // 361 vertical angles
  f.horz = Steps(0, 360, 1);    // 361 horizontal angles
  f.candela = [](size_t h, size_t v) { return static_cast<double>(h + v); };
  const ReadResult r = Read(f.Text());
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.path, ReaderPath::Fast);
  EXPECT_EQ(r.slot.NumVertAngles, 361);
  EXPECT_EQ(r.slot.NumHorzAngles, 361);
  EXPECT_EQ(r.slot.CandelaAt(360, 360), 720.0f);
}

TEST(IESReader, AnglesOutOfOrderOrRepeatedAreBad) {
  for (const std::vector<double>& vert :
       {std::vector<double>{0, 45, 30, 90}, std::vector<double>{0, 45, 45, 90}}) {
    IesText f;
    f.vert = vert;
    ExpectBadFile(Read(f.Text()));
  }
  IesText f;
  f.horz = {0, 90, 45};
  ExpectBadFile(Read(f.Text()));
}

TEST(IESReader, NumbersBeyondSinglePrecisionAreBad) {
  IesText f;
  f.vert = {0, 90};
  f.candela = [](size_t, size_t v) { return v == 0 ? 1e39 : 1.0; };
  ExpectBadFile(Read(f.Text()));
  f.candela = [](size_t, size_t) { return 1e30; };
  f.multiplier = "1e10";  // the product overflows
  ExpectBadFile(Read(f.Text()));
  // 1e400 is beyond any real; 1e-400 underflows to 0.
  f.multiplier = "1.0";
  f.candela = [](size_t, size_t) { return 7.0; };
  std::string huge = f.Text();
  huge.replace(huge.find("\n7 7"), 4, "\n1e400 7");
  ExpectBadFile(Read(huge));
  std::string tiny = f.Text();
  tiny.replace(tiny.find("\n7 7"), 4, "\n1e-400 7");
  const ReadResult underflow = Read(tiny);
  ASSERT_TRUE(underflow.status.ok);
  EXPECT_EQ(underflow.path, ReaderPath::Fast);
  EXPECT_EQ(underflow.slot.CandelaAt(0, 0), 0.0f);
  IesText g;
  std::string text = g.Text();
  text.replace(text.find("1 3000"), 6, "1 " + std::string(400, '9'));
  ExpectBadFile(Read(text));
}

// --- TILT -----------------------------------------------------------------------------------

TEST(IESReader, TiltIncludeIsSteppedOverByBothReaders) {
  IesText f;
  f.tiltLine = "TILT=INCLUDE";
  f.tiltData = "1\n7\n0 15 30 45\n60 75 90\n1.0 0.98 0.95 0.9\n0.84 0.77\n0.7\n";
  f.lumens = "2000";
  f.horz = {0, 90};
  for (const bool slow : {false, true}) {
    if (slow) f.sep = ",";
    const ReadResult r = Read(f.Text());
    ASSERT_TRUE(r.status.ok) << r.status.message.text;
    EXPECT_EQ(r.path, slow ? ReaderPath::Slow : ReaderPath::Fast);
    EXPECT_EQ(r.slot.Tilt, "INCLUDE");
    EXPECT_EQ(r.slot.TiltLampGeometry, 1);
    const std::vector<float> angles = {0, 15, 30, 45, 60, 75, 90};
    const std::vector<float> factors = {1.0f, 0.98f, 0.95f, 0.9f, 0.84f, 0.77f, 0.7f};
    EXPECT_EQ(r.slot.TiltAngles, angles);
    EXPECT_EQ(r.slot.TiltFactors, factors);
    EXPECT_EQ(r.slot.NumLamps, 1);
    EXPECT_EQ(r.slot.LumensPerLamp, 2000.0f);
    EXPECT_EQ(r.slot.NumVertAngles, 19);
    EXPECT_EQ(r.slot.NumHorzAngles, 2);
    EXPECT_EQ(r.slot.CandelaAt(1, 18), 820.0f);
  }
}

TEST(IESReader, TiltIncludeWithAllTiltDataOnOneLineGoesToTheSlowReader) {
  IesText f;
  f.tiltLine = "TILT=INCLUDE";
  f.tiltData = "3 2 0 90 1 0.5\n";
  const ReadResult r = Read(f.Text());
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.path, ReaderPath::Slow);
  EXPECT_EQ(r.slot.TiltLampGeometry, 3);
  EXPECT_EQ(r.slot.TiltFactors, (std::vector<float>{1.0f, 0.5f}));
  EXPECT_EQ(r.slot.NumVertAngles, 19);
}

TEST(IESReader, TruncatedTiltDataIsBad) {
  IesText f;
  f.tiltLine = "TILT=INCLUDE";
  ExpectBadFile(Read(f.header + "TILT=INCLUDE\n1\n4\n0 45 90\n"));
  ExpectBadFile(Read(f.header + "TILT=INCLUDE\n1\n-4\n0 45 90 135\n1 1 1 1\n"));
  ExpectBadFile(Read(f.header + "TILT=INCLUDE\n1\n2000000000\n0 45\n"));
}

TEST(IESReader, TiltFileNameAndLowerCaseNoneGoStraightOn) {
  for (const char* tilt : {"TILT=lamp.tlt", "tilt=none", "  TILT=NONE  "}) {
    IesText f;
    f.tiltLine = tilt;
    const ReadResult r = Read(f.Text());
    ASSERT_TRUE(r.status.ok) << tilt;
    EXPECT_EQ(r.path, ReaderPath::Fast);
    EXPECT_TRUE(r.slot.TiltAngles.empty());
    EXPECT_EQ(r.slot.NumVertAngles, 19);
  }
}

TEST(IESReader, KeywordLineMentioningTiltIsAHeaderLine) {
  IesText f;
  f.header += "[LUMINAIRE] TILT=INCLUDE test luminaire\n";
  const ReadResult r = Read(f.Text());
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.path, ReaderPath::Fast);
  ASSERT_EQ(r.slot.HeaderLines.size(), 4u);
  EXPECT_EQ(r.slot.HeaderLines[3], "[LUMINAIRE] TILT=INCLUDE test luminaire");
  EXPECT_EQ(r.slot.Tilt, "NONE");
}

// --- Line ends and what follows the data ----------------------------------------------------

TEST(IESReader, EveryLineEndConventionReads) {
  for (const char* eol : {"\n", "\r\n", "\r"}) {
    IesText f;
    f.eol = eol;
    f.horz = {0, 90};
    const ReadResult r = Read(f.Text());
    ASSERT_TRUE(r.status.ok);
    EXPECT_EQ(r.path, ReaderPath::Fast);
    ASSERT_EQ(r.slot.HeaderLines.size(), 3u);
    EXPECT_EQ(r.slot.HeaderLines[1], "[TEST] VELTARO-UNIT");
    EXPECT_EQ(r.slot.NumHorzAngles, 2);
    EXPECT_EQ(r.slot.CandelaAt(1, 18), 820.0f);
  }
  // Mixed line ends, and a CR-only file that also forces the slow reader.
  IesText m;
  std::string text = m.Text();
  text.replace(text.find('\n'), 1, "\r\n");
  text.replace(text.find("TILT=NONE\n"), 10, "TILT=NONE\r");
  EXPECT_TRUE(Read(text).status.ok);
  m.eol = "\r";
  m.sep = ",";
  const ReadResult slow = Read(m.Text());
  ASSERT_TRUE(slow.status.ok);
  EXPECT_EQ(slow.path, ReaderPath::Slow);
  EXPECT_EQ(slow.slot.HeaderLines.size(), 3u);
  EXPECT_EQ(slow.slot.NumVertAngles, 19);
}

TEST(IESReader, CtrlZEndLinesAndSurplusTokensAreIgnored) {
  for (const char* trailer : {"\x1a", "END\n", "END\n\x1a", "1 2 3 4\n5 6\n", "\n\n"}) {
    for (const bool slow : {false, true}) {
      IesText f;
      f.trailer = trailer;
      if (slow) f.lamps = "1.0";
      const ReadResult r = Read(f.Text());
      ASSERT_TRUE(r.status.ok);
      EXPECT_EQ(r.path, slow ? ReaderPath::Slow : ReaderPath::Fast);
      EXPECT_EQ(r.slot.CandelaAt(0, 18), 820.0f);
    }
  }
  // Ctrl-Z glued to the last number, no final line end.
  IesText f;
  std::string text = f.Text();
  text.back() = '\x1a';
  const ReadResult r = Read(text);
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.path, ReaderPath::Fast);
  EXPECT_EQ(r.slot.CandelaAt(0, 18), 820.0f);
  // Surplus numbers on the last row's own line.
  text = f.Text();
  text.insert(text.size() - 1, " 77 78");
  EXPECT_EQ(Read(text).path, ReaderPath::Fast);
}

TEST(IESReader, SlowTokenizerGivesZeroForADashAndOneForGarbage) {
  IesText f;
  f.lamps = "1.0";
  f.vert = {0, 45, 90};
  f.candela = [](size_t, size_t) { return 5.0; };
  std::string text = f.Text();
  text.replace(text.find("\n5 5 5"), 6, "\n- 1.2.3 5-3");
  const ReadResult r = Read(text);
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.path, ReaderPath::Slow);
  EXPECT_EQ(r.slot.CandelaAt(0, 0), 0.0f);
  EXPECT_EQ(r.slot.CandelaAt(0, 1), 1.0f);
  EXPECT_EQ(r.slot.CandelaAt(0, 2), 1.0f);
}

TEST(IESReader, ImpossibleValuesAndWordsAmongTheNumbersAreBadWithTheReason) {
  const auto word = [](const char* from, const char* to) {
    return [=](std::string& text) { text.replace(text.find(from), std::strlen(from), to); };
  };
  const struct {
    const char* title;
    std::function<void(IesText&)> file;
    std::function<void(std::string&)> text;
    const char* message;
  } cases[] = {
      {"negative intensity",
       [](IesText& f) { f.candela = [](size_t, size_t v) { return v == 3 ? -5.0 : 100.0; }; },
       nullptr, "Bad IES File: unit.ies: negative intensity -5 cd"},
      {"negative multiplier", [](IesText& f) { f.multiplier = "-1"; }, nullptr,
       "Bad IES File: unit.ies: negative candela multiplier -1"},
      {"nan among the intensities", nullptr, word("\n1000 990", "\n1000 nan 990"),
       "Bad IES File: unit.ies: the text \"nan\" among the numbers"},
      {"inf for an angle", nullptr, word("\n0 5 10", "\n0 inf 10"),
       "Bad IES File: unit.ies: the text \"inf\" among the numbers"},
      {"a line of text where the numbers begin",
       [](IesText& f) { f.tiltData = "file format error\n"; }, nullptr,
       "Bad IES File: unit.ies: the text \"file\" among the numbers"},
      {"a word in the tilt data",
       [](IesText& f) {
         f.tiltLine = "TILT=INCLUDE";
         f.tiltData = "1\n2\n0 90\n1.0 none\n";
       },
       nullptr, "Bad IES File: unit.ies: the text \"none\" among the numbers"},
  };
  for (const auto& c : cases) {
    // Through the fast reader, and through the slow one (commas between the numbers).
    for (const char* sep : {" ", ","}) {
      SCOPED_TRACE(std::string(c.title) + ", separated by '" + sep + "'");
      IesText f;
      f.sep = sep;
      if (c.file) c.file(f);
      std::string text = f.Text();
      if (c.text) {
        if (f.sep == ",") continue;  // the edits name space-separated numbers
        c.text(text);
      }
      const ReadResult r = Read(text);
      EXPECT_FALSE(r.status.ok);
      // The reader's text, and in its detail the file and why.
      EXPECT_EQ(r.status.message.text, "Bad IES File");
      EXPECT_EQ(r.status.message.FullText(), c.message);
      EXPECT_FALSE(r.slot.HasFile());
    }
  }
  // Text after the last intensity is no part of the numbers; an exponent's E is no word.
  IesText f;
  f.trailer = "END of the photometry\n";
  f.candela = [](size_t, size_t) { return 1.5e3; };
  f.lamps = "1.0";  // the slow reader, which splits 1.5E+03 into 1.5 and 3
  std::string text = f.Text();
  const size_t row = text.find("\n1500 1500");
  text.replace(row, 10, "\n1.5E+03 1500");
  const ReadResult r = Read(text);
  ASSERT_TRUE(r.status.ok) << r.status.message.text;
  EXPECT_EQ(r.path, ReaderPath::Slow);
  EXPECT_EQ(r.slot.CandelaAt(0, 0), 1.5f);
}

// --- Versions -------------------------------------------------------------------------------

TEST(IESReader, FormatComesFromTheFirstLine) {
  struct Case {
    const char* first;
    const char* format;
  };
  const Case cases[] = {
      {"IESNA:LM-63-1995", "LM-63-1995"}, {"IESNA:LM-63-2002", "LM-63-2002"},
      {"IESNA91", "LM-63-1991"},          {"IESNA:LM-63-2019", "LM-63-2019"},
      {"IES:LM-63-2019", "LM-63-2019"},   {"LM-63-2019", "LM-63-2019"},
      {"IESNA95", "LM-63-1995"},          {"ERCO Leuchten GmbH", "LM-63-1986"},
      {"[TEST] 123", "LM-63-1986"},       {"\xEF\xBB\xBFIESNA:LM-63-2002", "LM-63-2002"},
  };
  for (const Case& c : cases) {
    IesText f;
    f.header = std::string(c.first) + "\n[MANUFAC] x\n";
    const ReadResult r = Read(f.Text());
    ASSERT_TRUE(r.status.ok) << c.first;
    EXPECT_EQ(r.slot.Format, c.format) << c.first;
  }
  IesText bare;
  bare.header = "";
  const ReadResult r = Read(bare.Text());
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.slot.Format, "LM-63-1986");
  EXPECT_TRUE(r.slot.HeaderLines.empty());
}

TEST(IESReader, FileGenerationTypeOf2019GoesIntoTheFutureUseField) {
  IesText f;
  f.header = "IES:LM-63-2019\n[TEST] x\n[FILEGENINFO] made by a test\n";
  f.ballastLine = "1.0 1.10000 36";
  const ReadResult r = Read(f.Text());
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.slot.FutureUseFactor, 1.1f);
  EXPECT_EQ(r.slot.InputWatts, 36.0f);
  EXPECT_EQ(r.slot.CandelaAt(0, 0), 1000.0f);  // never applied to intensities
}

// --- Absolute photometry --------------------------------------------------------------------

TEST(IESReader, MinusOneLumensAreIntegratedFromTheIntensities) {
  IesText f;
  f.lumens = "-1";
  f.lamps = "2";
  f.vert = Steps(0, 180, 5);
  f.candela = [](size_t, size_t) { return 100.0; };  // uniform: 4 pi 100 lm in all
  const ReadResult r = Read(f.Text());
  ASSERT_TRUE(r.status.ok);
  EXPECT_TRUE(r.slot.LumensFromIntensities);
  EXPECT_NEAR(r.slot.LumensPerLamp, 4.0 * std::numbers::pi * 100.0 / 2.0,
              0.002 * 2.0 * std::numbers::pi * 100.0);
  EXPECT_EQ(r.slot.UserLumens, r.slot.LumensPerLamp);
  EXPECT_EQ(r.slot.LumenScale, 1.0f);
}

TEST(IESReader, AnyNegativeLumensAreIntegratedAndADarkTableGetsTheDefault) {
  IesText f;
  f.lumens = "-5.5";
  f.candela = [](size_t, size_t) { return 0.0; };
  const ReadResult r = Read(f.Text());
  ASSERT_TRUE(r.status.ok);
  EXPECT_TRUE(r.slot.LumensFromIntensities);
  EXPECT_EQ(r.slot.LumensPerLamp, 1000.0f);
}

// --- The slot after a read ------------------------------------------------------------------

TEST(IESReader, FailedReadLeavesTheSlotWithoutAFileAndAGoodOneRefillsIt) {
  SlotPhotometry slot;
  IesText f;
  ASSERT_TRUE(ReadIESText(slot, f.Text(), "first.ies").ok);
  slot.LumenScale = 2.0f;
  EXPECT_TRUE(slot.HasFile());
  const Status bad = ReadIESText(slot, "IESNA:LM-63-2002\nTILT=NONE\n1 2 3\n", "second.ies");
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(bad.message.text, "Bad IES File");
  EXPECT_EQ(bad.message.kind, MessageKind::Error);
  EXPECT_FALSE(slot.HasFile());
  EXPECT_TRUE(slot.HeaderLines.empty());
  EXPECT_EQ(slot.NumVertAngles, 0);
  EXPECT_EQ(slot.LumenScale, 2.0f);  // the reader never sets LumenScale
  f.horz = {0, 90};
  ASSERT_TRUE(ReadIESText(slot, f.Text(), "third.ies").ok);
  EXPECT_EQ(slot.FileName, "third.ies");
  EXPECT_EQ(slot.NumHorzAngles, 2);
  EXPECT_EQ(slot.Candela.size(), 38u);
}

TEST(IESReader, CompleteIESTablesRefusesInconsistentTables) {
  SlotPhotometry d;
  d.NumVertAngles = 3;
  d.NumHorzAngles = 1;
  d.VertAngles = {0, 45, 90};
  d.HorzAngles = {0};
  d.Candela = {1, 2};  // one short
  EXPECT_FALSE(CompleteIESTables(d).ok);
  d.Candela = {1, 2, 3};
  ASSERT_TRUE(CompleteIESTables(d).ok);
  EXPECT_EQ(d.Symmetry, 1);
  d.VertAngles[1] = NAN;
  EXPECT_FALSE(CompleteIESTables(d).ok);
}

// --- Files ----------------------------------------------------------------------------------

TEST(IESReadFile, FixtureFilesRead) {
  SlotPhotometry slot;
  const std::string path = DataFile("basic_1995.ies");
  const Status s = ReadIESFile(slot, path);
  ASSERT_TRUE(s.ok) << s.message.text;
  EXPECT_EQ(slot.FileName, path);
  EXPECT_EQ(slot.Format, "LM-63-1995");
  EXPECT_EQ(slot.NumVertAngles, 19);
  EXPECT_EQ(slot.Symmetry, 1);
  EXPECT_EQ(slot.UserLumens, 3000.0f);
  EXPECT_NEAR(slot.Width, 0.6096, 1e-6);

  ASSERT_TRUE(ReadIESFile(slot, DataFile("tilt_include_2019.ies")).ok);
  EXPECT_EQ(slot.Format, "LM-63-2019");
  EXPECT_EQ(slot.Tilt, "INCLUDE");
  EXPECT_EQ(slot.TiltAngles.size(), 7u);
  EXPECT_EQ(slot.HeaderLines.size(), 6u);
  EXPECT_EQ(slot.NumVertAngles, 5);
  EXPECT_EQ(slot.NumHorzAngles, 3);
  EXPECT_EQ(slot.Symmetry, 2);
  EXPECT_TRUE(slot.LumensFromIntensities);
  EXPECT_GT(slot.LumensPerLamp, 0.0f);

  ASSERT_TRUE(ReadIESFile(slot, DataFile("cr_only_2002.ies")).ok);
  EXPECT_EQ(slot.HeaderLines.size(), 3u);
  EXPECT_EQ(slot.NumLamps, 2);
  EXPECT_EQ(slot.CandelaAt(2, 4), 40.0f);

  ASSERT_TRUE(ReadIESFile(slot, DataFile("commas_1991.ies")).ok);
  EXPECT_EQ(slot.Format, "LM-63-1991");
  EXPECT_EQ(slot.CandelaAt(0, 0), 1234.5f);  // slow reader: exact

  ASSERT_TRUE(ReadIESFile(slot, DataFile("typeb_half_2002.ies")).ok);
  EXPECT_EQ(slot.NumVertAngles, 9);
  EXPECT_EQ(slot.NumHorzAngles, 9);
  EXPECT_EQ(slot.Symmetry, 2);

  ASSERT_TRUE(ReadIESFile(slot, DataFile("lm63_1986_end_ctrlz.ies")).ok);
  EXPECT_EQ(slot.Format, "LM-63-1986");
  EXPECT_EQ(slot.CandelaAt(0, 0), 1000.0f);  // 400 x 2.5
  EXPECT_EQ(slot.InputWatts, 15.0f);

  ASSERT_TRUE(ReadIESFile(slot, DataFile("full_circle_exponents_1995.ies")).ok);
  EXPECT_EQ(slot.NumHorzAngles, 17);
  EXPECT_EQ(slot.CandelaAt(16, 0), 1000.0f);
  EXPECT_EQ(slot.CandelaAt(1, 0), 1010.0f);

  ASSERT_TRUE(ReadIESFile(slot, DataFile("latin1_one_line_2002.ies")).ok);
  EXPECT_EQ(slot.BallastFactor, 0.95f);
  EXPECT_EQ(slot.HeaderLines[2],
            "[MANUFAC] Leuchten f\xfcr Pr\xfc"
            "fzwecke");

  for (const char* bad : {"no_tilt.ies", "truncated.ies"}) {
    const Status st = ReadIESFile(slot, DataFile(bad));
    EXPECT_FALSE(st.ok) << bad;
    EXPECT_EQ(st.message.text, "Bad IES File");
    EXPECT_FALSE(slot.HasFile());
  }
}

TEST(IESReadFile, MissingFileAndDirectoryAreNamed) {
  SlotPhotometry slot;
  const std::string missing = DataFile("does_not_exist.ies");
  Status s = ReadIESFile(slot, missing);
  EXPECT_FALSE(s.ok);
  EXPECT_NE(s.message.text.find(missing), std::string::npos) << s.message.text;
  EXPECT_FALSE(slot.HasFile());

  const std::string dir = std::string(VELTARO_TEST_DATA_DIR) + "/ies";
  s = ReadIESFile(slot, dir);
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(s.message.text, "Unable to open IES file " + dir);
  EXPECT_EQ(s.message.detail, "it is a directory");
  EXPECT_FALSE(slot.HasFile());

  // A named pipe exists but is no file to read (opening it would block).
  const std::filesystem::path fifo =
      std::filesystem::path(::testing::TempDir()) / "veltaro_reader_test.fifo";
  std::filesystem::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  s = ReadIESFile(slot, fifo.string());
  std::filesystem::remove(fifo);
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(s.message.FullText(),
            "Unable to open IES file " + fifo.string() + ": it is not a regular file");
}

TEST(IESReadFile, ABadFileSaysWhichAndWhy) {
  // What the user can act on: the file's name and what is wrong with it, under the reader's text.
  const struct {
    const char* title;
    std::function<std::string()> text;
    const char* reason;
  } cases[] = {
      {"cut short",
       [] {
         std::string t = IesText{}.Text();
         return t.substr(0, t.size() - 12);
       },
       "the file ends before its candela table is complete"},
      {"no TILT line", [] { return std::string("IESNA:LM-63-1995\n[TEST] words only\n"); },
       "it has no TILT= line"},
      {"a repeated vertical angle",
       [] {
         IesText f;
         f.vert[2] = f.vert[1];
         return f.Text();
       },
       "its vertical angles do not ascend, each once"},
      {"more angles than a table holds",
       [] {
         IesText f;
         std::string t = f.Text();
         const std::string counts = " 19 1 1 2 ";
         t.replace(t.find(counts), counts.size(), " 5000 1 1 2 ");
         return t;
       },
       "it tabulates 5000 vertical and 1 horizontal angles; a table holds at most 1801 and 3601"},
  };
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const std::filesystem::path road = folder / "road.ies";
    std::ofstream(road, std::ios::binary) << c.text();
    SlotPhotometry slot;
    const Status s = ReadIESFile(slot, road.string());
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.message.text, "Bad IES File");
    EXPECT_EQ(s.message.detail, std::string("road.ies: ") + c.reason);
    EXPECT_FALSE(slot.HasFile());
  }
}

TEST(IESReadFile, UnreadableFileIsNamed) {
  const std::filesystem::path p =
      std::filesystem::path(::testing::TempDir()) / "veltaro_unreadable.ies";
  { std::ofstream(p) << "IESNA91\nTILT=NONE\n"; }
  std::filesystem::permissions(p, std::filesystem::perms::none);
  const auto failure = testing::RunWhereFilePermissionsApply([&]() -> std::string {
    SlotPhotometry slot;
    const Status s = ReadIESFile(slot, p.string());
    if (s.ok) return "an unreadable file was read";
    if (s.message.FullText() != "Unable to open IES file " + p.string() + ": Permission denied") {
      return "message: " + s.message.FullText();
    }
    return {};
  });
  std::filesystem::remove(p);
  if (!failure) GTEST_SKIP() << "cannot drop root to make the file unreadable";
  EXPECT_EQ(*failure, "");
}

}  // namespace
}  // namespace veltaro
