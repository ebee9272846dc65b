#include "engine/photometry/ZonalLumens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/photometry/LuminaireFlux.h"
#include "tests/support/PhotometryTables.h"

namespace veltaro {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180.0;
// What single-precision angles and intensities leave of an otherwise exact rule.
constexpr double kRounding = 1e-6;

// A Lambertian downlight times a factor that is linear in C between the planes given: the
// interpolation is then the distribution itself, and the exact flux is I0 pi / 2 times the integral
// of the factor over the circle.
struct UnevenCase {
  const char* name;
  std::vector<float> planes;
  double (*factor)(double c);
  double factorIntegral;  // over the whole circle, radians
};

double QuadrantRamp(double c) {
  return 1.0 + c / 90.0;  // 0..90, mirrored into the other quadrants
}
double Triangle(double c) {
  return 1.0 + std::fabs(c - 180.0) / 180.0;  // linear on 0..180 and 180..360
}
double HalfRamp(double c) {
  return 2.0 - c / 180.0;  // 0..180 mirrored at 0-180
}
double AcrossRamp(double c) {
  return 1.0 + std::fabs(c - 180.0) / 90.0;  // 90..270, mirrored at 90-270
}

TEST(ZonalLumens, UnevenPlanesGiveTheExactFluxOfTheDistribution) {
  // Quadrant: 4 x integral over 0..pi/2 of (1 + c / (pi/2)) = 4 x 3 pi / 4 = 3 pi.
  // Triangle: mean 1.5 over the turn, 3 pi. Half ramp: 2 x pi x 1.5 = 3 pi.
  // Across 90..270: 2 x integral over pi/2..3pi/2 of (1 + |c - pi| / (pi/2)) = 2 x 3 pi / 2 = 3 pi.
  const UnevenCase cases[] = {
      {"quadrant 0, 10, 90", {0, 10, 90}, QuadrantRamp, 3.0 * kPi},
      {"quadrant 0, 2, 5, 60, 90", {0, 2, 5, 60, 90}, QuadrantRamp, 3.0 * kPi},
      {"full 0, 30, 180, 200, 360", {0, 30, 180, 200, 360}, Triangle, 3.0 * kPi},
      {"full without 360", {0, 5, 10, 180, 300}, Triangle, 3.0 * kPi},
      {"bilateral 0, 1, 2, 3, 180", {0, 1, 2, 3, 180}, HalfRamp, 3.0 * kPi},
      {"across 90, 100, 180, 265, 270", {90, 100, 180, 265, 270}, AcrossRamp, 3.0 * kPi},
  };
  for (const UnevenCase& c : cases) {
    SCOPED_TRACE(c.name);
    SlotPhotometry d = testing::MakeTable(
        testing::AngleRange(0, 90, 5), c.planes,
        [&](double h, double g) { return 1000.0 * c.factor(h) * std::cos(g * kRad); });
    if (d.HorzAngles.back() < 360.0f && d.Symmetry == 0) {
      // As the reader completes a full table: the plane at 360 repeats the one at 0.
      d.HorzAngles.push_back(360.0f);
      for (int v = 0; v < d.NumVertAngles; ++v) d.Candela.push_back(d.CandelaAt(0, v));
      ++d.NumHorzAngles;
    }
    const double expected = 1000.0 * 0.5 * c.factorIntegral;
    EXPECT_NEAR(IntegratedLuminaireFlux(d), expected, kRounding * expected);
    EXPECT_NEAR(ZonalLumens(d, 0, 180), expected, kRounding * expected);
  }
}

TEST(ZonalLumens, SmoothDistributionOnUnevenPlanesIsWithinTheTrapezoidBound) {
  // I = 100 (2 + cos C), uniform in gamma: 4 pi x 200 = 800 pi. Dense planes near 0 and 20 degree
  // steps elsewhere; the trapezoid's error is at most max|f''| h^2 / 12 = 100 x 0.349^2 / 12 =
  // 1.02 cd over the 260 degrees of coarse steps, 0.37 % of the mean 200 cd.
  std::vector<float> planes = testing::AngleRange(0, 90, 5);
  for (float c = 100; c <= 340; c += 20) planes.push_back(c);
  planes.push_back(360);
  const SlotPhotometry d =
      testing::MakeTable(testing::AngleRange(0, 180, 10), planes,
                         [](double h, double) { return 100.0 * (2.0 + std::cos(h * kRad)); });
  ASSERT_EQ(d.Symmetry, 0);
  EXPECT_NEAR(IntegratedLuminaireFlux(d), 800.0 * kPi, 0.0037 * 800.0 * kPi);
}

TEST(ZonalLumens, BandsAndSectorsOfAnIsotropicSource) {
  // I over gamma1..gamma2 and a sector of width w: I w (cos gamma1 - cos gamma2).
  const SlotPhotometry iso =
      testing::MakeRotational(testing::AngleRange(0, 180, 2.5), [](double) { return 100.0; });
  struct Case {
    double g1, g2, c1, c2;
  };
  const Case cases[] = {{0, 180, 0, 360},   {0, 30, 0, 360},     {30, 60, 0, 180},
                        {60, 80, 180, 360}, {80, 90, -90, 90},   {90, 100, 45, 405},
                        {7, 13, 10, 20},    {100, 180, 350, 370}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.g1 << ".." << c.g2 << " C " << c.c1 << ".." << c.c2);
    const double expected =
        100.0 * (c.c2 - c.c1) * kRad * (std::cos(c.g1 * kRad) - std::cos(c.g2 * kRad));
    EXPECT_NEAR(ZonalLumens(iso, c.g1, c.g2, c.c1, c.c2), expected, 1e-6 * 100.0 * 4 * kPi);
  }
  // Bands that meet add up to the whole.
  double sum = 0.0;
  for (int k = 0; k < 18; ++k) sum += ZonalLumens(iso, 10.0 * k, 10.0 * k + 10.0);
  EXPECT_NEAR(sum, 400.0 * kPi, 1e-9 * sum);
}

