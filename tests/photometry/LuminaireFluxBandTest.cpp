#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/photometry/LuminaireFlux.h"
#include "tests/support/PhotometryTables.h"

namespace veltaro {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(LuminaireFluxBetween, AUniformSourceGivesTheSolidAngleOfTheBand) {
  // 100 cd everywhere: the band between gamma a and b holds 2 pi 100 (cos a - cos b), however
  // the band's edges cut the 10 degree intervals.
  const IESFileData d =
      test::MakeRotational(test::AngleRange(0, 180, 10), [](double) { return 100.0; });
  struct Band {
    double from, to;
  };
  for (const Band b : {Band{0, 60}, Band{0, 41.41}, Band{75.52, 90}, Band{90, 180}, Band{33, 47}})
    EXPECT_NEAR(LuminaireFluxBetween(d, b.from, b.to),
                2.0 * kPi * 100.0 * (std::cos(b.from * kPi / 180) - std::cos(b.to * kPi / 180)),
                1e-9)
        << b.from << " to " << b.to;
}

TEST(LuminaireFluxBetween, TheWholeSphereIsTheLuminairesFluxAndBandsAddUp) {
  const IESFileData d = test::MakeTable(test::AngleRange(0, 180, 5), test::AngleRange(0, 180, 15),
                                        [](double h, double v) {
                                          return (v < 90 ? 500.0 * std::cos(v * kPi / 180) : 40.0) *
                                                 (1.0 + 0.2 * std::cos(h * kPi / 180));
                                        });
  EXPECT_EQ(LuminaireFluxBetween(d, 0.0, 180.0), IntegratedLuminaireFlux(d));
  const double whole = IntegratedLuminaireFlux(d);
  // Cut at tabulated angles the bands are the whole's own intervals.
  EXPECT_NEAR(LuminaireFluxBetween(d, 0.0, 40.0) + LuminaireFluxBetween(d, 40.0, 90.0) +
                  LuminaireFluxBetween(d, 90.0, 180.0),
              whole, 1e-12 * whole);
  // Cut inside an interval, each part takes the mean of its own ends: the sum stays within the
  // rule's own error of the whole.
  EXPECT_NEAR(LuminaireFluxBetween(d, 0.0, 37.0) + LuminaireFluxBetween(d, 37.0, 180.0), whole,
              1e-4 * whole);
  EXPECT_EQ(LuminaireFluxBetween(d, 60.0, 60.0), 0.0);
}

TEST(LuminaireFluxBetween, ATypeBTableHasNoBands) {
  IESFileData d = test::MakeTable(
      test::AngleRange(-90, 90, 5), test::AngleRange(-90, 90, 5),
      [](double, double) { return 100.0; }, true);
  EXPECT_EQ(LuminaireFluxBetween(d, 0.0, 90.0), 0.0);
}

}  // namespace
}  // namespace veltaro
