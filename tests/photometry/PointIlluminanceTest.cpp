#include "engine/photometry/PointIlluminance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/photometry/PointEvaluator.h"
#include "tests/photometry/LaneWidths.h"
#include "tests/photometry/TableShapes.h"
#include "tests/support/PhotometryTables.h"
#include "tests/support/RowsOnThreads.h"

namespace veltaro {
namespace {

constexpr double kRad = units::kRadiansPerDegree;
constexpr double kDeg = units::kDegreesPerRadian;

using Plane = PointEvaluator::Plane;

LuminairePlacement Placement(float height, float orientation = 0.0f, float tilt = 0.0f) {
  LuminairePlacement lum;
  lum.MountingHeight = height;
  lum.Orientation = orientation;
  lum.Tilt = tilt;
  return lum;
}

// Both forms of the outdoor calculation at one point; they must agree wherever they are checked.
void ExpectOutdoor(const SlotPhotometry& slot, const LuminairePlacement& lum,
                   const IlluminanceOptions& options, double X, double Y, double expected,
                   double tolerance) {
  const PointEvaluator evaluator(slot, lum, Plane::OutdoorHorizontal, 0.0, options);
  EXPECT_NEAR(HorizontalPointIlluminance(slot, lum, X, Y, options), expected, tolerance)
      << "literal at " << X << ", " << Y;
  EXPECT_NEAR(evaluator.Evaluate(X, Y), expected, tolerance) << "evaluator at " << X << ", " << Y;
}

TEST(SignedPower, KeepsTheSignOfTheBase) {
  struct Case {
    double base, exponent, expected;
  };
  for (const Case& c : {Case{2, 3, 8}, Case{-2, 3, -8}, Case{0, 3, 0}, Case{0.5, 3, 0.125},
                        Case{4, 0.5, 2}, Case{-4, 0.5, -2}, Case{10, 0, 1}}) {
    EXPECT_NEAR(SignedPower(c.base, c.exponent), c.expected, 1e-12)
        << c.base << " ^ " << c.exponent;
  }
}

TEST(PointIlluminance, UniformPointSourceFollowsTheCosineCubedLawWithItsScaleFactors) {
  SlotPhotometry slot =
      testing::MakeRotational(testing::AngleRange(0, 180, 5), [](double) { return 1000.0; });
  struct Scale {
    float lumenScale;
    double maintenance;
  };
  for (const Scale& scale : {Scale{1.0f, 1.0}, Scale{2.0f, 1.0}, Scale{1.0f, 0.5}}) {
    slot.LumenScale = scale.lumenScale;
    const LuminairePlacement lum = Placement(3.7f);
    const IlluminanceOptions options{scale.maintenance, false};
    const PointEvaluator evaluator(slot, lum, Plane::Indoor, 0.7, options);
    const double h = 3.7f - 0.7;
    for (double x = -10; x <= 10; x += 2.5) {
      for (double y = -10; y <= 10; y += 2.5) {
        const double cosGamma = h / std::sqrt(h * h + x * x + y * y);
        const double expected =
            1000.0 * std::pow(cosGamma, 3) / (h * h) * scale.lumenScale * scale.maintenance;
        EXPECT_NEAR(IndoorPointIlluminance(slot, lum, x, y, 0.7, options), expected,
                    1e-5 * expected);
        EXPECT_NEAR(evaluator.Evaluate(x, y), expected, 1e-5 * expected);
      }
    }
  }
}

// CIE 171: a source 3 m high with I = 1000 cos(theta) cd gives E = 9000 / (9 + x^2 + y^2)^2.
// Linear interpolation of the 5 degree table lies below the cosine (which is concave there) by at
// most d^2 / 8 times its value at the interval's start, d being the step in radians.
TEST(PointIlluminance, CosineSourceMatchesTheCie171CaseWithinTheInterpolationError) {
  const SlotPhotometry slot = testing::MakeRotational(
      testing::AngleRange(0, 90, 5), [](double v) { return 1000.0 * std::cos(v * kRad); });
  const LuminairePlacement lum = Placement(3.0f);
  const IlluminanceOptions options;
  const PointEvaluator evaluator(slot, lum, Plane::OutdoorHorizontal, 0.0, options);
  const double step = 5.0 * kRad;
  for (double x = -12; x <= 12; x += 1.5) {
    for (double y = -12; y <= 12; y += 1.5) {
      const double r2 = x * x + y * y;
      const double exact = 9000.0 / ((9.0 + r2) * (9.0 + r2));
      const double theta = std::atan(std::sqrt(r2) / 3.0);
      const double intervalStart = std::floor(theta / step) * step;
      const double bound =
          1000.0 * step * step / 8.0 * std::cos(intervalStart) * std::pow(std::cos(theta), 3) / 9.0;
      for (const double e :
           {static_cast<double>(HorizontalPointIlluminance(slot, lum, x, y, options)),
            static_cast<double>(evaluator.Evaluate(x, y))}) {
        EXPECT_LE(e, exact * (1 + 1e-6)) << x << ", " << y;
        EXPECT_GE(e, exact - bound - 1e-6 * exact) << x << ", " << y;
      }
    }
  }
}

// Intensity (1000 + 10 C)(1 + gamma / 90) over the planes a symmetry code tabulates: bilinear
// interpolation reproduces it exactly, so the illuminance tells which plane C was looked up.
SlotPhotometry PlaneMarkerTable(int symmetry) {
  std::vector<float> horz;
  switch (symmetry) {
    case 2:
      horz = testing::AngleRange(0, 90, 10);
      break;
    case 3:
      horz = testing::AngleRange(90, 270, 10);
      break;
    case 4:
      horz = testing::AngleRange(0, 180, 10);
      break;
    default:
      horz = testing::AngleRange(0, 360, 10);
  }
  SlotPhotometry slot =
      testing::MakeTable(testing::AngleRange(0, 90, 5), horz,
                         [](double h, double v) { return (1000.0 + 10.0 * h) * (1.0 + v / 90.0); });
  EXPECT_EQ(slot.Symmetry, symmetry);
  return slot;
}

// With Orientation 0 the plane C = 0 points to +X under the CIE convention and to +Y otherwise;
// Orientation turns it clockwise and C grows counter-clockwise. The expected planes below follow
// from that and from the mirror symmetry of each code, worked out by hand.
TEST(PointIlluminance, TypeCPlaneFollowsOrientationConventionAndSymmetryFold) {
  struct Case {
    int symmetry;
    bool cie;
    float orientation;
    double direction;  // of the point from the luminaire, degrees counter-clockwise from +X
    double plane;      // the tabulated plane that must be looked up
  };
  const Case cases[] = {
      {2, false, 0, 0, 90},
      {2, true, 0, 0, 0},
      {2, true, 0, 150, 30},
      {2, true, 0, 200, 20},
      {2, true, 0, 300, 60},
      {2, false, 30, 0, 60},
      {3, true, 0, 30, 150},
      {3, true, 0, 300, 240},
      {3, false, 0, 45, 225},
      {4, true, 0, 200, 160},
      {4, false, 0, 0, 90},
      {4, true, 45, 100, 145},
      {0, false, 0, 135, 45},
      {0, true, 90, 10, 100},
      {0, false, -45, 300, 165},
      {0, true, 200, 300, 140},
      {0, false, 170, 300, 20},
      // Orientations a hand-edited project may carry, turns away from the editors' range.
      {0, true, 750, 300, 330},
      {0, false, -400, 10, 240},
      {0, true, 1110, 300, 330},
      {0, false, -1000, 40, 30},
  };
  const double h = 3.0;
  const double gamma = std::atan(2.0 / h) * kDeg;
  for (const Case& c : cases) {
    SCOPED_TRACE("symmetry " + std::to_string(c.symmetry) + (c.cie ? " CIE" : "") +
                 " orientation " + std::to_string(c.orientation) + " direction " +
                 std::to_string(c.direction));
    const SlotPhotometry slot = PlaneMarkerTable(c.symmetry);
    const double intensity = (1000.0 + 10.0 * c.plane) * (1.0 + gamma / 90.0);
    const double expected = intensity * std::pow(std::cos(gamma * kRad), 3) / (h * h);
    ExpectOutdoor(slot, Placement(3.0f, c.orientation), {1.0, c.cie},
                  2.0 * std::cos(c.direction * kRad), 2.0 * std::sin(c.direction * kRad), expected,
                  1e-5 * expected);
  }
}

TEST(PointIlluminance, DirectlyBelowUsesNadirOfPlaneZeroTurnedByOrientation) {
  // Nadir intensity that differs by plane, so that the plane used shows.
  const SlotPhotometry slot = PlaneMarkerTable(0);
  const double h = 4.0;
  struct Case {
    bool cie;
    float orientation;
    double plane;
  };
  for (const Case& c :
       {Case{true, 0, 0}, Case{false, 0, 270}, Case{true, 40, 40}, Case{false, 120, 30}}) {
    SCOPED_TRACE(std::to_string(c.orientation) + (c.cie ? " CIE" : ""));
    const double expected = (1000.0 + 10.0 * c.plane) * 0.8 * 1.5 / (h * h);
    SlotPhotometry scaled = slot;
    scaled.LumenScale = 1.5f;
    ExpectOutdoor(scaled, Placement(4.0f, c.orientation), {0.8, c.cie}, 0.0, 0.0, expected,
                  1e-5 * expected);
  }
}

TEST(PointIlluminance, RotationalSourceIsTheSameInEveryDirectionWhateverItsOrientation) {
  const SlotPhotometry slot = testing::MakeRotational(
      testing::AngleRange(0, 90, 2.5), [](double v) { return 500.0 + 40.0 * v - 0.3 * v * v; });
  const double reference =
      HorizontalPointIlluminance(slot, Placement(5.0f), 4.0, 0.0, IlluminanceOptions{});
  ASSERT_GT(reference, 0.0);
  for (const float orientation : {0.0f, 37.0f, -120.0f}) {
    for (const bool cie : {false, true}) {
      for (double direction = 0; direction < 360; direction += 22.5) {
        ExpectOutdoor(slot, Placement(5.0f, orientation), {1.0, cie},
                      4.0 * std::cos(direction * kRad), 4.0 * std::sin(direction * kRad), reference,
                      1e-5 * reference);
      }
    }
  }
}

TEST(PointIlluminance, LuminaireAtOrBelowItsPlaneGivesNothing) {
  const SlotPhotometry slot =
      testing::MakeRotational(testing::AngleRange(0, 180, 5), [](double) { return 1000.0; });
  const IlluminanceOptions options;
  for (const float mount : {0.7f, 0.5f}) {
    const LuminairePlacement lum = Placement(mount);
    const PointEvaluator evaluator(slot, lum, Plane::Indoor, 0.7f, options);
    for (const double x : {0.0, 1.0}) {
      EXPECT_EQ(IndoorPointIlluminance(slot, lum, x, 0.0, 0.7f, options), 0.0f) << mount;
      EXPECT_EQ(evaluator.Evaluate(x, 0.0), 0.0f) << mount;
    }
  }
  const SlotPhotometry flood = testing::MakeTable(
      testing::AngleRange(-90, 90, 10), testing::AngleRange(-90, 90, 10),
      [](double, double) { return 1000.0; }, true);
  for (const SlotPhotometry* s : {&slot, &flood}) {
    for (const float mount : {0.0f, -2.0f, INFINITY}) {
      ExpectOutdoor(*s, Placement(mount), options, 1.0, 1.0, 0.0, 0.0);
      ExpectOutdoor(*s, Placement(mount), options, 0.0, 0.0, 0.0, 0.0);
    }
  }
}

TEST(PointIlluminance, DirectionsOutsideTheTableGiveNothing) {
  const IlluminanceOptions options{1.0, true};
  const auto atGamma = [](double gamma) { return 3.0 * std::tan(gamma * kRad); };
  // A table that stops at 60 degrees.
  const SlotPhotometry narrow =
      testing::MakeRotational(testing::AngleRange(0, 60, 5), [](double) { return 800.0; });
  ExpectOutdoor(narrow, Placement(3.0f), options, atGamma(70), 0.0, 0.0, 0.0);
  const double at50 = 800.0 * std::pow(std::cos(50 * kRad), 3) / 9.0;
  ExpectOutdoor(narrow, Placement(3.0f), options, atGamma(50), 0.0, at50, 1e-5 * at50);
  // An uplight tabulated from 90 degrees lights nothing below it.
  const SlotPhotometry uplight =
      testing::MakeRotational(testing::AngleRange(90, 180, 5), [](double) { return 800.0; });
  for (const double x : {0.0, 1.0, 50.0})
    ExpectOutdoor(uplight, Placement(3.0f), options, x, 0, 0, 0);
  // Full-circle planes that stop at 350 leave a gap after the fold.
  const SlotPhotometry gap =
      testing::MakeTable(testing::AngleRange(0, 90, 5), testing::AngleRange(0, 350, 10),
                         [](double, double) { return 800.0; });
  ASSERT_EQ(gap.Symmetry, 0);
  const double r = atGamma(30);
  const double at30 = 800.0 * std::pow(std::cos(30 * kRad), 3) / 9.0;
  ExpectOutdoor(gap, Placement(3.0f), options, r * std::cos(355 * kRad), r * std::sin(355 * kRad),
                0.0, 0.0);
  ExpectOutdoor(gap, Placement(3.0f), options, r * std::cos(345 * kRad), r * std::sin(345 * kRad),
                at30, 1e-5 * at30);
}

TEST(TypeCIntensity, InterpolatesFoldsAndRefusesWhatIsNotTabulated) {
  // Quadrant-symmetric table, linear in both angles: interpolation is exact.
  const SlotPhotometry quad =
      testing::MakeTable(testing::AngleRange(0, 90, 10), testing::AngleRange(0, 90, 30),
                         [](double h, double v) { return 100.0 + h + 2.0 * v; });
  EXPECT_NEAR(TypeCIntensity(quad, 15.0, 45.0), 100 + 45 + 30, 1e-9);
  EXPECT_NEAR(TypeCIntensity(quad, 15.0, 135.0), 100 + 45 + 30, 1e-9);  // 180 - 135
  EXPECT_NEAR(TypeCIntensity(quad, 15.0, 200.0), 100 + 20 + 30, 1e-9);  // 200 - 180
  EXPECT_NEAR(TypeCIntensity(quad, 15.0, 350.0), 100 + 10 + 30, 1e-9);  // 360 - 350
  EXPECT_NEAR(TypeCIntensity(quad, 15.0, 350.0 + 720.0), 100 + 10 + 30, 1e-9);
  EXPECT_NEAR(TypeCIntensity(quad, 15.0, -10.0), 100 + 10 + 30, 1e-9);
  EXPECT_EQ(TypeCIntensity(quad, 95.0, 45.0), 0.0);
  EXPECT_EQ(TypeCIntensity(quad, -1.0, 45.0), 0.0);

  // A single vertical angle is found only exactly, with factor 0.
  const SlotPhotometry single = testing::MakeRotational({0.0f}, [](double) { return 700.0; });
  EXPECT_EQ(TypeCIntensity(single, 0.0, 0.0), 700.0);
  EXPECT_EQ(TypeCIntensity(single, 1.0, 0.0), 0.0);

  // A repeated angle makes an interval of zero width: its first intensity, not a division by 0.
  SlotPhotometry repeated =
      testing::MakeRotational({5.0f, 5.0f, 10.0f}, [](double) { return 0.0; });
  repeated.Candela = {100.0f, 200.0f, 300.0f};
  EXPECT_EQ(TypeCIntensity(repeated, 5.0, 0.0), 100.0);
  EXPECT_NEAR(TypeCIntensity(repeated, 7.5, 0.0), 250.0, 1e-9);

  // Counts beyond the stored tables give no light rather than a read past them.
  SlotPhotometry broken = quad;
  broken.NumVertAngles = 50;
  EXPECT_EQ(TypeCIntensity(broken, 15.0, 45.0), 0.0);
  EXPECT_EQ(HorizontalPointIlluminance(broken, Placement(3.0f), 1.0, 1.0, {}), 0.0f);
  EXPECT_EQ(
      PointEvaluator(broken, Placement(3.0f), Plane::OutdoorHorizontal, 0.0, {}).Evaluate(1.0, 1.0),
      0.0f);
}

// Type B floodlight, -90 to 90 both ways, linear in each angle so that interpolation is exact.
double FloodIntensity(double H, double V) {
  return (2000.0 + 10.0 * H) * (1.0 + V / 200.0);
}

SlotPhotometry Floodlight(double vertFirst = -90) {
  return testing::MakeTable(testing::AngleRange(vertFirst, 90, 5), testing::AngleRange(-90, 90, 5),
                            FloodIntensity, true);
}

TEST(TypeBIntensity, InterpolatesAndGivesNothingOutsideTheBeam) {
  const SlotPhotometry flood = Floodlight();
  EXPECT_NEAR(TypeBIntensity(flood, 12.5, -33.0), FloodIntensity(12.5, -33.0), 1e-9);
  EXPECT_NEAR(TypeBIntensity(flood, -90.0, 90.0), FloodIntensity(-90.0, 90.0), 1e-9);
  EXPECT_EQ(TypeBIntensity(flood, 90.5, 0.0), 0.0);
  EXPECT_EQ(TypeBIntensity(flood, 0.0, -90.5), 0.0);
  const SlotPhotometry single =
      testing::MakeTable(testing::AngleRange(-90, 90, 5), {0.0f}, FloodIntensity, true, 0);
  EXPECT_NEAR(TypeBIntensity(single, 0.0, 10.0), FloodIntensity(0.0, 10.0), 1e-9);
  EXPECT_EQ(TypeBIntensity(single, 0.1, 10.0), 0.0);
}

TEST(PointIlluminance, TiltedFloodlightLooksUpItsAxisWhereTheTiltPointsIt) {
  // At h = 10 with Tilt 60 the axis meets the ground 10 tan 60 = 17.32 m in front; the distance
  // there is 20 m, so E = I(0, 0) cos^3(60) / h^2.
  const SlotPhotometry flood = Floodlight(-30);
  const double expected = FloodIntensity(0, 0) * 0.125 / 100.0;
  const double ahead = 10.0 * std::tan(60 * kRad);
  const IlluminanceOptions options;
  ExpectOutdoor(flood, Placement(10.0f, 0.0f, 60.0f), options, 0.0, ahead, expected,
                1e-5 * expected);
  ExpectOutdoor(flood, Placement(10.0f, 90.0f, 60.0f), options, ahead, 0.0, expected,
                1e-5 * expected);
  // Straight below, the vertical angle is -60 after the tilt: below the table's -30.
  ExpectOutdoor(flood, Placement(10.0f, 0.0f, 60.0f), options, 0.0, 0.0, 0.0, 0.0);
  // Behind the luminaire the vertical angle leaves the table too.
  ExpectOutdoor(flood, Placement(10.0f, 0.0f, 60.0f), options, 0.0, -5.0, 0.0, 0.0);
  // Indoors a tilt is not applied.
  const LuminairePlacement tilted = Placement(3.0f, 0.0f, 60.0f);
  const LuminairePlacement level = Placement(3.0f);
  EXPECT_EQ(IndoorPointIlluminance(flood, tilted, 0.5, 1.0, 0.0, options),
            IndoorPointIlluminance(flood, level, 0.5, 1.0, 0.0, options));
  EXPECT_EQ(PointEvaluator(flood, tilted, Plane::Indoor, 0.0, options).Evaluate(0.5, 1.0),
            PointEvaluator(flood, level, Plane::Indoor, 0.0, options).Evaluate(0.5, 1.0));
}

// The Type B angles from the geometry: V is the elevation of the point in the vertical plane of
// the aim (aim turned clockwise from +Y by Orientation), less the tilt, and H its angle off that
// plane, asin(across / distance).
TEST(PointIlluminance, TypeBAnglesMatchTheFloodlightGeometry) {
  const SlotPhotometry flood = Floodlight();
  std::mt19937 random(7);
  std::uniform_real_distribution<double> offset(-40.0, 40.0);
  struct Aim {
    float orientation, tilt;
  };
  for (const Aim& aim : {Aim{0, 0}, Aim{35, 20}, Aim{-150, 45}, Aim{90, 70}}) {
    const double h = 12.0;
    const LuminairePlacement lum = Placement(12.0f, aim.orientation, aim.tilt);
    for (int n = 0; n < 200; ++n) {
      const double X = offset(random), Y = offset(random);
      const double o = aim.orientation * kRad;
      const double along = X * std::sin(o) + Y * std::cos(o);
      const double across = X * std::cos(o) - Y * std::sin(o);
      const double d = std::sqrt(X * X + Y * Y + h * h);
      const double V = std::atan2(along, h) * kDeg - aim.tilt;
      const double H = std::asin(across / d) * kDeg;
      const double expected =
          V < -90 || V > 90 ? 0.0 : FloodIntensity(H, V) * std::pow(h / d, 3) / (h * h);
      ExpectOutdoor(flood, lum, {}, X, Y, expected, 1e-5 * expected + 1e-9);
    }
  }
}

using testing::Shape;
using testing::Shapes;

TEST(PointEvaluator, AgreesWithTheLiteralFormEverywhere) {
  std::mt19937 random(2024);
  std::uniform_real_distribution<double> offset(-30.0, 30.0);
  for (const Shape& shape : Shapes()) {
    for (const float orientation : {0.0f, 37.5f, -135.0f, 180.0f, 290.0f}) {
      for (const float tilt : {0.0f, 25.0f, 65.0f}) {
        if (!shape.slot.IsTypeB && tilt != 0.0f) continue;  // tilt is a floodlight's only
        for (const bool cie : {false, true}) {
          for (const Plane plane : {Plane::Indoor, Plane::OutdoorHorizontal}) {
            SCOPED_TRACE(shape.name + " orientation " + std::to_string(orientation) + " tilt " +
                         std::to_string(tilt) + (cie ? " CIE" : "") +
                         (plane == Plane::Indoor ? " indoor" : " outdoor"));
            const LuminairePlacement lum = Placement(6.5f, orientation, tilt);
            const IlluminanceOptions options{0.85, cie};
            const PointEvaluator evaluator(shape.slot, lum, plane, 0.8, options);
            int lit = 0;
            for (int n = 0; n < 300; ++n) {
              // Points on the axes and below the luminaire too, where the angles have cases.
              const double X = n % 7 == 0 ? 0.0 : offset(random);
              const double Y = n % 11 == 0 ? 0.0 : offset(random);
              const double literal =
                  plane == Plane::Indoor
                      ? IndoorPointIlluminance(shape.slot, lum, X, Y, 0.8, options)
                      : HorizontalPointIlluminance(shape.slot, lum, X, Y, options);
              ASSERT_NEAR(evaluator.Evaluate(X, Y), literal, 1e-5 * std::fabs(literal) + 1e-12)
                  << "at " << X << ", " << Y;
              lit += literal > 0.0;
            }
            EXPECT_GT(lit, 30);  // the comparison is not one of zeros
          }
        }
      }
    }
  }
}

// The row method over every table shape, orientation, convention, tilt and plane: each point is
// what Evaluate gives bit for bit, on every vector width, and within 1e-5 of the literal form.
// The rows cross a block boundary, end on an odd point and pass below the luminaire and along
// the diagonals.
TEST(PointEvaluator, RowsAgreeWithSinglePointsAndTheLiteralForm) {
  std::vector<double> xs;
  for (int k = 0; k < 151; ++k) xs.push_back(-15.0 + 0.2 * k);
  for (const Shape& shape : Shapes()) {
    for (const float orientation : {0.0f, 45.0f, -135.0f, 180.0f, 290.0f}) {
      for (const float tilt : {0.0f, 40.0f}) {
        if (!shape.slot.IsTypeB && tilt != 0.0f) continue;
        for (const bool cie : {false, true}) {
          for (const Plane plane : {Plane::Indoor, Plane::OutdoorHorizontal}) {
            SCOPED_TRACE(shape.name + " orientation " + std::to_string(orientation) + " tilt " +
                         std::to_string(tilt) + (cie ? " CIE" : "") +
                         (plane == Plane::Indoor ? " indoor" : " outdoor"));
            const LuminairePlacement lum = Placement(4.0f, orientation, tilt);
            const IlluminanceOptions options{0.85, cie};
            const PointEvaluator evaluator(shape.slot, lum, plane, 0.8, options);
            int lit = 0;
            for (const double Y : {-7.0, -2.2, 0.0, 3.4}) {
              for (const double shift : {0.0, 0.6}) {
                const int count = static_cast<int>(xs.size());
                const std::vector<float> row = testing::AtEveryLaneWidth(count, [&](float* out) {
                  evaluator.EvaluateRow(xs.data(), count, shift, Y, out);
                });
                for (size_t k = 0; k < xs.size(); ++k) {
                  const double X = xs[k] + shift;
                  const double literal =
                      plane == Plane::Indoor
                          ? IndoorPointIlluminance(shape.slot, lum, X, Y, 0.8, options)
                          : HorizontalPointIlluminance(shape.slot, lum, X, Y, options);
                  ASSERT_EQ(row[k], evaluator.Evaluate(X, Y)) << "at " << X << ", " << Y;
                  ASSERT_NEAR(row[k], literal, 1e-5 * std::fabs(literal) + 1e-12)
                      << "at " << X << ", " << Y;
                  lit += literal > 0.0;
                }
              }
            }
            EXPECT_GT(lit, 100);
          }
        }
      }
    }
  }
}

// A table whose 360 degree plane gives twice the 0 degree one: on the lines where C lands on
// the seam, the evaluator takes the plane the literal form takes, for every orientation within a
// turn either way and both conventions.
TEST(PointEvaluator, TakesTheLiteralPlaneOnTheSeamOfAFullCircle) {
  const SlotPhotometry slot = testing::MakeTable(
      testing::AngleRange(0, 90, 5), testing::AngleRange(0, 360, 45),
      [](double c, double g) { return (c == 360.0 ? 2000.0 : 1000.0 + c) - 5.0 * g; });
  ASSERT_EQ(slot.Symmetry, 0);
  // Straight up the plan, CIEOrient false, Orientation 0: C = 90 - 90 lies on the seam; the
  // literal form keeps 0, so the intensity is plane 0's.
  {
    const double h = 3.0, Y = 3.0;  // gamma 45
    const double expected = (1000.0 - 5.0 * 45.0) * std::pow(std::cos(45.0 * kRad), 3) / (h * h);
    EXPECT_NEAR(HorizontalPointIlluminance(slot, Placement(3.0f), 0.0, Y, {}), expected,
                1e-5 * expected);
    const PointEvaluator evaluator(slot, Placement(3.0f), Plane::OutdoorHorizontal, 0.0, {});
    EXPECT_NEAR(evaluator.Evaluate(0.0, Y), expected, 1e-5 * expected);
  }
  const double points[][2] = {{2, 0},      {-2, 0},      {0, 2},      {0, -2}, {1.5, 1.5},
                              {-1.5, 1.5}, {-1.5, -1.5}, {1.5, -1.5}, {0, 0}};
  for (int turn = -8; turn <= 8; ++turn) {
    const auto orientation = static_cast<float>(45 * turn);
    for (const bool cie : {false, true}) {
      const IlluminanceOptions options{1.0, cie};
      const LuminairePlacement lum = Placement(3.0f, orientation);
      const PointEvaluator evaluator(slot, lum, Plane::OutdoorHorizontal, 0.0, options);
      for (const auto& p : points) {
        const double literal = HorizontalPointIlluminance(slot, lum, p[0], p[1], options);
        EXPECT_NEAR(evaluator.Evaluate(p[0], p[1]), literal, 1e-5 * literal)
            << "orientation " << orientation << (cie ? " CIE" : "") << " at " << p[0] << ", "
            << p[1];
      }
    }
  }
}

TEST(PointEvaluator, GivesTheSameResultsFromManyThreads) {
  const SlotPhotometry slot = Shapes()[2].slot;
  const PointEvaluator evaluator(slot, Placement(5.0f, 30.0f), Plane::OutdoorHorizontal, 0.0,
                                 {0.9, false});
  const auto row = [&](int j, float* out) {
    for (int i = 0; i < 200; ++i) out[i] = evaluator.Evaluate(-20.0 + 0.2 * i, -20.0 + 0.2 * j);
  };
  const testing::GridOnThreads grid = testing::FillRowsOnThreads(200, row);
  EXPECT_EQ(grid.serial, grid.parallel);
}

TEST(PointEvaluator, DefaultEvaluatorGivesNothing) {
  EXPECT_EQ(PointEvaluator().Evaluate(0.0, 0.0), 0.0f);
  EXPECT_EQ(PointEvaluator().Evaluate(3.0, -2.0), 0.0f);
}

}  // namespace
}  // namespace veltaro
