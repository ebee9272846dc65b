#include "engine/photometry/IlluminanceQuantity.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/photometry/PointEvaluator.h"
#include "engine/photometry/PointIlluminance.h"
#include "engine/photometry/PointQuantities.h"
#include "tests/photometry/LaneWidths.h"
#include "tests/photometry/TableShapes.h"
#include "tests/support/PhotometryTables.h"
#include "tests/support/RowsOnThreads.h"

namespace veltaro {
namespace {

using Plane = PointEvaluator::Plane;
using Q = IlluminanceQuantity;

constexpr double kPi = units::kPi;
constexpr double kRad = units::kRadiansPerDegree;

LuminairePlacement Placement(float height, float orientation = 0.0f, float tilt = 0.0f) {
  LuminairePlacement lum;
  lum.MountingHeight = height;
  lum.Orientation = orientation;
  lum.Tilt = tilt;
  return lum;
}

SlotPhotometry Isotropic(double candela) {
  return testing::MakeRotational(testing::AngleRange(0, 180, 5), [=](double) { return candela; });
}

std::string Name(Q q) {
  switch (q) {
    case Q::Horizontal:
      return "horizontal";
    case Q::Facing:
      return "facing";
    case Q::Cylindrical:
      return "cylindrical";
    case Q::CylindricalFourWay:
      return "cylindrical four-way";
    case Q::SemiCylindrical:
      return "semi-cylindrical";
    case Q::Hemispherical:
      return "hemispherical";
  }
  return "?";
}

// The quantity by the plain formulas, for intensity I toward a point that lies (X, Y) from the
// luminaire on the plan and h below it, its surface facing n. The four-way mean is formed from
// its four vertical planes one by one.
double Literal(Q q, double I, double X, double Y, double h, std::array<double, 3> n) {
  const double dx = -X, dy = -Y, dz = h;  // toward the luminaire
  const double azimuth = std::atan2(n[1], n[0]) * units::kDegreesPerRadian;
  const auto at = [&](double facingDeg) {
    PointQuantities p;
    p.Add(I, dx, dy, dz, facingDeg);
    return p;
  };
  switch (q) {
    case Q::Horizontal:
      return at(azimuth).Eh;
    case Q::Facing:
      return FacingPlaneIlluminance(I, dx, dy, dz, n[0], n[1], n[2]);
    case Q::Cylindrical:
      return at(azimuth).Ez;
    case Q::CylindricalFourWay:
      return (at(azimuth).Ev + at(azimuth + 90.0).Ev + at(azimuth + 180.0).Ev +
              at(azimuth + 270.0).Ev) /
             4.0;
    case Q::SemiCylindrical:
      return at(azimuth).Esc;
    case Q::Hemispherical:
      return at(azimuth).Ehs;
  }
  return 0.0;
}

float Evaluate(const PointEvaluator& e, Q q, double X, double Y, std::array<double, 3> n) {
  return e.Evaluate(q, X, Y, n[0], n[1], n[2]);
}

// A 1000 cd isotropic source 2 m above and 2 m beside the point: eps = 45 degrees, D^2 = 8 m^2.
// The point lies 2 m to the right of the luminaire, so the luminaire lies toward -x from it. The
// same figures come from the ground, from a raised outdoor grid and from the work plane.
TEST(IlluminanceQuantity, IsotropicSourceGivesTheClosedForms) {
  const SlotPhotometry slot = Isotropic(1000.0);
  const double s = std::sqrt(0.5);
  struct Case {
    Q q;
    std::array<double, 3> facing;
    double closedForm, published;
  };
  const Case cases[] = {
      {Q::Horizontal, {0, 0, 1}, 1000.0 * s / 8.0, 88.388},
      {Q::Facing, {-1, 0, 0}, 1000.0 * s / 8.0, 88.388},  // facing the source
      {Q::Facing, {1, 0, 0}, 0.0, 0.0},                   // facing away
      {Q::Facing, {0, 1, 0}, 0.0, 0.0},                   // edge on
      {Q::Facing, {-s, 0, s}, 1000.0 / 8.0, 125.0},       // tilted square to the light
      {Q::Cylindrical, {0, 0, 0}, 1000.0 * s / (kPi * 8.0), 28.135},
      {Q::SemiCylindrical, {-1, 0, 0}, 2000.0 * s / (kPi * 8.0), 56.270},
      {Q::SemiCylindrical, {1, 0, 0}, 0.0, 0.0},
      {Q::SemiCylindrical, {0, 1, 0}, 1000.0 * s / (kPi * 8.0), 28.135},
      {Q::Hemispherical, {0, 0, 0}, 1000.0 * (1.0 + s) / 32.0, 53.347},
      {Q::CylindricalFourWay, {1, 0, 0}, 1000.0 * s / 32.0, 22.097},
  };
  struct Setting {
    const char* name;
    Plane plane;
    float mount;
    double workPlane, ground;
  };
  const Setting settings[] = {{"ground", Plane::OutdoorHorizontal, 2.0f, 0.0, 0.0},
                              {"raised grid", Plane::OutdoorHorizontal, 3.5f, 0.0, 1.5},
                              {"work plane", Plane::Indoor, 2.8f, 0.8, 0.0}};
  for (const Setting& setting : settings) {
    const PointEvaluator e(slot, Placement(setting.mount), setting.plane, setting.workPlane, {},
                           setting.ground);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(setting.name) + " " + Name(c.q));
      const float value = Evaluate(e, c.q, 2.0, 0.0, c.facing);
      EXPECT_NEAR(value, c.closedForm, 1e-5 * c.closedForm + 1e-9);
      EXPECT_NEAR(value, c.published, 5e-4);
    }
  }
}

