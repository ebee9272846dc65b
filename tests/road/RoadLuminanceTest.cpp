#include "engine/road/RoadLuminance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/road/ThresholdIncrement.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

using testing::Lum;

SlotPhotometry Isotropic() {
  return testing::MakeRotational(testing::AngleRange(0, 180, 5), [](double) { return 1000.0; });
}

RoadSurface R3() {
  return LoadRoadSurface("R3", 0.0).value();
}

RoadLuminaires One(const SlotPhotometry& slot, const LuminairePlacement& p, double mf = 1.0) {
  RoadLuminaires l;
  l.placements = {p};
  l.slot = &slot;
  l.options.MaintainanceFactor = mf;
  return l;
}

TEST(RoadLuminance, StraightBelowAnIsotropicSourceForEveryObserver) {
  const SlotPhotometry slot = Isotropic();
  const RoadSurface r3 = R3();
  const RoadLuminaires l = One(slot, Lum(30, 5, 10));
  // 1000 x r(0, 0) x 1e-4 / 10^2, wherever the observer stands.
  for (double oy : {0.5, 5.0, 9.5})
    EXPECT_NEAR(RoadPointLuminance(r3, l, 30, 5, -30, oy), 0.294, 1e-12) << oy;
  EXPECT_NEAR(RoadPointLuminance(r3, One(slot, Lum(30, 5, 10), 0.8), 30, 5, -30, 5), 0.8 * 0.294,
              1e-12);
}

TEST(RoadLuminance, BetaIsZeroWithTheLuminaireBeyondThePointInLine) {
  const SlotPhotometry slot = Isotropic();
  const RoadSurface r3 = R3();
  // tan epsilon 1: 1000 x r(beta, 1) x 1e-4 / 100.
  EXPECT_NEAR(RoadPointLuminance(r3, One(slot, Lum(40, 5, 10)), 30, 5, -30, 5), 0.362, 1e-12);
  EXPECT_NEAR(RoadPointLuminance(r3, One(slot, Lum(20, 5, 10)), 30, 5, -30, 5),
              10.0 * *r3.Coefficient(180.0, 1.0) * 1e-4, 1e-12);
  EXPECT_NEAR(RoadPointLuminance(r3, One(slot, Lum(30, 15, 10)), 30, 5, -30, 5),
              10.0 * *r3.Coefficient(90.0, 1.0) * 1e-4, 1e-12);
  // Beyond tan epsilon 12 a luminaire does not count.
  EXPECT_EQ(RoadPointLuminance(r3, One(slot, Lum(151, 5, 10)), 30, 5, -30, 5), 0.0);
}

TEST(RoadLuminance, FiguresOfAGrid) {
  // Two rows of three: Uo over the whole, Ul along the centre row only.
  const std::vector<double> grid = {1.0, 2.0, 3.0, 2.0, 4.0, 6.0};
  const LuminanceFigures f = SummariseLuminance(grid, 3, 1);
  EXPECT_DOUBLE_EQ(f.average, 3.0);
  EXPECT_DOUBLE_EQ(f.uo, 1.0 / 3.0);
  EXPECT_DOUBLE_EQ(f.ul, 2.0 / 6.0);
  EXPECT_DOUBLE_EQ(SummariseLuminance(grid, 3, 0).ul, 1.0 / 3.0);
}

TEST(ThresholdIncrement, VeilingLuminanceAndTheAgeFactor) {
  EXPECT_NEAR(VeilingConstant(23.0), 10.0019, 5e-5);
  EXPECT_NEAR(VeilingLuminance(1.0, 5.0, 23.0), 0.40008, 5e-6);
  EXPECT_GT(VeilingConstant(60.0), VeilingConstant(23.0));
  EXPECT_NEAR(ThresholdIncrementPercent(0.1, 1.0), 6.5, 1e-12);
  EXPECT_NEAR(ThresholdIncrementPercent(0.1, 2.0), 3.733, 5e-4);
  EXPECT_TRUE(ThresholdIncrementHolds(1.0));
  EXPECT_FALSE(ThresholdIncrementHolds(6.0));
  EXPECT_FALSE(ThresholdIncrementHolds(0.01));
}

