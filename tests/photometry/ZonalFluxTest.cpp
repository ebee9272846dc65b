#include "photometry/ZonalFlux.h"

#include <gtest/gtest.h>

#include <cmath>

#include "photometry/PhotometryTables.h"

namespace veltaro {
namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(ZonalFlux, UniformSourceEmitsFourPiTimesItsIntensity) {
  IESFileData slot =
      test::MakeRotational(test::AngleRange(0, 180, 5), [](double) { return 250.0; });
  slot.LumenScale = 1.5f;
  ZonalQuantities zq;
  ASSERT_TRUE(ComputeZonalFlux(slot, zq));
  EXPECT_NEAR(zq.TotalFlux, 4.0 * kPi * 250.0 * 1.5, 1e-9 * zq.TotalFlux);
  EXPECT_NEAR(zq.DownFraction, 0.5, 1e-12);
  EXPECT_NEAR(zq.UpFraction, 0.5, 1e-12);
}

}  // namespace
}  // namespace veltaro
