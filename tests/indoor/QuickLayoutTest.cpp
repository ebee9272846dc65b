#include "engine/indoor/QuickLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/GridStatistics.h"
#include "engine/core/TextRoutines.h"
#include "engine/indoor/InterReflections.h"
#include "tests/support/IndoorFixtures.h"

namespace veltaro {
namespace {

// The rows nearest to sqrt(n x length / width) with the columns they need, against the columns
// nearest to sqrt(n x width / length) with the rows they need; the smaller array wins.
TEST(QuickArrayFor, SmallestFullArrayFollowingTheRoom) {
  const struct {
    int n;
    double width, length;
    int rows, columns;
  } cases[] = {
      {1, 8, 10, 1, 1},    {2, 8, 10, 2, 1},  // sqrt(2.5) = 1.58: two rows of one
      {17, 8, 10, 5, 4},                      // sqrt(21.25) = 4.61: 5 rows of 4, not a line of 17
      {17, 10, 8, 4, 5},                      // the same room turned
      {12, 4, 6, 4, 3},                       // sqrt(18) = 4.24: 4 rows of 3, n itself
      {7, 4, 6, 4, 2},      // 3 rows need 3 columns (9); 2 columns need 4 rows (8)
      {6, 2, 20, 6, 1},     // a corridor: one line along it
      {99, 8, 10, 11, 9},   // sqrt(123.75) = 11.1: 11 rows of 9 = 99
      {100, 8, 10, 10, 10}  // 11 x 10 and 12 x 9 exceed 100: the closest array within it
  };
  for (const auto& c : cases) {
    const QuickArray a = QuickArrayFor(c.n, c.width, c.length);
    EXPECT_EQ(a.Rows, c.rows) << c.n << " in " << c.width << " x " << c.length;
    EXPECT_EQ(a.Columns, c.columns) << c.n << " in " << c.width << " x " << c.length;
  }
  EXPECT_EQ(QuickArrayFor(0, 8, 10).Count(), 0);
  // A room without a size is laid out as a square one.
  EXPECT_EQ(QuickArrayFor(9, 0, 0).Rows, 3);
  EXPECT_EQ(QuickArrayFor(9, 0, 0).Columns, 3);
}

QuickLayoutState CountGiven(int n, QuickLayoutState previous = {}) {
  previous.QuickUnitLux = 50.0;
  previous.Count = n;
  return QuickArrange(previous, QuickDirection::CountGiven, 4.0, 6.0);
}

TEST(QuickArrange, TwelveLuminairesInFourRowsOfThree) {
  const QuickLayoutState s = CountGiven(12);
  EXPECT_EQ(s.QuickRows, 4);
  EXPECT_EQ(s.QuickColumns, 3);
  const PlacementList list = QuickLayoutPlacements(s, 4.0, 6.0, 2.7);
  ASSERT_EQ(list.Count, 12);
  const double xs[3] = {4.0 / 6, 2.0, 4.0 * 5 / 6};
  const double ys[4] = {0.75, 2.25, 3.75, 5.25};
  for (int k = 0; k < 12; ++k) {
    EXPECT_NEAR(list[k].x, xs[k % 3], 1e-6) << k;
    EXPECT_NEAR(list[k].y, ys[k / 3], 1e-6) << k;
    EXPECT_EQ(list[k].MountingHeight, 2.7f);
    EXPECT_EQ(list[k].Orientation, 0.0f);
    EXPECT_EQ(list[k].Tilt, 0.0f);
    EXPECT_EQ(list[k].Slot, 5);
  }
}

TEST(QuickArrange, APrimeCountFillsAFullArrayAndSaysSo) {
  const QuickLayoutState s = CountGiven(7);
  EXPECT_EQ(s.AskedCount, 7);
  EXPECT_EQ(s.Count, 8);
  EXPECT_EQ(s.QuickRows, 4);
  EXPECT_EQ(s.QuickColumns, 2);
  EXPECT_NEAR(s.QuickLux, 8 * 50.0, 1e-9);  // the estimate of the luminaires placed
  EXPECT_NEAR(s.EstimatedLux, 8 * 50.0, 1e-9);
  const PlacementList list = QuickLayoutPlacements(s, 4.0, 6.0, 2.5);
  ASSERT_EQ(list.Count, 8);
  for (int k = 0; k < 8; ++k) {
    EXPECT_NEAR(list[k].x, 4.0 / 4 * (2 * (k % 2) + 1), 1e-6) << k;
    EXPECT_NEAR(list[k].y, 6.0 / 8 * (2 * (k / 2) + 1), 1e-6) << k;
  }
}

// N = ceil(lux / unit): the smallest count whose estimate reaches the level; the estimate of a
// count is N x unit.
TEST(QuickArrange, TheCountIsTheSmallestWhoseEstimateReachesTheLevel) {
  const struct {
    double lux;
    int asked, count, rows, columns;
  } cases[] = {
      {300.0, 6, 6, 3, 2},         // exactly 6 x 50, not one more for the division's last bits
      {300.001, 7, 8, 4, 2},       // a little more needs a seventh, and the array holds eight
      {20.0, 1, 1, 1, 1},          // less than one luminaire's estimate still needs one
      {10000.0, 100, 100, 10, 10}  // would need 200
  };
  for (const auto& c : cases) {
    QuickLayoutState s;
    s.QuickUnitLux = 50.0;
    s.QuickLux = c.lux;
    s = QuickArrange(s, QuickDirection::LuxGiven, 4.0, 6.0);
    EXPECT_EQ(s.AskedCount, c.asked) << c.lux;
    EXPECT_EQ(s.Count, c.count) << c.lux;
    EXPECT_EQ(s.QuickRows, c.rows) << c.lux;
    EXPECT_EQ(s.QuickColumns, c.columns) << c.lux;
    EXPECT_EQ(s.QuickLux, c.lux);  // the requirement stays as it was entered
    EXPECT_NEAR(s.EstimatedLux, c.count * 50.0, 1e-9) << c.lux;
    EXPECT_GE(s.EstimatedLux, std::min(c.lux, 100 * 50.0)) << c.lux;
  }

  QuickLayoutState back = CountGiven(6);
  EXPECT_NEAR(back.QuickLux, 300.0, 1e-9);
  EXPECT_EQ(FormatTwoFigures(back.QuickLux), "300");
}

TEST(QuickArrange, NoPositiveLuxLevelGivesNoLuminairesAndKeepsTheArrangement) {
  for (double lux : {0.0, -250.0, std::nan("")}) {
    QuickLayoutState s;
    s.QuickUnitLux = 50.0;
    s.QuickLux = lux;
    s.QuickColumns = 3;
    s.QuickRows = 4;
    s.Count = 12;
    s = QuickArrange(s, QuickDirection::LuxGiven, 4.0, 6.0);
    EXPECT_EQ(s.Count, 0) << lux;
    EXPECT_EQ(s.QuickColumns, 3) << lux;
    EXPECT_EQ(s.QuickRows, 4) << lux;
    EXPECT_EQ(QuickLayoutPlacements(s, 4.0, 6.0, 2.7).Count, 0);
  }
  QuickLayoutState noEstimate;
  noEstimate.QuickLux = 300.0;
  EXPECT_EQ(QuickArrange(noEstimate, QuickDirection::LuxGiven, 4.0, 6.0).Count, 0);
}

// A uniform 1000 cd source in a room whose ceiling lies at the work plane: no cavity, every
// zonal multiplier is 1, so the direct part is the downward flux 2000 pi lm over the room area.
std::unique_ptr<ProjectModel> FlatRoom() {
  auto model = std::make_unique<ProjectModel>();
  model->CeilingHeight = 0.7f;
  model->MaintainanceFactor = 0.8f;
  model->xCalcs = 10;
  model->yCalcs = 10;
  model->Slots[5] = testing::UniformSource();
  return model;
}

TEST(QuickEstimate, DirectAndReflectedParts) {
  auto model = FlatRoom();
  const double direct = 2000.0 * std::numbers::pi / 24.0 * 0.8;
  model->DirectCalcsOnly = true;
  const Result<double> d = QuickEstimate(*model, 5);
  ASSERT_TRUE(d.ok());
  EXPECT_NEAR(d.value(), direct, 1e-6 * direct);

  model->DirectCalcsOnly = false;
  const Result<double> full = QuickEstimate(*model, 5);
  ASSERT_TRUE(full.ok());
  // The ceiling term alone, spread by the level 0 weights over the 10 x 10 index pairs: along
  // each axis the distance classes 0 to 5 occur 1, 2, 2, 2, 2 and 1 times.
  const int times[6] = {1, 2, 2, 2, 2, 1};
  double meanWeight = 0.0;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) meanWeight += times[r] * times[c] * kPositionWeights[0][r][c];
  meanWeight /= 100.0 * 100.0;
  const double ccec = (0.5 + 0.5 * 0.2) * 0.8 / (1.0 - 0.8 * 0.2);
  // The fractions are of the lamp lumens: the 1000 cd source emits 4 pi 1000 lm (the zones'
  // cosines telescope to 2) from a lamp of 1000 lm, so the ratio 4 pi scales the lamp flux.
  const double emitted = 4.0 * std::numbers::pi * 1000.0;
  const double reflected = ccec * meanWeight * emitted * 0.8 / 24.0;
  EXPECT_NEAR(full.value(), direct + reflected, 1e-6 * direct);
}

// The estimate's reflected part follows the light output ratio: a fitting whose table emits
// 57 % of its lamps' lumens reflects 0.57 of what the same lamps reflect in a fitting of absolute
// photometry (ratio 1), while the direct part, from the table's own flux, is the same.
TEST(QuickEstimate, ReflectedPartFollowsTheLightOutputRatio) {
  const double emitted = 4.0 * std::numbers::pi * 1000.0;
  const auto parts = [](const SlotPhotometry& slot) {
    auto model = std::make_unique<ProjectModel>();
    model->Slots[5] = slot;
    const double full = QuickEstimate(*model, 5).value();
    model->DirectCalcsOnly = true;
    const double direct = QuickEstimate(*model, 5).value();
    return std::pair{direct, full - direct};
  };
  SlotPhotometry relative = testing::UniformSource();
  relative.LumensPerLamp = static_cast<float>(emitted / 0.57);
  SlotPhotometry absolute = relative;
  absolute.LumensFromIntensities = true;
  const auto [direct057, reflected057] = parts(relative);
  const auto [direct1, reflected1] = parts(absolute);
  EXPECT_EQ(direct057, direct1);
  ASSERT_GT(reflected1, 0.0);
  EXPECT_NEAR(reflected057 / reflected1, 0.57, 1e-6);
}

TEST(QuickEstimate, DirectCalcsOnlyRaisesTheCountForTheSameLux) {
  auto model = std::make_unique<ProjectModel>();
  model->Slots[5] = testing::AsymmetricLuminaire();
  const double withReflections = QuickEstimate(*model, 5).value();
  model->DirectCalcsOnly = true;
  const double directOnly = QuickEstimate(*model, 5).value();
  EXPECT_GT(directOnly, 0.0);
  EXPECT_LT(directOnly, withReflections);

  QuickLayoutState a, b;
  a.QuickUnitLux = withReflections;
  b.QuickUnitLux = directOnly;
  a.QuickLux = b.QuickLux = 20.0 * withReflections;
  EXPECT_GT(QuickArrange(b, QuickDirection::LuxGiven, 4, 6).Count,
            QuickArrange(a, QuickDirection::LuxGiven, 4, 6).Count);
}

TEST(QuickEstimate, AnEstimateBeyondTheRangeOfANumberIsRefused) {
  for (const bool directOnly : {true, false}) {
    auto model = FlatRoom();
    model->DirectCalcsOnly = directOnly;
    model->Slots[5].LumenScale = INFINITY;  // lumens over a file's 1e-38 lumens per lamp
    const Result<double> r = QuickEstimate(*model, 5);
    ASSERT_FALSE(r.ok()) << directOnly;
    EXPECT_EQ(r.message().text, IlluminanceBeyondRangeMessage().text);
  }
}

TEST(QuickEstimate, NonConformingFileCannotBeUsed) {
  auto model = std::make_unique<ProjectModel>();
  model->Slots[5] = testing::TenDegreeTable();
  const Result<double> r = QuickEstimate(*model, 5);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message().text,
            "Elevation Angles do not comply with IESNA LM-57.  Cannot do Quick Layout "
            "Calculations.");
  EXPECT_TRUE(r.message().beep);
  EXPECT_EQ(r.message().kind, MessageKind::Error);
}

}  // namespace
}  // namespace veltaro