TEST(ThresholdIncrement, LuminairesAheadBelowTheScreeningPlaneWithinTheCone) {
  const SlotPhotometry slot = Isotropic();
  // Eye at (0, 0, 1.5) looking 1 degree down along +x; a luminaire 50 m ahead at 10 m stands
  // atan(8.5 / 50) above the horizontal, so theta is that plus 1 degree.
  const double d2 = 50.0 * 50.0 + 8.5 * 8.5;
  const double theta = std::atan(8.5 / 50.0) / testing::kRad + 1.0;
  const double e = 1000.0 * std::cos(theta * testing::kRad) / d2;
  EXPECT_NEAR(VeilingLuminanceAt(One(slot, Lum(50, 0, 10)), 0, 0, 23.0).luminance,
              VeilingConstant(23.0) * e / (theta * theta), 1e-9);
  // Above the 20 degree plane (8.5 m up 20 m ahead), behind the eye, beyond 500 m: nothing.
  EXPECT_EQ(VeilingLuminanceAt(One(slot, Lum(20, 0, 10)), 0, 0, 23.0).luminance, 0.0);
  EXPECT_EQ(VeilingLuminanceAt(One(slot, Lum(-50, 0, 10)), 0, 0, 23.0).luminance, 0.0);
  EXPECT_EQ(VeilingLuminanceAt(One(slot, Lum(501, 0, 10)), 0, 0, 23.0).luminance, 0.0);
  // Far to the side: more than 60 degrees off the line of sight.
  EXPECT_EQ(VeilingLuminanceAt(One(slot, Lum(30, 60, 10)), 0, 0, 23.0).luminance, 0.0);
  // The maintenance factor does not enter: TI takes initial values.
  EXPECT_EQ(VeilingLuminanceAt(One(slot, Lum(50, 0, 10), 0.5), 0, 0, 23.0).luminance,
            VeilingLuminanceAt(One(slot, Lum(50, 0, 10)), 0, 0, 23.0).luminance);
}

// The r-table file as a user reads it: the tan epsilon of each row, the beta of each column and
// the cells (r x 10^4), read here without the engine's reader.
struct PlainTable {
  std::vector<double> tans, betas;
  std::vector<std::vector<double>> cells;
};

PlainTable ReadPlainTable(const std::string& path) {
  PlainTable t;
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  std::istringstream head(line);
  std::string field;
  std::getline(head, field, ',');  // tan_epsilon
  while (std::getline(head, field, ',')) t.betas.push_back(std::stod(field.substr(5)));  // beta_
  while (std::getline(in, line)) {
    std::istringstream row(line);
    std::getline(row, field, ',');
    t.tans.push_back(std::stod(field));
    t.cells.emplace_back();
    while (std::getline(row, field, ','))
      t.cells.back().push_back(field.empty() ? -1.0 : std::stod(field));
  }
  return t;
}

// The last index whose value is at most x, so that x lies between it and the next.
size_t Below(const std::vector<double>& v, double x) {
  size_t k = 0;
  while (k + 2 < v.size() && v[k + 1] <= x) ++k;
  return k;
}

// r x 10^4 at (beta, tan epsilon): straight lines between the four cells around the point, first
// along beta in both rows, then between the rows.
double HandR(const PlainTable& t, double beta, double tanEpsilon) {
  const size_t i = Below(t.tans, tanEpsilon);
  const size_t j = Below(t.betas, beta);
  const double u = (beta - t.betas[j]) / (t.betas[j + 1] - t.betas[j]);
  const double v = (tanEpsilon - t.tans[i]) / (t.tans[i + 1] - t.tans[i]);
  const double low = t.cells[i][j] + u * (t.cells[i][j + 1] - t.cells[i][j]);
  const double high = t.cells[i + 1][j] + u * (t.cells[i + 1][j + 1] - t.cells[i + 1][j]);
  return low + v * (high - low);
}

