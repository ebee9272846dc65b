// The grid loops use their own arc tangent and intensity lookup; both must agree with the
// library's atan and with the photometry's lookups.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/outdoor/FastArcTangent.h"
#include "engine/outdoor/IntensityLookup.h"
#include "engine/outdoor/RowLookup.h"
#include "engine/photometry/PointIlluminance.h"
#include "tests/outdoor/OutdoorFixtures.h"

namespace veltaro {
namespace {

TEST(FastArcTangent, AgreesWithTheLibrary) {
  for (double x = -60.0; x <= 60.0; x += 0.000731) {
    const double expected = std::atan(x) * test::kDeg;
    ASSERT_NEAR(FastArcTangent::Degrees(x), expected, 1e-13) << x;
  }
  for (double x : {0.0, 1.0, -1.0, 1e-300, 1e300, 0.5 / 64, 1.0 / 64})
    EXPECT_NEAR(FastArcTangent::Degrees(x), std::atan(x) * test::kDeg, 1e-13) << x;
  EXPECT_EQ(FastArcTangent::RatioDegrees(0.0, 3.0), 0.0);
  EXPECT_EQ(FastArcTangent::RatioDegrees(3.0, 0.0), 90.0);
  EXPECT_NEAR(FastArcTangent::RatioDegrees(2.0, 7.0), std::atan2(2.0, 7.0) * test::kDeg, 1e-13);
  EXPECT_NEAR(FastArcTangent::RatioDegrees(7.0, 2.0), std::atan2(7.0, 2.0) * test::kDeg, 1e-13);
  EXPECT_TRUE(std::isnan(FastArcTangent::Degrees(std::nan(""))));
}

TEST(IntensityLookup, AgreesWithThePhotometryLookups) {
  // Even steps, uneven steps, every symmetry code and a Type B table; angles inside, on and outside
  // the tables.
  const auto shape = [](double h, double v) { return 100.0 + 3.0 * h + 0.5 * v * v / 10.0; };
  std::vector<IESFileData> tables{
      test::MakeTable(test::AngleRange(0, 90, 2.5), test::AngleRange(0, 90, 15), shape),
      test::MakeTable(test::AngleRange(0, 180, 5), test::AngleRange(90, 270, 22.5), shape),
      test::MakeTable(test::AngleRange(0, 90, 10), test::AngleRange(0, 180, 10), shape),
      test::MakeTable({0, 1, 3, 7, 15, 30, 45, 60, 75, 90}, {0, 10, 45, 100, 200, 300, 360}, shape),
      test::RotationalTable(85),
      test::FloodTable(30, 7.5),
      test::MakeTable({-20, -5, 0, 2, 12, 40}, {-33, -10, 0, 10, 33}, shape, true, 0),
  };
  for (size_t t = 0; t < tables.size(); ++t) {
    const IESFileData& slot = tables[t];
    const IntensityLookup lookup(slot);
    std::vector<double> as, bs;
    for (double a = -400.0; a <= 400.0; a += 1.37) as.push_back(a);
    for (double b = -100.0; b <= 200.0; b += 0.91) bs.push_back(b);
    for (float h : slot.HorzAngles)
      for (double d : {-1e-9, 0.0, 1e-9}) as.push_back(h + d);
    for (float v : slot.VertAngles)
      for (double d : {-1e-9, 0.0, 1e-9}) bs.push_back(v + d);
    for (double a : as) {
      for (double b : bs) {
        if (slot.IsTypeB) {
          const double expected = TypeBIntensity(slot, a, b);
          ASSERT_NEAR(lookup.TypeB(a, b), expected, 1e-9 * std::fabs(expected))
              << "table " << t << " at " << a << ", " << b;
        } else {
          const double expected = TypeCIntensity(slot, b, a);
          ASSERT_NEAR(lookup.TypeC(b, a), expected, 1e-9 * std::fabs(expected))
              << "table " << t << " at " << b << ", " << a;
        }
      }
    }
  }
}

// The row kernels index evenly stepped tables on vector lanes; at, between and beyond every
// tabulated angle they must find what the lookup's own search finds.
TEST(IntensityLookup, LaneIndexingAgreesWithTheLookup) {
  const auto shape = [](double h, double v) { return 100.0 + 3.0 * h + 0.5 * v * v / 10.0; };
  const std::vector<IESFileData> tables{
      test::MakeTable(test::AngleRange(0, 90, 2.5), test::AngleRange(0, 90, 15), shape),
      test::MakeTable(test::AngleRange(0, 180, 1.25), test::AngleRange(90, 270, 22.5), shape),
      test::RotationalTable(85),
      test::FloodTable(30, 7.5),
      test::MakeTable(test::AngleRange(-44, 44, 2), test::AngleRange(-44, 44, 2), shape, true, 0),
  };
  for (size_t t = 0; t < tables.size(); ++t) {
    const IESFileData& slot = tables[t];
    const bool verticalOnly = slot.NumHorzAngles == 1;
    const IntensityLookup lookup(slot);
    ASSERT_TRUE(lookup.Indexable(verticalOnly)) << t;
    const IntensityLookup::Indexing indexing = lookup.RowIndexing();
    std::vector<double> hs{-1e300, std::nan("")}, vs{1e300, std::nan("")};
    for (float h : slot.HorzAngles)
      for (double d : {-1e-9, 0.0, 1e-9, 0.4}) hs.push_back(h + d);
    for (float v : slot.VertAngles)
      for (double d : {-1e-9, 0.0, 1e-9, 0.3}) vs.push_back(v + d);
    for (double h : hs)
      for (size_t k = 0; k + 1 < vs.size(); k += 2) {
        RowBlock block;
        const lanes::Pair vert{vs[k], vs[k + 1]}, horz{h, h}, factor{1.0, 1.0};
        float out[2];
        if (verticalOnly) {
          lanes::Stage<lanes::Pair, true, true>(indexing, block, 0, vert, horz, factor);
          FinishRowBlock<lanes::Pair, true, true>(lookup, block, 2, out);
        } else {
          lanes::Stage<lanes::Pair, true, false>(indexing, block, 0, vert, horz, factor);
          FinishRowBlock<lanes::Pair, true, false>(lookup, block, 2, out);
        }
        for (int lane = 0; lane < 2; ++lane) {
          const double v = vs[k + static_cast<size_t>(lane)];
          // The kernels' vertical angles are never negative, so a single plane is read at the
          // angle as it stands, without TypeC's mirror about 0.
          const double expected = lookup.TypeB(verticalOnly ? 0.0 : h, v);
          ASSERT_EQ(out[lane], static_cast<float>(expected))
              << "table " << t << " at " << h << ", " << v;
        }
      }
  }
}

}  // namespace
}  // namespace veltaro
