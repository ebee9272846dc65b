#include "engine/photometry/ZonalFlux.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/PhotometryTables.h"

namespace veltaro {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;

std::vector<float> Join(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(ZonalFlux, VerticalAnglesConformOnlyWhenEveryZoneCentreIsTabulated) {
  std::vector<float> noisy;  // every zone centre written as 4.9999, 14.9999, ...
  for (int k = 0; k <= 36; ++k) noisy.push_back(static_cast<float>(5 * k - (k % 2 ? 1e-4 : 0)));
  std::vector<float> tooNoisy = noisy;
  tooNoisy[1] = 4.998f;
  struct Case {
    std::string name;
    std::vector<float> vert;
    bool conforms;
    bool downwardOnly;
  };
  const std::vector<Case> cases = {
      {"5 degree steps", testing::AngleRange(0, 180, 5), true, false},
      {"2.5 degree half zones to 90", testing::AngleRange(0, 90, 2.5), true, true},
      {"2.5 degree half zones to 180", testing::AngleRange(0, 180, 2.5), true, false},
      {"10 degree steps", testing::AngleRange(0, 180, 10), false, false},
      {"5 degree steps to 90", testing::AngleRange(0, 90, 5), true, true},
      {"95 missing, table goes on",
       Join(testing::AngleRange(0, 90, 5), testing::AngleRange(100, 180, 10)), false, false},
      {"centres with rounding noise", noisy, true, false},
      {"a centre 0.002 off", tooNoisy, false, false},
      {"half zones ending at a centre", {0.0f, 2.5f, 5.0f}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SlotPhotometry slot = testing::MakeRotational(c.vert, [](double) { return 100.0; });
    ZonalQuantities zq;
    ASSERT_EQ(ComputeZonalFlux(slot, zq), c.conforms);
    if (!c.conforms) continue;
    EXPECT_GT(zq.TotalFlux, 0.0);
    if (c.downwardOnly) {
      for (int k = 10; k <= 18; ++k) EXPECT_EQ(zq.ZoneFlux[k], 0.0) << "zone " << k;
      EXPECT_EQ(zq.DownFraction, 1.0);
      EXPECT_EQ(zq.UpFraction, 0.0);
    } else {
      EXPECT_NEAR(zq.DownFraction, 0.5, 1e-6);
      EXPECT_NEAR(zq.UpFraction, 0.5, 1e-6);
    }
  }
}

TEST(ZonalFlux, UniformSourceEmitsFourPiTimesItsIntensity) {
  // The zone boundaries telescope, so a constant intensity integrates exactly in either mode.
  for (const double step : {5.0, 2.5}) {
    SCOPED_TRACE(step);
    SlotPhotometry slot =
        testing::MakeRotational(testing::AngleRange(0, 180, step), [](double) { return 250.0; });
    slot.LumenScale = 1.5f;
    ZonalQuantities zq;
    ASSERT_TRUE(ComputeZonalFlux(slot, zq));
    EXPECT_NEAR(zq.TotalFlux, 4.0 * kPi * 250.0 * 1.5, 1e-9 * zq.TotalFlux);
    EXPECT_NEAR(zq.DownFraction, 0.5, 1e-12);
    EXPECT_NEAR(zq.UpFraction, 0.5, 1e-12);
  }
}

TEST(ZonalFlux, LambertianDownlightEmitsPiTimesItsPeakWithinTheZonalRuleAccuracy) {
  // I0 cos(gamma) emits pi I0. The zone-centre rule is within 0.4 %, the half-zone rule closer.
  const auto lambertian = [](double v) { return 1000.0 * std::cos(v * kRad); };
  ZonalQuantities whole, half;
  ASSERT_TRUE(
      ComputeZonalFlux(testing::MakeRotational(testing::AngleRange(0, 90, 5), lambertian), whole));
  ASSERT_TRUE(
      ComputeZonalFlux(testing::MakeRotational(testing::AngleRange(0, 90, 2.5), lambertian), half));
  const double exact = kPi * 1000.0;
  EXPECT_NEAR(whole.TotalFlux, exact, 0.005 * exact);
  EXPECT_NEAR(half.TotalFlux, exact, 0.0015 * exact);
  EXPECT_LT(std::fabs(half.TotalFlux - exact), std::fabs(whole.TotalFlux - exact));
  EXPECT_EQ(whole.DownFraction, 1.0);
  EXPECT_EQ(half.UpFraction, 0.0);
  // Zone 1 of the whole-zone rule: the 5 degree intensity over the cap's solid angle.
  EXPECT_NEAR(whole.ZoneFlux[1], lambertian(5) * 2 * kPi * (1 - std::cos(10 * kRad)), 1e-6);
}

// A file tabulated over the planes of its symmetry must give the flux of the same luminaire
// tabulated over the whole circle, so that planes on a symmetry axis weigh less.
TEST(ZonalFlux, SymmetricTablesWeighTheirPlanesLikeTheWholeCircle) {
  const auto intensity = [](double c, double v) {
    return (300.0 + 2.0 * c + 0.5 * c * std::cos(c * kRad)) * (1.0 + std::sin(v * kRad));
  };
  struct Case {
    std::vector<float> planes;
    std::function<double(double)> fold;  // a full-circle plane to the tabulated one
  };
  const std::vector<Case> cases = {
      {testing::AngleRange(0, 90, 30),
       [](double c) {
         if (c <= 90) return c;
         if (c <= 180) return 180 - c;
         if (c <= 270) return c - 180;
         return 360 - c;
       }},
      {testing::AngleRange(90, 270, 30),
       [](double c) { return c < 90 ? 180 - c : (c > 270 ? 540 - c : c); }},
      {testing::AngleRange(0, 180, 30), [](double c) { return c > 180 ? 360 - c : c; }},
  };
  for (const Case& c : cases) {
    const SlotPhotometry part =
        testing::MakeTable(testing::AngleRange(0, 180, 5), c.planes, intensity);
    SCOPED_TRACE("symmetry " + std::to_string(part.Symmetry));
    ASSERT_NE(part.Symmetry, 0);
    const SlotPhotometry full =
        testing::MakeTable(testing::AngleRange(0, 180, 5), testing::AngleRange(0, 360, 30),
                           [&](double h, double v) { return intensity(c.fold(h), v); });
    ASSERT_EQ(full.Symmetry, 0);
    ZonalQuantities zqPart, zqFull;
    ASSERT_TRUE(ComputeZonalFlux(part, zqPart));
    ASSERT_TRUE(ComputeZonalFlux(full, zqFull));
    for (int k = 1; k <= 18; ++k)
      EXPECT_NEAR(zqPart.ZoneFlux[k], zqFull.ZoneFlux[k], 1e-9 * zqFull.ZoneFlux[k]) << k;
  }
}

TEST(ZonalFlux, ReportsNonConformityForAnEmptyTable) {
  SlotPhotometry slot;
  ZonalQuantities zq;
  EXPECT_FALSE(ComputeZonalFlux(slot, zq));
}

TEST(ZonalMultiplier, FallsWithZoneAndRoomCavityRatio) {
  EXPECT_NEAR(ZonalMultiplier(2, 1.0), std::exp(-0.041), 1e-12);
  for (int z = 0; z <= 9; ++z) EXPECT_EQ(ZonalMultiplier(z, 0.0), 1.0) << z;
  for (const double rcr : {0.5, 1.0, 2.5, 5.0, 10.0}) {
    EXPECT_EQ(ZonalMultiplier(0, rcr), 1.0);
    EXPECT_EQ(ZonalMultiplier(1, rcr), 1.0);
    for (int z = 2; z <= 9; ++z) {
      EXPECT_LT(ZonalMultiplier(z, rcr), ZonalMultiplier(z - 1, rcr)) << z << " at " << rcr;
      EXPECT_LT(ZonalMultiplier(z, rcr * 1.5), ZonalMultiplier(z, rcr)) << z << " at " << rcr;
    }
  }
}

TEST(DirectRatio, IsOneWithoutCavityOrForLightInTheFirstZoneAndZeroWithoutDownwardLight) {
  ZonalQuantities zq;
  ASSERT_TRUE(ComputeZonalFlux(
      testing::MakeRotational(testing::AngleRange(0, 180, 5), [](double v) { return 100.0 + v; }),
      zq));
  zq.RoomCavityRatio = 0.0;
  EXPECT_NEAR(DirectRatio(zq), 1.0, 1e-12);
  zq.RoomCavityRatio = 3.0;
  const double spread = DirectRatio(zq);
  EXPECT_GT(spread, 0.0);
  EXPECT_LT(spread, 1.0);

  // A narrow downlight: only the 5 degree angle emits, so all of it is in zone 1.
  ASSERT_TRUE(ComputeZonalFlux(testing::MakeRotational(testing::AngleRange(0, 90, 5),
                                                       [](double v) { return v == 5 ? 1e4 : 0.0; }),
                               zq));
  zq.RoomCavityRatio = 8.0;
  EXPECT_NEAR(DirectRatio(zq), 1.0, 1e-12);

  ZonalQuantities up;
  up.ZoneFlux[12] = 500.0;
  up.TotalFlux = 500.0;
  up.UpFraction = 1.0;
  up.RoomCavityRatio = 2.0;
  EXPECT_EQ(DirectRatio(up), 0.0);
}

TEST(RoomQuantities, CavityRatioAreaAndLampFluxOfTheSlot) {
  auto model = std::make_unique<ProjectModel>();  // defaults: 6 x 4 m, ceiling 2.7, plane 0.7
  model->MaintainanceFactor = 0.8f;
  SlotPhotometry& slot = model->Slots[3];
  slot.NumLamps = 2;
  slot.LumensPerLamp = 1500.0f;
  slot.LumenScale = 1.2f;
  model->Counts[3] = 3;
  ZonalQuantities zq;
  ComputeRoomQuantities(*model, 3, zq);
  EXPECT_EQ(zq.ZoneSlot, 3);
  EXPECT_NEAR(zq.RoomCavityRatio, 5.0 * 2.0 * 10.0 / 24.0, 1e-6);
  EXPECT_NEAR(zq.RoomArea, 24.0, 1e-9);
  EXPECT_NEAR(zq.SlotLampFlux, 2 * 3 * 1500 * 1.2 * 0.8, 1e-3);

  // The quick layout's slot counts one luminaire; the roadway slot has none in a room.
  model->Slots[5].LumensPerLamp = 3000.0f;
  ComputeRoomQuantities(*model, 5, zq);
  EXPECT_NEAR(zq.SlotLampFlux, 3000 * 0.8, 1e-3);
  ComputeRoomQuantities(*model, 26, zq);
  EXPECT_EQ(zq.ZoneSlot, 26);
  EXPECT_EQ(zq.SlotLampFlux, 0.0);
}

}  // namespace
}  // namespace veltaro