TEST(RoadLuminance, AgreesWithAHandCalculationOverTheR3TableFile) {
  // The observer's eye 1.5 m above the road, 60 m before the point P = (30, 3) in line with it
  // along +x; its height does not enter, the r-table standing for the 1 degree observation angle.
  // Two luminaires 10 m up of I = 1000 - 5 gamma cd (exact between the 5 degree table angles),
  // MF 0.8; L = MF x sum I(gamma) x r(beta, tan gamma) x 1e-4 / H^2.
  //  A at P + (6.6, 8.8): 11 m away, tan gamma = 1.1, gamma = 47.726 degrees, I = 761.368 cd;
  //    cos beta = 6.6 / 11 = 0.6, beta = 53.130 degrees. R3 cells (x 10^4): tan 1: 140 at beta
  //    45, 118 at 60; tan 1.25: 104, 83. Along beta (u = 0.54201): 128.076 and 92.618; between
  //    the rows (0.4): r = 113.893. L = 0.8 x 761.368 x 113.893e-4 / 100 = 0.069371 cd/m2.
  //  B at P + (-9.6, -7.2): 12 m away, tan gamma = 1.2, gamma = 50.194, I = 749.028 cd;
  //    cos beta = -0.8, beta = 143.130: between beta 135 and 150, 100 and 100 at tan 1, 77 and 77
  //    at tan 1.25: r = 100 + 0.8 (77 - 100) = 81.6. L = 0.8 x 749.028 x 81.6e-4 / 100 =
  //    0.048897 cd/m2.
  const PlainTable table =
      ReadPlainTable(std::string(VELTARO_TEST_DATA_DIR) + "/../../data/road-surfaces/R3.csv");
  ASSERT_EQ(table.tans.size(), 29u);
  ASSERT_EQ(table.betas.size(), 20u);
  constexpr double kDeg = 180.0 / 3.14159265358979323846;
  EXPECT_NEAR(HandR(table, std::acos(0.6) * kDeg, 1.1), 113.893, 5e-4);
  EXPECT_NEAR(HandR(table, std::acos(-0.8) * kDeg, 1.2), 81.6, 1e-9);

  const SlotPhotometry slot = testing::MakeRotational(testing::AngleRange(0, 180, 5),
                                                      [](double g) { return 1000.0 - 5.0 * g; });
  const RoadSurface r3 = R3();
  const double px = 30.0, py = 3.0;
  const double ox = px - 60.0, oy = py;
  struct Case {
    const char* name;
    std::vector<LuminairePlacement> placements;
    double hand;  // cd/m2, worked out above
  };
  const Case cases[] = {
      {"A", {Lum(36.6f, 11.8f, 10)}, 0.069371},
      {"B", {Lum(20.4f, -4.2f, 10)}, 0.048897},
      {"A and B", {Lum(36.6f, 11.8f, 10), Lum(20.4f, -4.2f, 10)}, 0.118268},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoadLuminaires l;
    l.placements = c.placements;
    l.slot = &slot;
    l.options.MaintainanceFactor = 0.8;
    // The same sum with the r looked up in the file by the formula above.
    double formula = 0.0;
    for (const LuminairePlacement& p : c.placements) {
      const double dx = p.x - px, dy = p.y - py;
      const double d = std::hypot(dx, dy);
      const double gamma = std::atan(d / p.MountingHeight) * kDeg;
      const double beta = std::acos((dx * (px - ox) + dy * (py - oy)) / (d * (px - ox))) * kDeg;
      formula += 0.8 * (1000.0 - 5.0 * gamma) * HandR(table, beta, d / p.MountingHeight) * 1e-4 /
                 (p.MountingHeight * p.MountingHeight);
    }
    const double engine = RoadPointLuminance(r3, l, px, py, ox, oy);
    EXPECT_NEAR(engine, formula, 1e-6);
    EXPECT_NEAR(engine, c.hand, 2e-6);
  }
}

}  // namespace
}  // namespace veltaro
