#include "engine/photometry/LuminaireFigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/photometry/BeamAngles.h"
#include "tests/support/PhotometryTables.h"

namespace veltaro {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180.0;

// A Lambertian downlight, 1000 cos(gamma) cd: pi 1000 lm, of which sin^2(gamma) lies within gamma.
SlotPhotometry Lambertian() {
  SlotPhotometry d = testing::MakeRotational(testing::AngleRange(0, 90, 5),
                                             [](double g) { return 1000.0 * std::cos(g * kRad); });
  d.LumensPerLamp = 4000.0f;
  d.InputWatts = 25.0f;
  return d;
}

TEST(LuminaireFigures, LambertianDownlight) {
  const LuminaireFigures f = ComputeLuminaireFigures(Lambertian());
  EXPECT_NEAR(f.LuminaireFlux, 1000.0 * kPi, 1e-3);
  EXPECT_EQ(f.LampFlux, 4000.0);
  ASSERT_TRUE(f.LightOutputRatio.has_value());
  EXPECT_NEAR(*f.LightOutputRatio, 100.0 * 1000.0 * kPi / 4000.0, 1e-4);
  ASSERT_TRUE(f.Efficacy.has_value());
  EXPECT_NEAR(*f.Efficacy, 1000.0 * kPi / 25.0, 1e-4);
  EXPECT_NEAR(f.DownwardFraction, 1.0, 1e-9);
  EXPECT_NEAR(f.UpwardFraction, 0.0, 1e-9);
  EXPECT_EQ(f.PeakIntensity, 1000.0);
  EXPECT_EQ(f.PeakGamma, 0.0);
  // 50 %: cos(gamma) = 0.5 at 60 degrees, a tabulated angle. 10 %: between 80 (173.6 cd) and
  // 85 (87.2 cd) the line reaches 100 cd at 84.26 degrees (acos 0.1 = 84.26).
  ASSERT_EQ(f.Spreads.size(), 2u);
  for (const PlaneSpread& s : f.Spreads) {
    SCOPED_TRACE(s.plane);
    EXPECT_NEAR(s.beam, 120.0, 1e-3);
    EXPECT_NEAR(s.field, 2.0 * std::acos(0.1) / kRad, 0.02);
  }
  EXPECT_EQ(f.Spreads[0].plane, "C0-C180");
  EXPECT_EQ(f.Spreads[1].plane, "C90-C270");
  // sin^2 41.4 = 0.4375, sin^2 60 = 0.75, sin^2 75.5 = 0.9375; all down; pi 1000 / 4000 = 78.5 %.
  EXPECT_EQ(f.CieFluxCodeText(), "44 75 94 100 79");
  for (int k = 0; k < 9; ++k) {
    SCOPED_TRACE(k);
    const double a = std::sin(10.0 * k * kRad), b = std::sin(10.0 * (k + 1) * kRad);
    EXPECT_NEAR(f.ZonalLumens[static_cast<size_t>(k)], 1000.0 * kPi * (b * b - a * a),
                1e-6 * 1000.0);
  }
  EXPECT_EQ(f.ZonalLumens[9], 0.0);
  EXPECT_EQ(f.TypeName, "Type C");
  EXPECT_EQ(f.SymmetryName, "rotationally symmetric");
}

TEST(LuminaireFigures, OpeningAsTheFileGivesIt) {
  SlotPhotometry d = Lambertian();
  struct Case {
    float width, length, height;
    const char* text;
  };
  const Case cases[] = {{0.25f, 0.6f, 0.1f, "0.6 m long x 0.25 m wide, height 0.1 m"},
                        {-0.2f, -0.2f, 0.0f, "round, 0.2 m across, height 0 m"},
                        {0.0f, 0.0f, 0.0f, "a point"}};
  for (const Case& c : cases) {
    d.Width = c.width;
    d.Length = c.length;
    d.Height = c.height;
    const LuminaireFigures f = ComputeLuminaireFigures(d);
    EXPECT_EQ(f.Opening, c.text);
    EXPECT_EQ(f.Width, static_cast<double>(c.width));
  }
}

TEST(LuminaireFigures, AbsolutePhotometryHasNoLightOutputRatioAndNoWattsNoEfficacy) {
  SlotPhotometry d = Lambertian();
  d.LumensFromIntensities = true;
  d.InputWatts = 0.0f;
  const LuminaireFigures f = ComputeLuminaireFigures(d);
  EXPECT_FALSE(f.LightOutputRatio.has_value());
  EXPECT_FALSE(f.Efficacy.has_value());
  // N5 is then the downward share of the luminaire's own flux.
  EXPECT_EQ(f.CieFluxCode[4], 100);
}

TEST(PlaneCurve, PassesThroughTheTableOnBothHalves) {
  // Planes 0, 90, 180 of a bilateral table; C0-C180 reads C180 at negative angles.
  const SlotPhotometry d = testing::MakeTable(testing::AngleRange(0, 90, 30), {0, 90, 180},
                                              [](double c, double g) { return 1000.0 - c - g; });
  const PlaneCurve curve = TypeCPlaneCurve(d, 0.0);
  const std::vector<double> angles = {-90, -60, -30, 0, 30, 60, 90};
  const std::vector<double> candela = {730, 760, 790, 1000, 970, 940, 910};
  EXPECT_EQ(curve.angle, angles);
  EXPECT_EQ(curve.candela, candela);
  // Between planes the curve is interpolated in C as the lookup does: C45-C225 (225 folds to 135).
  const PlaneCurve between = TypeCPlaneCurve(d, 45.0);
  EXPECT_NEAR(CurveAt(between, 30.0), 1000.0 - 45.0 - 30.0, 1e-9);
  EXPECT_NEAR(CurveAt(between, -30.0), 1000.0 - 135.0 - 30.0, 1e-9);
}

TEST(SpreadAngle, NarrowBeamBetweenTabulatedAngles) {
  // A 2000 cd peak at nadir falling linearly to 0 at 10 degrees: half at 5, a tenth at 9.
  const SlotPhotometry d = testing::MakeRotational(testing::AngleRange(0, 90, 1), [](double g) {
    return g < 10 ? 2000.0 * (1.0 - g / 10.0) : 0.0;
  });
  const PlaneCurve curve = TypeCPlaneCurve(d, 0.0);
  EXPECT_NEAR(SpreadAngle(curve, 0.5), 10.0, 1e-9);
  EXPECT_NEAR(SpreadAngle(curve, 0.1), 18.0, 1e-9);
  EXPECT_EQ(SpreadAngle(PlaneCurve{}, 0.5), 0.0);
}

}  // namespace
}  // namespace veltaro
