#include "photometry/PointIlluminance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "photometry/PhotometryTables.h"

namespace veltaro {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;

LuminairePlacement Placement(float height, float orientation = 0.0f, float tilt = 0.0f) {
  LuminairePlacement lum;
  lum.MountingHeight = height;
  lum.Orientation = orientation;
  lum.Tilt = tilt;
  return lum;
}

TEST(PointIlluminance, UniformPointSourceFollowsTheCosineCubedLaw) {
  const IESFileData slot =
      test::MakeRotational(test::AngleRange(0, 180, 5), [](double) { return 1000.0; });
  const LuminairePlacement lum = Placement(3.7f);
  const IlluminanceOptions options;
  const PointEvaluator evaluator(slot, lum, PointEvaluator::Plane::Indoor, 0.7, options);
  const double h = 3.7f - 0.7;
  for (double x = -10; x <= 10; x += 2.5) {
    for (double y = -10; y <= 10; y += 2.5) {
      const double cosGamma = h / std::sqrt(h * h + x * x + y * y);
      const double expected = 1000.0 * std::pow(cosGamma, 3) / (h * h);
      EXPECT_NEAR(IndoorPointIlluminance(slot, lum, x, y, 0.7, options), expected, 1e-5 * expected);
      EXPECT_NEAR(evaluator.Evaluate(x, y), expected, 1e-5 * expected);
    }
  }
}

}  // namespace
}  // namespace veltaro
