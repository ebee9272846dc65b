#include "engine/diagrams/RatioText.h"

#include <gtest/gtest.h>

namespace veltaro {
namespace {

TEST(FormatRatioTest, ThreeDecimalsWithinTheSignificantFigures) {
  struct Case {
    double value;
    int figures;
    const char* text;
  };
  const Case cases[] = {
      {2.5, 7, "2.500"},
      {1.75, 5, "1.750"},
      {1.0625, 7, "1.063"},          // an exact tie goes away from zero
      {12345.6789, 7, "12345.680"},  // seven figures leave two decimals
      {12345.6789, 5, "12346.000"},  // five figures leave none
      {99999.5, 5, "100000.000"},
      {0.0004, 7, "0.000"},
      {-2.5, 7, "-2.500"},
      {-0.0001, 7, "0.000"},
      {123456789.0, 7, "1.234568E+08"},  // more integer digits than figures
  };
  for (const Case& c : cases) EXPECT_EQ(FormatRatio(c.value, c.figures), c.text) << c.value;
}

}  // namespace
}  // namespace veltaro