TEST(IlluminanceQuantity, HorizontalIsTodaysIlluminanceBitForBit) {
  for (const testing::Shape& shape : testing::Shapes()) {
    const LuminairePlacement lum = Placement(6.0f, 30.0f, shape.slot.IsTypeB ? 20.0f : 0.0f);
    const PointEvaluator e(shape.slot, lum, Plane::OutdoorHorizontal, 0.0, {0.8, true});
    std::vector<double> xs;
    for (int k = 0; k < 97; ++k) xs.push_back(-12.0 + 0.25 * k);
    std::vector<float> today(xs.size()), asked(xs.size());
    e.EvaluateRow(xs.data(), 97, 0.3, 1.7, today.data());
    e.EvaluateRow(Q::Horizontal, xs.data(), 97, 0.3, 1.7, FacingRow{}, asked.data());
    EXPECT_EQ(today, asked) << shape.name;
  }
}

// Turning the scene about the vertical through the point (the luminaire's orientation and its
// bearing from the point alike) leaves Ez unchanged, whatever the table's planes.
TEST(IlluminanceQuantity, CylindricalIsTheSameWhenTheSceneTurns) {
  const SlotPhotometry slot = testing::Shapes()[2].slot;  // a full circle of uneven planes
  const IlluminanceOptions options{1.0, true};
  const double X = 3.0, Y = 1.0;
  const PointEvaluator start(slot, Placement(4.0f), Plane::OutdoorHorizontal, 0.0, options);
  const float expected = start.Evaluate(Q::Cylindrical, X, Y, 0, 0, 0);
  ASSERT_GT(expected, 0.0f);
  for (const double turn : {17.0, 90.0, 133.0, 200.0, 311.0}) {
    // Orientation turns clockwise, so the point turns clockwise with it.
    const double t = turn * kRad;
    const double Xt = X * std::cos(t) + Y * std::sin(t);
    const double Yt = -X * std::sin(t) + Y * std::cos(t);
    const PointEvaluator turned(slot, Placement(4.0f, static_cast<float>(turn)),
                                Plane::OutdoorHorizontal, 0.0, options);
    EXPECT_NEAR(turned.Evaluate(Q::Cylindrical, Xt, Yt, 0, 0, 0), expected, 1e-5 * expected)
        << turn;
  }
}

