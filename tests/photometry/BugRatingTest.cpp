#include "engine/photometry/BugRating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/CsvTable.h"
#include "engine/photometry/BugThresholds.h"
#include "engine/photometry/LuminaireFlux.h"
#include "engine/photometry/MountedUplight.h"
#include "tests/support/PhotometryTables.h"

namespace veltaro {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;

SlotPhotometry Isotropic(double candela) {
  return testing::MakeRotational(testing::AngleRange(0, 180, 5), [=](double) { return candela; });
}

BugThresholds Thresholds() {
  const Result<BugThresholds> t = LoadBugThresholds();
  EXPECT_TRUE(t.ok()) << (t.ok() ? "" : t.message().FullText());
  return t.ok() ? t.value() : BugThresholds{};
}

TEST(BugZones, IsotropicSourcePerCandela) {
  // pi (cos g1 - cos g2) over a half turn, 2 pi (cos g1 - cos g2) all round.
  const BugZones z = ComputeBugZones(Isotropic(1.0));
  struct Case {
    const char* zone;
    double lumens;
  };
  const Case cases[] = {{"FL", 0.4209}, {"BL", 0.4209}, {"FM", 1.1499},  {"BM", 1.1499},
                        {"FH", 1.0253}, {"BH", 1.0253}, {"FVH", 0.5455}, {"BVH", 0.5455},
                        {"UL", 1.0911}, {"UH", 5.1921}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    EXPECT_NEAR(z.Of(c.zone), c.lumens, 0.00005);
  }
  EXPECT_NEAR(z.FL, std::numbers::pi * (1.0 - std::cos(30 * kRad)), 1e-6);
}

TEST(BugZones, ZonesSumToTheFlux) {
  // A downlight with a forward throw and a little uplight, on a full table.
  const SlotPhotometry d = testing::MakeTable(
      testing::AngleRange(0, 180, 2.5), testing::AngleRange(0, 360, 15), [](double c, double g) {
        const double forward = 1.0 + 0.6 * std::sin(c * kRad);
        return g <= 90 ? 800.0 * forward * std::cos(g * kRad / 1.2) : 20.0;
      });
  const BugZones z = ComputeBugZones(d);
  EXPECT_NEAR(z.Total(), IntegratedLuminaireFlux(d), 0.001 * IntegratedLuminaireFlux(d));
  EXPECT_GT(z.FM, z.BM);  // the throw is to C = 90, the front
  // Zone edges between the tabulated angles (22.5 degree steps: 30, 60, 80, 100 fall inside) cut
  // the intervals so that the pieces still add up to the whole.
  const SlotPhotometry coarse = testing::MakeTable(
      testing::AngleRange(0, 180, 22.5), {0, 45, 90},
      [](double c, double g) { return 1000.0 - 3.0 * c - 4.0 * g + 0.01 * g * g; });
  EXPECT_NEAR(ComputeBugZones(coarse).Total(), IntegratedLuminaireFlux(coarse),
              1e-9 * IntegratedLuminaireFlux(coarse));
}

TEST(BugRating, IsotropicSources) {
  const BugThresholds thresholds = Thresholds();
  struct Case {
    double candela;
    int b, u, g;
  };
  const Case cases[] = {{1, 0, 1, 0}, {10, 0, 3, 0}, {100, 0, 4, 1}, {1000, 3, 5, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.candela);
    const SlotPhotometry d = Isotropic(c.candela);
    const BugRating r = RateBug(ComputeBugZones(d), thresholds, IsQuadrilateralSymmetric(d));
    EXPECT_EQ(r.B.rating, c.b);
    EXPECT_EQ(r.U.rating, c.u);
    EXPECT_EQ(r.G.rating, c.g);
  }
  // 1000 cd: BH 1025 lm is above 1000, the B3 limit of backlight; UH 5192 lm above every
  // uplight limit; FVH 545 lm above 500, G4.
  const BugRating r = RateBug(ComputeBugZones(Isotropic(1000)), thresholds, true);
  EXPECT_EQ(r.B.zone, "BH");
  EXPECT_EQ(r.U.zone, "UH");
  EXPECT_EQ(r.G.zone, "FVH");
  EXPECT_EQ(r.Text(), "B3 U5 G4");
  EXPECT_NE(r.G.where.find("bug-thresholds.csv line"), std::string::npos);
}

TEST(BugRating, QuadrilateralSymmetryRatesBacklightGlareAsFront) {
  // 800 lm in BH: G2 by the glare row for BH (above 500, within 1000), G1 when BH counts as FH.
  const Result<CsvTable> table = ParseCsvTable(
      "table,zone,rating_0_max_lm,rating_1_max_lm,rating_2_max_lm,rating_3_max_lm,rating_4_max_lm\n"
      "glare,BH,110,500,1000,2500,5000\n"
      "glare-quadrilateral-symmetric,BH,660,1800,5000,7500,12000\n",
      "mine.csv");
  ASSERT_TRUE(table.ok());
  const Result<BugThresholds> t = BugThresholdsFromTable(table.value());
  ASSERT_TRUE(t.ok());
  BugZones z;
  z.BH = 800;
  EXPECT_EQ(RateBug(z, t.value(), false).G.rating, 2);
  EXPECT_EQ(RateBug(z, t.value(), true).G.rating, 1);
  EXPECT_EQ(RateBug(z, t.value(), true).glareTable, "glare-quadrilateral-symmetric");
  // No row rates a part above 0: the rating is 0 without a limiting zone.
  EXPECT_EQ(RateBug(z, t.value(), false).U.rating, 0);
  EXPECT_EQ(RateBug(z, t.value(), false).U.zone, "");
}

TEST(BugThresholds, ATableWithoutItsColumnsOrNumbersIsRefused) {
  const Result<CsvTable> noZone = ParseCsvTable("table,rating_0_max_lm\nglare,1\n", "a.csv");
  ASSERT_TRUE(noZone.ok());
  const Result<BugThresholds> a = BugThresholdsFromTable(noZone.value());
  ASSERT_FALSE(a.ok());
  EXPECT_EQ(a.message().FullText(), "The BUG rating table cannot be used: a.csv: no column zone");
  const Result<CsvTable> text = ParseCsvTable(
      "table,zone,rating_0_max_lm,rating_1_max_lm,rating_2_max_lm,rating_3_max_lm,rating_4_max_lm\n"
      "glare,BH,110,x,1000,2500,5000\n",
      "b.csv");
  ASSERT_TRUE(text.ok());
  const Result<BugThresholds> b = BugThresholdsFromTable(text.value());
  ASSERT_FALSE(b.ok());
  EXPECT_NE(b.message().detail.find("b.csv line 2, column rating_1_max_lm"), std::string::npos);
}

TEST(UpwardLightRatioAsMounted, TiltTurnsPartOfADownwardHemisphereUp) {
  // A uniform lower hemisphere tilted by t sends the lune of 2 t of its 2 pi up: t / pi.
  const SlotPhotometry down =
      testing::MakeRotational(testing::AngleRange(0, 90, 5), [](double) { return 100.0; });
  EXPECT_NEAR(UpwardLightRatioAsMounted(down, 0, true), 0.0, 1e-12);
  EXPECT_NEAR(UpwardLightRatioAsMounted(down, 30, true), 1.0 / 6.0, 0.002);
  EXPECT_NEAR(UpwardLightRatioAsMounted(down, 30, false), 0.0, 1e-12);
  // The isotropic source sends half up at any tilt.
  EXPECT_NEAR(UpwardLightRatioAsMounted(Isotropic(5), 40, true), 0.5, 0.002);
  // A Type B uniform front hemisphere (V -90..90) as mounted level points down; tilted 45 degrees
  // a quarter of it goes up.
  const SlotPhotometry flood = testing::MakeTable(
      testing::AngleRange(-90, 90, 5), testing::AngleRange(-90, 90, 5),
      [](double, double) { return 10.0; }, true);
  EXPECT_NEAR(UpwardLightRatioAsMounted(flood, 0, true), 0.0, 0.002);
  EXPECT_NEAR(UpwardLightRatioAsMounted(flood, 45, true), 0.25, 0.003);
}

}  // namespace
}  // namespace veltaro
