#include "engine/core/RoadSurface.h"

#include <gtest/gtest.h>

#include <string>

namespace veltaro {
namespace {

RoadSurface Standard(const char* name) {
  Result<RoadSurface> s = LoadRoadSurface(name, 0.0);
  EXPECT_TRUE(s.ok()) << (s.ok() ? "" : s.message().FullText());
  return s.value();
}

// The text of a 29 x 20 table whose every cell is `value`, with `rows` rows.
std::string UniformTable(int rows, double value, int columns = RoadSurface::kColumns) {
  const int betas[] = {0,  2,  5,  10,  15,  20,  25,  30,  35,  40, 45,
                       60, 75, 90, 105, 120, 135, 150, 165, 180, 195};
  std::string text = "tan_epsilon";
  for (int c = 0; c < columns; ++c) text += ",beta_" + std::to_string(betas[c]);
  text += "\n";
  for (int r = 0; r < rows; ++r) {
    text += std::to_string(r < 9 ? r * 0.25 : 2.0 + (r - 8) * 0.5);
    for (int c = 0; c < columns; ++c) text += "," + std::to_string(value);
    text += "\n";
  }
  return text;
}

TEST(RoadSurface, SpecularityOfEveryStoredTableMatchesItsDescriptor) {
  struct Case {
    const char* name;
    double s1;
    double q0;
  };
  for (const Case c : {Case{"R1", 0.25, 0.10}, Case{"R2", 0.58, 0.07}, Case{"R3", 1.11, 0.07},
                       Case{"R4", 1.55, 0.08}, Case{"C1", 0.24, 0.10}, Case{"C2", 0.97, 0.07}}) {
    const RoadSurface s = Standard(c.name);
    EXPECT_NEAR(s.S1(), c.s1, 0.01) << c.name;
    EXPECT_DOUBLE_EQ(s.Q0(), c.q0) << c.name;
  }
}

TEST(RoadSurface, InterpolatesBilinearlyAndNeverFromAnUntabulatedCell) {
  const RoadSurface r3 = Standard("R3");
  EXPECT_DOUBLE_EQ(*r3.Coefficient(0.0, 1.0), 362.0);
  EXPECT_DOUBLE_EQ(*r3.Coefficient(0.0, 0.0), 294.0);
  // Halfway between beta 2 and 5, tan 0.25 and 0.5: the mean of 326, 321, 344, 339.
  EXPECT_DOUBLE_EQ(*r3.Coefficient(3.5, 0.375), (326.0 + 321.0 + 344.0 + 339.0) / 4.0);
  // beta is folded: -3.5 and 356.5 are 3.5.
  EXPECT_DOUBLE_EQ(*r3.Coefficient(-3.5, 0.375), *r3.Coefficient(3.5, 0.375));
  EXPECT_DOUBLE_EQ(*r3.Coefficient(356.5, 0.375), *r3.Coefficient(3.5, 0.375));
  // tan 5 at beta 60 is tabulated (4.3); a step towards tan 5.5, where it is not, is refused.
  EXPECT_DOUBLE_EQ(*r3.Coefficient(60.0, 5.0), 4.3);
  EXPECT_FALSE(r3.Coefficient(60.0, 5.25));
  EXPECT_FALSE(r3.Coefficient(90.0, 12.0));
  EXPECT_FALSE(r3.Coefficient(0.0, 12.5));
}

TEST(RoadSurface, AnotherQ0ScalesTheTable) {
  const RoadSurface r3 = Standard("R3");
  Result<RoadSurface> doubled = LoadRoadSurface("r3", 0.14);
  ASSERT_TRUE(doubled.ok());
  EXPECT_DOUBLE_EQ(doubled->Q0(), 0.14);
  EXPECT_DOUBLE_EQ(*doubled->Coefficient(0.0, 1.0), 2.0 * 362.0);
  EXPECT_DOUBLE_EQ(doubled->S1(), r3.S1());
  EXPECT_FALSE(r3.WithQ0(0.0).ok());
  EXPECT_EQ(r3.WithQ0(-1.0).message().text, kQ0NotPositive);
}

TEST(RoadSurface, RefusesATableThatIsNot29By20) {
  struct Case {
    int rows;
    int columns;
    bool ok;
  };
  for (const Case c : {Case{29, 20, true}, Case{28, 20, false}, Case{30, 20, false},
                       Case{29, 19, false}, Case{29, 21, false}}) {
    Result<CsvTable> table = ParseCsvTable(UniformTable(c.rows, 100.0, c.columns), "m.csv");
    ASSERT_TRUE(table.ok());
    Result<RoadSurface> s = RoadSurface::FromTable(table.value(), "m.csv", 0.08);
    EXPECT_EQ(s.ok(), c.ok) << c.rows << " x " << c.columns;
    if (!s.ok()) {
      EXPECT_EQ(s.message().text, kSurfaceNotTable);
      EXPECT_NE(s.message().detail.find("m.csv"), std::string::npos);
    }
  }
}

TEST(RoadSurface, RefusesAQ0OfZeroOrLessForAMeasuredTable) {
  Result<CsvTable> table = ParseCsvTable(UniformTable(29, 100.0), "m.csv");
  ASSERT_TRUE(table.ok());
  EXPECT_EQ(RoadSurface::FromTable(table.value(), "m.csv", 0.0).message().text, kQ0NotPositive);
  EXPECT_EQ(LoadRoadSurface("no-such-surface.csv", 0.0).message().text, kQ0NotPositive);
  EXPECT_EQ(LoadRoadSurface("R3", -0.1).message().text, kQ0NotPositive);
}

}  // namespace
}  // namespace veltaro
