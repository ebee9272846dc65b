#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <random>

#include "engine/persistence/ProfileValue.h"

namespace veltaro {
namespace {

TEST(FormatProfileReal, WritesTheWidenedSingleWithFifteenDigits) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.7f, "0.699999988079071"},
      {6.0f, "6"},
      {2.7f, "2.70000004768372"},
      {0.8f, "0.800000011920929"},
      {1000.0f, "1000"},
      {-12.25f, "-12.25"},
      {0.0f, "0"},
      {123456.789f, "123456.7890625"},
      {999999986991104.0f, "999999986991104"},  // largest fixed form: 15 integer digits
      {1e16f, "1.00000002725642E16"},
      {3e38f, "3.00000000549776E38"},
      {2e-5f, "0.0000199999994947575"},  // at or above 0.00001 still fixed
      {1e-5f, "9.99999974737875E-6"},    // the single is just below 0.00001
      {1.5e-6f, "1.50000005305628E-6"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatProfileReal(c.value), c.text) << c.value;
}

TEST(FormatProfileReal, ReadsBackAsTheSameSingle) {
  std::mt19937 random(20240611);
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t bits = random();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    const std::string text = FormatProfileReal(value);
    const auto back = ParseProfileReal(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, value) << text;
  }
}

TEST(ParseProfileReal, AcceptsDecimalTextWithPointOrComma) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"0.7", 0.7f},   {"1,5", 1.5f}, {"-2,25", -2.25f}, {" 3.5\t", 3.5f},
      {"+.5", 0.5f},   {"5.", 5.0f},  {"1e3", 1000.0f},  {"1E+3", 1000.0f},
      {"25E-1", 2.5f}, {"007", 7.0f}, {"1e-400", 0.0f},  {"0.699999988079071", 0.7f},
  };
  for (const auto& c : cases) {
    const auto value = ParseProfileReal(c.text);
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(*value, c.value) << c.text;
  }
}

TEST(ParseProfileReal, RefusesWhatIsNoSingleRealNumber) {
  for (const char* text : {"", " ", "abc", "1.2.3", "1,2.3", "1e", "1e+", ".", "-", "12a", "1 2",
                           "0x10", "nan", "inf", "1e39", "-1e39"})
    EXPECT_FALSE(ParseProfileReal(text).has_value()) << '"' << text << '"';
}

TEST(InvalidRealMessage, QuotesTheText) {
  EXPECT_EQ(InvalidRealMessage("abc"), "'abc' is not a valid floating point value");
}

TEST(ParseProfileInteger, ReadsDecimalAndHexadecimal) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"12", 12},
      {"-7", -7},
      {" 42 ", 42},
      {"+3", 3},
      {"0x3", 3},
      {"0X1f", 31},
      {"-0x10", -16},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"0xFFFFFFFF", -1},
      {"0x7FFFFFFF", INT_MAX},
  };
  for (const auto& c : cases) {
    const auto value = ParseProfileInteger(c.text);
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(*value, c.value) << c.text;
  }
}

TEST(ParseProfileInteger, RefusesWhatIsNoInteger) {
  for (const char* text : {"", "abc", "3.5", "1e3", "0x", "0xG", "2147483648", "-2147483649",
                           "0x100000000", "1 2", "-"})
    EXPECT_FALSE(ParseProfileInteger(text).has_value()) << '"' << text << '"';
}

}  // namespace
}  // namespace veltaro
