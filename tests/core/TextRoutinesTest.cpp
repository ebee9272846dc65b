#include <gtest/gtest.h>

#include "engine/core/TextRoutines.h"

namespace veltaro {
namespace {

TEST(IsNumericText, AcceptsPlainDecimals) {
  for (const char* t : {"12", "-12.5", "+.5", "-", "+", ".", "007", "0.", "123456789"})
    EXPECT_TRUE(IsNumericText(t)) << t;
}

TEST(IsNumericText, RejectsEverythingElse) {
  for (const char* t : {"", "1.2.3", "1e5", "1,5", " 1", "12a", "1 ", "--1", "+-1", "0x10"})
    EXPECT_FALSE(IsNumericText(t)) << '"' << t << '"';
}

struct FormatCase {
  double x;
  const char* three;
  const char* threeShort;
  const char* two;
};

TEST(NumberFormatters, FollowTheMagnitudeTable) {
  const FormatCase cases[] = {
      {12345, "12300", "12300", "12000"},
      {1234, "1230", "1230", "1200"},
      {123.4, "123", "123", "120"},
      {12.34, "12.3", "12.3", "12"},
      {12.3, "12.3", "12.3", "12"},
      {1.234, "1.23", "1.2", "1.2"},
      {0.0123, "0.01", "0.0", "0.012"},
      {-1234, "-1230", "-1230", "-1200"},
      {99.99, "100.0", "100.0", "100"},
      {100, "100", "100", "100"},
      {1250, "1250", "1250", "1200"},  // 12.5 to the even 12
      {1235, "1240", "1240", "1200"},  // 123.5 to the even 124
      {1245, "1240", "1240", "1200"},  // 124.5 to the even 124
      {12345678, "12350000", "12350000", "12300000"},
      {0, "0.00", "0.0", "0.0000000"},
      {1500000, "1500000", "1500000", "1500000"},
      {2500000, "2500000", "2500000", "2500000"},
      {250000, "250000", "250000", "250000"},  // 2.5 at scale 10^5 goes to 2
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatThreeFigures(c.x), c.three) << c.x;
    EXPECT_EQ(FormatThreeFiguresShort(c.x), c.threeShort) << c.x;
    EXPECT_EQ(FormatTwoFigures(c.x), c.two) << c.x;
  }
}

TEST(NumberFormatters, FixedTiesRoundAwayFromZero) {
  // 20.25 and 0.125 are exact binary values, so their last decimal is a true tie.
  EXPECT_EQ(FormatThreeFigures(20.25), "20.3");
  EXPECT_EQ(FormatThreeFigures(-20.25), "-20.3");
  EXPECT_EQ(FormatThreeFigures(0.125), "0.13");
  EXPECT_EQ(FormatThreeFiguresShort(1.25), "1.3");
  EXPECT_EQ(FormatTwoFigures(1.25), "1.3");
  // 0.15 is stored just below the midpoint, so it is no tie.
  EXPECT_EQ(FormatThreeFiguresShort(0.15), "0.1");
  EXPECT_EQ(FormatThreeFigures(2.675), "2.67");
}

TEST(NumberFormatters, SmallNegativesShowNoMinusZero) {
  EXPECT_EQ(FormatThreeFigures(-0.001), "0.00");
  EXPECT_EQ(FormatThreeFigures(-0.004), "0.00");
  EXPECT_EQ(FormatThreeFigures(-0.006), "-0.01");
  EXPECT_EQ(FormatTwoFigures(-0.4), "-0.40");
}

TEST(StripTrailingSeparator, RemovesOneTrailingSeparator) {
  EXPECT_EQ(StripTrailingSeparator("C:\\IES\\"), "C:\\IES");
  EXPECT_EQ(StripTrailingSeparator("/home/ies/"), "/home/ies");
  EXPECT_EQ(StripTrailingSeparator("/home/ies"), "/home/ies");
  EXPECT_EQ(StripTrailingSeparator(""), "");
}

TEST(TrimBlanks, DropsTheGivenBlanksAtBothEndsOnly) {
  const struct {
    std::string_view text;
    std::string_view blanks;
    std::string_view trimmed;
  } cases[] = {
      {" \t a b \t ", kSpaceAndTab, "a b"},
      {"a", kSpaceAndTab, "a"},
      {" \t ", kSpaceAndTab, ""},
      {"", kSpaceAndTab, ""},
      {"\fa\v", kSpaceAndTab, "\fa\v"},
      {"\f a \v", " \t\f\v", "a"},
      {"7\x1a", std::string_view(" \t\x1a", 3), "7"},
  };
  for (const auto& c : cases) EXPECT_EQ(TrimBlanks(c.text, c.blanks), c.trimmed) << c.text;
}

TEST(AsciiUpperCase, RaisesAsciiLettersAndLeavesEveryOtherByte) {
  EXPECT_EQ(AsciiUpperCase("tilt=include"), "TILT=INCLUDE");
  EXPECT_EQ(AsciiUpperCase(".kRv"), ".KRV");
  EXPECT_EQ(AsciiUpperCase("\xc3\xa4z9_"), "\xc3\xa4Z9_");
  EXPECT_EQ(AsciiUpper('q'), 'Q');
  EXPECT_EQ(AsciiUpper('@'), '@');
}

}  // namespace
}  // namespace veltaro