TEST(ZonalLumens, SectorsFollowTheSymmetryOfTheTable) {
  // A quadrant table lit only near its C = 0 plane: the lumens lie at C = 0 and C = 180 (the
  // planes that mirror it), none at 90 or 270.
  const SlotPhotometry d =
      testing::MakeTable(testing::AngleRange(0, 90, 10), {0, 30, 90},
                         [](double h, double) { return h == 0.0 ? 300.0 : 0.0; });
  const double total = ZonalLumens(d, 0, 90);
  // The intensity falls linearly from 300 at C = 0 to 0 at C = 30: each of the four wedges
  // either side of 0 and 180 carries 300 x 15 degrees, in total 4 x 300 x 15 pi / 180 over the
  // hemisphere's (cos 0 - cos 90).
  EXPECT_NEAR(total, 4.0 * 300.0 * 15.0 * kRad, 1e-6 * total);
  EXPECT_NEAR(ZonalLumens(d, 0, 90, -30, 30), total / 2.0, 1e-6 * total);
  EXPECT_NEAR(ZonalLumens(d, 0, 90, 150, 210), total / 2.0, 1e-6 * total);
  EXPECT_NEAR(ZonalLumens(d, 0, 90, 30, 150), 0.0, 1e-9);
}

TEST(PlaneWidths, EachPlaneStandsForItsShareOfTheCircle) {
  const auto one = [](double, double) { return 1.0; };
  const std::vector<float> vert = testing::AngleRange(0, 90, 45);
  // Quadrant 0, 10, 90: widths 5, 45, 40 in the quadrant, times 4.
  const std::vector<double> quadrant = PlaneWidths(testing::MakeTable(vert, {0, 10, 90}, one));
  ASSERT_EQ(quadrant.size(), 3u);
  EXPECT_NEAR(quadrant[0], 20.0, 1e-9);
  EXPECT_NEAR(quadrant[1], 180.0, 1e-9);
  EXPECT_NEAR(quadrant[2], 160.0, 1e-9);
  // Even full circle 0..360 by 90: 45 at 0 and at 360, 90 between.
  const std::vector<double> full =
      PlaneWidths(testing::MakeTable(vert, {0, 90, 180, 270, 360}, one));
  ASSERT_EQ(full.size(), 5u);
  EXPECT_NEAR(full[0], 45.0, 1e-9);
  EXPECT_NEAR(full[1], 90.0, 1e-9);
  EXPECT_NEAR(full[4], 45.0, 1e-9);
  const std::vector<double> single = PlaneWidths(testing::MakeTable(vert, {0}, one));
  ASSERT_EQ(single.size(), 1u);
  EXPECT_NEAR(single[0], 360.0, 1e-9);
}

TEST(ZonalLumens, TypeBZonesOfAUniformSphere) {
  // The patches classify by their centres, within a quarter degree of each edge.
  const SlotPhotometry d = testing::MakeTable(
      testing::AngleRange(-180, 180, 5), testing::AngleRange(-90, 90, 5),
      [](double, double) { return 50.0; }, true);
  const double whole = ZonalLumens(d, 0, 180);
  EXPECT_NEAR(whole, 4.0 * kPi * 50.0, 1e-6 * 4.0 * kPi * 50.0);
  const double lower = 50.0 * 2.0 * kPi * (1.0 - std::cos(30.0 * kRad));
  EXPECT_NEAR(ZonalLumens(d, 0, 30), lower, 0.01 * lower);
  EXPECT_NEAR(ZonalLumens(d, 0, 180, 0, 180), whole / 2.0, 0.002 * whole);
  // The flux is the same integration, so the halves add up to it.
  EXPECT_NEAR(ZonalLumens(d, 0, 90) + ZonalLumens(d, 90, 180), IntegratedLuminaireFlux(d),
              1e-9 * whole);
}

}  // namespace
}  // namespace veltaro