// The mean of the four vertical planes of the same source is I sin(eps) / D^2 times
// (|cos phi| + |sin phi|) / 4 for a source at bearing phi from the first plane: from 22.10 lx
// square to the planes to 31.25 lx on their diagonal.
TEST(IlluminanceQuantity, FourWayMeanLiesBetweenItsBoundsByTheSourceBearing) {
  // The evaluator points into the table, which must outlive it.
  const SlotPhotometry source = Isotropic(1000.0);
  const PointEvaluator e(source, Placement(2.0f), Plane::OutdoorHorizontal, 0.0, {});
  const double vertical = 1000.0 * std::sqrt(0.5) / 8.0;
  float lowest = 1e9f, highest = 0.0f;
  for (double phi = 0.0; phi < 360.0; phi += 7.5) {
    // The luminaire at bearing phi from the point: the point at -phi from the luminaire.
    const double X = -2.0 * std::cos(phi * kRad), Y = -2.0 * std::sin(phi * kRad);
    const float mean = e.Evaluate(Q::CylindricalFourWay, X, Y, 1, 0, 0);
    const double expected =
        vertical * (std::fabs(std::cos(phi * kRad)) + std::fabs(std::sin(phi * kRad))) / 4.0;
    EXPECT_NEAR(mean, expected, 1e-5 * expected) << phi;
    lowest = std::min(lowest, mean);
    highest = std::max(highest, mean);
  }
  EXPECT_NEAR(lowest, 22.097, 5e-4);
  EXPECT_NEAR(highest, 31.250, 5e-4);
  // The exact cylindrical value lies between them at every bearing.
  EXPECT_NEAR(e.Evaluate(Q::Cylindrical, 2.0, 0.0, 0, 0, 0), 28.135, 5e-4);
}

// Every table shape, orientation, tilt, convention, plane and grid height, for every quantity
// and a facing per point: each point of a row equals the single point bit for bit at every lane
// width and the definition within the tolerance today's horizontal kernel keeps.
TEST(IlluminanceQuantity, RowsAgreeWithTheDefinitionsOnRandomScenes) {
  std::mt19937 random(26);
  std::uniform_real_distribution<double> offset(-25.0, 25.0);
  std::uniform_real_distribution<double> bearing(0.0, 2.0 * kPi);
  std::uniform_real_distribution<double> rise(-0.7, 0.7);
  const Q quantities[] = {Q::Horizontal,         Q::Facing,          Q::Cylindrical,
                          Q::CylindricalFourWay, Q::SemiCylindrical, Q::Hemispherical};
  constexpr int kCount = 150;  // crosses a block of the kernels and ends on a partial vector
  for (testing::Shape shape : testing::Shapes()) {
    shape.slot.LumenScale = 1.25f;
    int lit = 0;  // the comparisons are not all of zeros
    for (const float orientation : {0.0f, 41.0f, -150.0f, 270.0f}) {
      for (const float tilt : {0.0f, 35.0f}) {
        if (!shape.slot.IsTypeB && tilt != 0.0f) continue;
        for (const bool cie : {false, true}) {
          for (const Plane plane : {Plane::Indoor, Plane::OutdoorHorizontal}) {
            for (const double height : {0.0, 1.5}) {
              const IlluminanceOptions options{0.85, cie};
              const LuminairePlacement lum = Placement(7.0f, orientation, tilt);
              const bool outdoor = plane == Plane::OutdoorHorizontal;
              const PointEvaluator e(shape.slot, lum, plane, outdoor ? 0.0 : height, options,
                                     outdoor ? height : 0.0);
              const double h = 7.0 - height;
              std::vector<double> X(kCount), nx(kCount), ny(kCount), nz(kCount);
              for (int k = 0; k < kCount; ++k) {
                X[k] = k % 13 == 0 ? 0.0 : offset(random);
                // A facing with a rise, as toward a camera; the plan's quantities take its
                // horizontal direction, which is then a unit vector too.
                const double b = bearing(random), z = k % 2 ? rise(random) : 0.0;
                nx[k] = std::cos(b) * std::sqrt(1.0 - z * z);
                ny[k] = std::sin(b) * std::sqrt(1.0 - z * z);
                nz[k] = z;
              }
              for (const Q q : quantities) {
                SCOPED_TRACE(shape.name + " " + Name(q) + " orientation " +
                             std::to_string(orientation) + " tilt " + std::to_string(tilt) +
                             (cie ? " CIE" : "") + (outdoor ? " outdoor" : " indoor") + " height " +
                             std::to_string(height));
                std::vector<double> fx = nx, fy = ny, fz = nz;
                if (q == Q::SemiCylindrical || q == Q::CylindricalFourWay) {
                  for (int k = 0; k < kCount; ++k) {
                    const double m = std::hypot(nx[k], ny[k]);
                    fx[k] = nx[k] / m;
                    fy[k] = ny[k] / m;
                    fz[k] = 0.0;
                  }
                }
                const FacingRow facing{fx.data(), fy.data(), fz.data()};
                for (const double Y : {-6.0, 0.0, 2.5}) {
                  const double shift = 0.4;
                  const std::vector<float> row = testing::AtEveryLaneWidth(kCount, [&](float* out) {
                    e.EvaluateRow(q, X.data(), kCount, shift, Y, facing, out);
                  });
                  for (int k = 0; k < kCount; ++k) {
                    const double Xk = X[k] + shift;
                    const std::array<double, 3> n{fx[k], fy[k], fz[k]};
                    ASSERT_EQ(row[k], Evaluate(e, q, Xk, Y, n)) << "at " << Xk << ", " << Y;
                    const double I =
                        IntensityTowardPoint(shape.slot, lum, Xk, Y, h, outdoor, options) *
                        shape.slot.LumenScale;
                    const double literal = Literal(q, I, Xk, Y, h, n) * options.MaintainanceFactor;
                    ASSERT_NEAR(row[k], literal, 1e-5 * std::fabs(literal) + 1e-12)
                        << "at " << Xk << ", " << Y;
                    lit += literal > 0.0;
                  }
                }
              }
            }
          }
        }
      }
    }
    EXPECT_GT(lit, 1000) << shape.name;
  }
}

