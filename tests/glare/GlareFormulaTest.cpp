#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/CsvTable.h"
#include "engine/glare/GuthPositionIndex.h"
#include "engine/glare/UnifiedGlareRating.h"

namespace veltaro {
namespace {

const GuthPositionIndex& Guth() {
  static const GuthPositionIndex table = [] {
    auto loaded = GuthPositionIndex::Load();
    EXPECT_TRUE(loaded.ok()) << (loaded.ok() ? "" : loaded.message().FullText());
    return loaded.value();
  }();
  return table;
}

TEST(GuthPositionIndex, ReadsThePublishedSpotValues) {
  struct Case {
    double hOverR;
    double tOverR;
    double p;
  };
  for (const Case c : {Case{0.0, 0.0, 1.00}, Case{0.5, 0.0, 2.86}, Case{0.5, 0.5, 2.91},
                       Case{1.0, 1.0, 7.00}, Case{1.5, 2.0, 12.85}}) {
    const auto p = Guth().At(c.tOverR, c.hOverR);
    ASSERT_TRUE(p.has_value()) << c.hOverR << ", " << c.tOverR;
    EXPECT_NEAR(*p, c.p, 1e-9) << "H/R " << c.hOverR << ", T/R " << c.tOverR;
  }
}

TEST(GuthPositionIndex, InterpolatesBilinearlyBetweenCells) {
  // H/R 0.05, T/R 0.05: the mean of 1.00, 1.26, 1.05 and 1.22.
  EXPECT_NEAR(*Guth().At(0.05, 0.05), (1.00 + 1.26 + 1.05 + 1.22) / 4.0, 1e-9);
  // Along one axis only: a quarter of the way from p(1.0, 1.0) = 7.00 to p(1.1, 1.0) = 7.90.
  EXPECT_NEAR(*Guth().At(1.0, 1.025), 7.00 + 0.25 * (7.90 - 7.00), 1e-9);
  // A lateral offset to the left reads as one to the right.
  EXPECT_DOUBLE_EQ(*Guth().At(-1.0, 1.0), *Guth().At(1.0, 1.0));
}

TEST(GuthPositionIndex, GivesNoValueOutsideOrBesideAnUntabulatedCell) {
  EXPECT_FALSE(Guth().At(3.1, 0.5).has_value());   // beyond the last row
  EXPECT_FALSE(Guth().At(1.0, 1.95).has_value());  // beyond the last column
  EXPECT_FALSE(Guth().At(0.0, -0.1).has_value());  // below the eye
  // Row T/R 0 is tabulated to H/R 1.7; between 1.7 and 1.8 a corner is missing.
  EXPECT_TRUE(Guth().At(0.0, 1.7).has_value());
  EXPECT_FALSE(Guth().At(0.0, 1.75).has_value());
  EXPECT_FALSE(Guth().At(0.05, 1.72).has_value());
}

TEST(GuthPositionIndex, RefusesATableWhoseColumnsDoNotNameTheirRatio) {
  const auto csv = ParseCsvTable("T_over_R,H_over_R_0.0,height\n0.0,1,2\n0.1,1,2\n", "p.csv");
  ASSERT_TRUE(csv.ok());
  const auto g = GuthPositionIndex::FromTable(csv.value());
  ASSERT_FALSE(g.ok());
  EXPECT_NE(g.message().detail.find("p.csv"), std::string::npos);
  EXPECT_NE(g.message().detail.find("height"), std::string::npos);
}

TEST(UnifiedGlareRating, OneLuminaireMatchesTheFormulaByHand) {
  // Eye at (0, 0, 1.2) looking along +y; a luminaire centred 4 m ahead, 1 m to the side and
  // 2 m above the eye (at 3.2 m). R = 4, T = 1, H = 2: T/R 0.25, H/R 0.5, p between the rows
  // 0.2 (2.66) and 0.3 (2.70): 2.68. d^2 = 16 + 1 + 4 = 21.
  // I = 500 cd toward the eye, Ap = 0.1 m^2 seen: L = 5000 cd/m^2, omega = 0.1 / 21 sr,
  // L^2 omega / p^2 = 25e6 * 0.1 / 21 / 2.68^2 = 16575.4. Lb = 40 cd/m^2:
  // UGR = 8 log10(0.25 / 40 * 16575.4) = 8 log10(103.596) = 16.122.
  const GlareView view = ViewFromEye(0.0, 0.0, 1.2, 0.0, 1.0, 1.0, 4.0, 3.2);
  EXPECT_NEAR(view.R, 4.0, 1e-12);
  EXPECT_NEAR(view.T, 1.0, 1e-12);
  EXPECT_NEAR(view.H, 2.0, 1e-12);
  EXPECT_NEAR(view.distance, std::sqrt(21.0), 1e-12);
  const double term = GlareTermAt(Guth(), view, 500.0, 0.1);
  EXPECT_NEAR(term, 25e6 * 0.1 / 21.0 / (2.68 * 2.68), 1e-6);
  EXPECT_NEAR(*UnifiedGlareRating(40.0, term),
              8.0 * std::log10(0.25 / 40.0 * 25e6 * 0.1 / 21.0 / (2.68 * 2.68)), 1e-9);
  EXPECT_NEAR(*UnifiedGlareRating(40.0, term), 16.122, 0.001);
}

TEST(UnifiedGlareRating, MoreLuminairesNeverLowerItAndABrighterBackgroundDoes) {
  const GlareView first = ViewFromEye(0, 0, 1.2, 0, 1, 0.0, 4.0, 3.2);
  const GlareView second = ViewFromEye(0, 0, 1.2, 0, 1, 1.5, 6.0, 3.2);
  const double one = GlareTermAt(Guth(), first, 800.0, 0.2);
  const double two = one + GlareTermAt(Guth(), second, 800.0, 0.2);
  EXPECT_GE(*UnifiedGlareRating(30.0, two), *UnifiedGlareRating(30.0, one));
  EXPECT_LT(*UnifiedGlareRating(60.0, one), *UnifiedGlareRating(30.0, one));
}

TEST(UnifiedGlareRating, LuminairesOutOfViewDoNotCount) {
  // Behind the eye, at eye height, and so high above it that H/R lies beyond the table.
  EXPECT_EQ(GlareTermAt(Guth(), ViewFromEye(0, 0, 1.2, 0, 1, 0, -3, 3.2), 500, 0.1), 0.0);
  EXPECT_EQ(GlareTermAt(Guth(), ViewFromEye(0, 0, 1.2, 0, 1, 0, 3, 1.2), 500, 0.1), 0.0);
  EXPECT_EQ(GlareTermAt(Guth(), ViewFromEye(0, 0, 1.2, 0, 1, 0, 1, 3.2), 500, 0.1), 0.0);
  EXPECT_FALSE(UnifiedGlareRating(40.0, 0.0).has_value());
  EXPECT_FALSE(UnifiedGlareRating(0.0, 100.0).has_value());
}

}  // namespace
}  // namespace veltaro
