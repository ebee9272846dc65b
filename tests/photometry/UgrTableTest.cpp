#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>

#include "engine/glare/UgrTable.h"
#include "engine/photometry/LuminousOpening.h"
#include "tests/support/PhotometryTables.h"

namespace veltaro {
namespace {

using testing::AngleRange;
using testing::MakeRotational;
using testing::MakeTable;

constexpr double kRad = std::numbers::pi / 180.0;

const GuthPositionIndex& Guth() {
  static const GuthPositionIndex table = GuthPositionIndex::Load().value();
  return table;
}
const Cie190Factors& Factors() {
  static const Cie190Factors factors = Cie190Factors::Load().value();
  return factors;
}

// A flat 0.6 m x 0.6 m panel of uniform luminance: I = I0 cos(gamma) downwards, 1000 lm.
SlotPhotometry Panel() {
  const double i0 = 1000.0 / std::numbers::pi;
  SlotPhotometry d = MakeTable(AngleRange(0, 180, 5), AngleRange(0, 90, 15), [&](double, double v) {
    return v < 90.0 ? i0 * std::cos(v * kRad) : 0.0;
  });
  d.Width = d.Length = 0.6f;
  d.IsMetres = true;
  return d;
}

TEST(UgrTable, BackgroundLuminanceOfTheWorkedCase) {
  // A room of 4H x 8H (8 m x 16 m at H = 2 m) at SHR 1 holds 4 x 8 = 32 luminaires; its walls
  // between the luminaires' plane and the eye's are 2 (8 + 16) 2 = 96 m^2. Room index
  // k = 4 x 8 / 12 = 2.667: F_GL = 0.280, 0.165, 0.499, 0.006. Reflectances 70/50/20:
  // FT.FW 0.115, FT.WW-1 0.211, FT.CW 0.307.
  // A luminaire of 1000 lm of uniform intensity over the lower half space puts a quarter of its
  // flux in each cone of pi/2 sr: cumulative fractions 0.25, 0.5, 0.75, 1; nothing upwards.
  // Floor: 0.280 x 0.25 + 0.165 x 0.5 + 0.499 x 0.75 + 0.006 x 1 = 0.53275; walls 0.46725.
  // Wall flux 32 x 1000 x (0.53275 x 0.115 + 0.46725 x 0.211) = 32 x 1000 x 0.1598561
  // = 5115.40 lm; Lb = 5115.40 / 96 / pi = 16.961 cd/m^2.
  ConeFluxFractions f;
  f.cumulative = {0.25, 0.5, 0.75, 1.0};
  const auto fgl = Factors().Fgl(32.0 / 12.0);
  const auto ft = Factors().Ft("70/50/20", 4, 8);
  ASSERT_TRUE(fgl && ft);
  const double lb = TabularBackgroundLuminance(f, 1000.0, 32, 8.0, 16.0, 2.0, *fgl, *ft);
  EXPECT_NEAR(lb, 32.0 * 1000.0 * (0.53275 * 0.115 + 0.46725 * 0.211) / 96.0 / std::numbers::pi,
              1e-9);
  EXPECT_NEAR(lb, 16.961, 0.001);
  // The same luminaire sending a fifth of its flux upwards adds 32 x 1000 x 0.2 x 0.307 lm.
  ConeFluxFractions up;
  up.cumulative = {0.2, 0.4, 0.6, 0.8};
  up.up = 0.2;
  EXPECT_NEAR(TabularBackgroundLuminance(up, 1000.0, 32, 8.0, 16.0, 2.0, *fgl, *ft),
              32.0 * 1000.0 * (0.8 * 0.53275 * 0.115 + 0.8 * 0.46725 * 0.211 + 0.2 * 0.307) / 96.0 /
                  std::numbers::pi,
              1e-9);
}

TEST(UgrTable, ConeFractionsOfAUniformSourceAreQuarters) {
  // Uniform intensity over the lower half space: the flux within gamma is 2 pi I (1 - cos gamma),
  // so each cone of pi/2 sr holds a quarter of it. The cone edges at 41.4 and 75.5 degrees cut
  // 5 degree intervals, whose constant intensity the cut keeps exact.
  const SlotPhotometry d = MakeRotational(AngleRange(0, 90, 5), [](double) { return 100.0; });
  double total = 0.0;
  const ConeFluxFractions f = ConeFluxFractionsOf(d, &total);
  EXPECT_NEAR(total, 2.0 * std::numbers::pi * 100.0, 1e-9);
  EXPECT_NEAR(f.cumulative[0], 0.25, 1e-12);
  EXPECT_NEAR(f.cumulative[1], 0.5, 1e-12);
  EXPECT_NEAR(f.cumulative[2], 0.75, 1e-12);
  EXPECT_NEAR(f.cumulative[3], 1.0, 1e-12);
  EXPECT_EQ(f.up, 0.0);
}

TEST(UgrTable, HasTheStandardRoomsAndHigherReflectancesLowerIt) {
  const auto table = ComputeUgrTable(Panel(), 0.25, Guth(), Factors());
  ASSERT_TRUE(table.ok()) << table.message().FullText();
  ASSERT_EQ(table->rooms.size(), 19u);
  EXPECT_EQ(table->rooms.front().x, 2);
  EXPECT_EQ(table->rooms.front().y, 2);
  EXPECT_EQ(table->rooms.back().x, 12);
  EXPECT_EQ(table->rooms.back().y, 8);
  EXPECT_DOUBLE_EQ(table->lampFlux, 1000.0);
  for (const UgrTableRoom& room : table->rooms) {
    for (size_t r = 0; r < 5; ++r) {
      ASSERT_TRUE(std::isfinite(room.crosswise[r])) << room.x << "H x " << room.y << "H";
      EXPECT_GT(room.crosswise[r], 10.0);
      EXPECT_LT(room.crosswise[r], 35.0);
    }
    // 70/50/20 against 70/30/20 and 50/50/20 against 50/30/20: lighter walls; 50/30/20 against
    // 30/30/20: a lighter ceiling.
    EXPECT_LT(room.crosswise[0], room.crosswise[1]);
    EXPECT_LT(room.crosswise[2], room.crosswise[3]);
    EXPECT_LT(room.crosswise[3], room.crosswise[4]);
    // A square panel of uniform luminance looks the same from either side.
    for (size_t r = 0; r < 5; ++r) EXPECT_NEAR(room.crosswise[r], room.endwise[r], 1e-9);
  }
}

TEST(UgrTable, TwiceTheLampFluxAddsEightTimesLogTwo) {
  SlotPhotometry bright = Panel();
  for (float& c : bright.Candela) c *= 2.0f;
  bright.LumensPerLamp = 2000.0f;
  const auto base = ComputeUgrTable(Panel(), 1.0, Guth(), Factors());
  const auto twice = ComputeUgrTable(bright, 1.0, Guth(), Factors());
  ASSERT_TRUE(base.ok() && twice.ok());
  EXPECT_DOUBLE_EQ(twice->lampFlux, 2000.0);
  for (size_t k = 0; k < base->rooms.size(); ++k)
    EXPECT_NEAR(twice->rooms[k].crosswise[0] - base->rooms[k].crosswise[0], 8.0 * std::log10(2.0),
                1e-6);
}

TEST(UgrTable, ALongSideShowsMoreAreaCrosswise) {
  // A 1.2 m x 0.2 m opening along C90-C270 with luminous sides 0.1 m high and an intensity
  // that is the same in every plane: seen across its length it shows the long sides, seen along
  // it the short ends, so the same intensity is spread over more area crosswise.
  SlotPhotometry d = Panel();
  d.Width = 0.2f;
  d.Length = 1.2f;
  d.Height = 0.1f;
  const auto table = ComputeUgrTable(d, 1.0, Guth(), Factors());
  ASSERT_TRUE(table.ok());
  for (const UgrTableRoom& room : table->rooms) EXPECT_LT(room.crosswise[0], room.endwise[0]);
}

TEST(UgrTable, TheHeadlineQuotesTheRoomOfFourByEightAtTheStandardSpacing) {
  const auto table = ComputeUgrTable(Panel(), 1.0, Guth(), Factors());
  ASSERT_TRUE(table.ok());
  const UgrTableRoom& room = table->rooms[10];
  ASSERT_EQ(room.x, 4);
  ASSERT_EQ(room.y, 8);
  char expected[160];
  std::snprintf(expected, sizeof expected,
                "4H x 8H, 70/50/20, SHR 1: crosswise %.1f, endwise %.1f (F0 = 1000 lm)",
                room.crosswise[0], room.endwise[0]);
  EXPECT_EQ(UgrTableHeadline(Panel()), expected);
  SlotPhotometry point = Panel();
  point.Width = point.Length = 0.0f;
  EXPECT_EQ(UgrTableHeadline(point), "UGR cannot be calculated: the file gives no luminous area");
}

// A 0.6 m square opening over a table of `vert` x `horz` degrees, Type B where asked.
SlotPhotometry Opened(std::vector<float> vert, std::vector<float> horz,
                      const std::function<double(double, double)>& intensity, bool typeB = false) {
  SlotPhotometry d = MakeTable(std::move(vert), std::move(horz), intensity, typeB);
  d.Width = d.Length = 0.6f;
  return d;
}

struct RefusalCase {
  const char* name;
  SlotPhotometry file;
  const char* message;
};

TEST(UgrTable, RefusesWhereTheMethodDoesNotApply) {
  const auto flat = [](double, double) { return 100.0; };
  SlotPhotometry pointSource = Panel();
  pointSource.Width = pointSource.Length = 0.0f;
  const std::vector<RefusalCase> cases = {
      {"point source", pointSource, "UGR cannot be calculated: the file gives no luminous area"},
      {"floodlight", Opened(AngleRange(-90, 90, 5), AngleRange(-90, 90, 5), flat, true),
       "UGR cannot be calculated: the method needs Type C photometry, the file gives Type B"},
      {"gamma to 60", Opened(AngleRange(0, 60, 5), AngleRange(0, 90, 15), flat),
       "UGR cannot be calculated: the file's vertical angles do not cover 0 to 90 degrees"},
      {"gamma steps of 10", Opened(AngleRange(0, 180, 10), AngleRange(0, 90, 15), flat),
       "UGR cannot be calculated: the file's vertical angles are more than 5 degrees apart"},
      {"C steps of 22.5", Opened(AngleRange(0, 180, 5), AngleRange(0, 90, 22.5), flat),
       "UGR cannot be calculated: the file's horizontal angles are more than 15 degrees apart"},
      {"mostly upward",
       Opened(AngleRange(0, 180, 5), {0.0f},
              [](double, double v) { return v > 90.0 ? 300.0 : 100.0; }),
       "UGR cannot be calculated: more than 65 % of the luminaire's flux goes upwards"},
      // Brighter toward C0 than toward C180: symmetric about C0-C180 only.
      {"asymmetric",
       Opened(AngleRange(0, 180, 5), AngleRange(0, 180, 15),
              [](double h, double v) {
                return v < 90.0 ? 100.0 + 20.0 * std::cos(h * kRad) * std::sin(v * kRad) : 0.0;
              }),
       "UGR cannot be calculated: the luminaire is not symmetric about its C0-C180 and C90-C270 "
       "planes within 5 % of its peak intensity"},
  };
  for (const RefusalCase& c : cases) {
    const auto refusal = UgrTableRefusal(c.file);
    ASSERT_TRUE(refusal.has_value()) << c.name;
    EXPECT_EQ(refusal->text, c.message) << c.name;
    const auto table = ComputeUgrTable(c.file, 1.0, Guth(), Factors());
    ASSERT_FALSE(table.ok()) << c.name;
    EXPECT_EQ(table.message().text, c.message) << c.name;
  }
  // Within 5 %: a 4 % difference between C0 and C180 is accepted.
  const SlotPhotometry nearly =
      Opened(AngleRange(0, 180, 5), AngleRange(0, 180, 15),
             [](double h, double v) { return v < 90.0 ? 100.0 + 2.0 * std::cos(h * kRad) : 0.0; });
  EXPECT_FALSE(UgrTableRefusal(nearly).has_value());
  // One cell copied wrong, 7.5 % of the peak below its three mirror images, in a table that is
  // otherwise symmetric: the plane's root mean square difference is 7.5 % / sqrt(37) = 1.2 %.
  SlotPhotometry typo = Opened(AngleRange(0, 180, 5), AngleRange(0, 360, 15),
                               [](double, double v) { return v < 90.0 ? 100.0 : 0.0; });
  typo.Candela[static_cast<size_t>(10) * 37 + 7] -= 7.5f;  // C150, gamma 35
  EXPECT_FALSE(UgrTableRefusal(typo).has_value());
}

}  // namespace
}  // namespace veltaro