// Luminaires at or below the points' height light none of the quantities.
TEST(IlluminanceQuantity, LuminaireAtOrBelowThePointsGivesNothing) {
  const SlotPhotometry slot = Isotropic(1000.0);
  for (const float mount : {1.5f, 1.0f}) {
    const PointEvaluator e(slot, Placement(mount), Plane::OutdoorHorizontal, 0.0, {}, 1.5);
    for (const Q q :
         {Q::Facing, Q::Cylindrical, Q::CylindricalFourWay, Q::SemiCylindrical, Q::Hemispherical})
      EXPECT_EQ(e.Evaluate(q, 2.0, 1.0, -1, 0, 0), 0.0f) << Name(q) << " at " << mount;
  }
}

TEST(IlluminanceQuantity, RowsAreTheSameFromManyThreads) {
  const SlotPhotometry slot = testing::Shapes()[3].slot;
  const PointEvaluator e(slot, Placement(5.0f, 30.0f), Plane::OutdoorHorizontal, 0.0, {0.9, false},
                         1.5);
  std::vector<double> xs(200), fx(200), fy(200), fz(200, 0.0);
  for (int i = 0; i < 200; ++i) {
    xs[i] = -20.0 + 0.2 * i;
    fx[i] = std::cos(0.05 * i);
    fy[i] = std::sin(0.05 * i);
  }
  const FacingRow facing{fx.data(), fy.data(), fz.data()};
  const auto row = [&](int j, float* out) {
    e.EvaluateRow(Q::SemiCylindrical, xs.data(), 200, 0.0, -20.0 + 0.2 * j, facing, out);
  };
  const testing::GridOnThreads grid = testing::FillRowsOnThreads(200, row);
  EXPECT_EQ(grid.serial, grid.parallel);
}

}  // namespace
}  // namespace veltaro
