#include "engine/indoor/IndoorGrid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>

#include "tests/support/IndoorFixtures.h"

namespace veltaro {
namespace {

using testing::Lum;

double Literal(const ProjectModel& m, const LuminairePlacement& p, double X, double Y) {
  return IndoorPointIlluminance(m.Slots[p.Slot], p, X, Y, m.WorkPlaneHeight,
                                {m.MaintainanceFactor, m.CIEOrient});
}

TEST(CalculateIndoorGrid, PointsAreCellCentresAndRowJHoldsYIndexJ) {
  auto model = std::make_unique<ProjectModel>();  // 4 m wide, 6 m long, work plane 0.7 m
  model->Slots[1] = testing::NarrowDownlight();
  testing::SetList(*model, CalcKind::IndoorPointByPoint, {Lum(1.3f, 2.1f, 2.7f, 1)});
  auto grid = std::make_unique<LuxGrid>();
  NoProgress progress;
  ASSERT_TRUE(CalculateIndoorGrid(
      IndoorGridInputOf(*model, model->List(CalcKind::IndoorPointByPoint), 1, {4.0, 6.0, 10, 10}),
      *grid, progress));

  const double xs[10] = {0.2, 0.6, 1.0, 1.4, 1.8, 2.2, 2.6, 3.0, 3.4, 3.8};
  const double ys[10] = {0.3, 0.9, 1.5, 2.1, 2.7, 3.3, 3.9, 4.5, 5.1, 5.7};
  const LuminairePlacement& p = model->List(CalcKind::IndoorPointByPoint)[0];
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < 10; ++i) {
      const double expected = Literal(*model, p, xs[i] - 1.3, 2.1 - ys[j]);
      EXPECT_NEAR(grid->At(j, i), expected, 1e-5 * expected + 1e-6) << "i " << i << " j " << j;
    }
  // The luminaire sits above the point (1.4, 2.1): the brightest cell is column 3, row 3.
  EXPECT_GT(grid->At(3, 3), grid->At(6, 3));
  EXPECT_GT(grid->At(3, 3), grid->At(3, 6));
}

struct SplitCase {
  const char* name;
  float length, width, ceiling, workPlane;
  int sources;
  // Offsets of the part sources from the luminaire, as (X, Y) pairs.
  std::vector<std::pair<double, double>> offsets;
  friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
};

class IndoorSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(IndoorSplitTest, PartSourcesAndWeights) {
  const SplitCase& c = GetParam();
  auto model = std::make_unique<ProjectModel>();
  model->CeilingHeight = c.ceiling;
  model->WorkPlaneHeight = c.workPlane;
  model->Slots[1] = testing::NarrowDownlight(c.length, c.width);
  const LuminairePlacement p = Lum(2.0f, 3.0f, c.ceiling, 1);
  testing::SetList(*model, CalcKind::IndoorPointByPoint, {p});

  const IndoorSplit split = SplitLuminaire(model->Slots[1], p, c.ceiling, c.workPlane);
  EXPECT_EQ(split.sources, c.sources);
  EXPECT_DOUBLE_EQ(split.weight * split.sources, 1.0);

  // 20 x 30 cells of 0.2 m: the cell centres near the luminaire lie 0.1 m and 0.3 m away, where
  // a split by a few centimetres changes the illuminance by far more than the tolerance.
  auto grid = std::make_unique<LuxGrid>();
  NoProgress progress;
  ASSERT_TRUE(CalculateIndoorGrid(
      IndoorGridInputOf(*model, model->List(CalcKind::IndoorPointByPoint), 1, {4.0, 6.0, 20, 30}),
      *grid, progress));
  for (int j : {13, 14, 15, 16})
    for (int i : {8, 9, 10, 11}) {
      const double X = 0.1 + 0.2 * i - 2.0;
      const double Y = 3.0 - (0.1 + 0.2 * j);
      double expected = 0.0;
      for (const auto& [ox, oy] : c.offsets) expected += Literal(*model, p, X + ox, Y + oy);
      expected /= static_cast<double>(c.offsets.size());
      const double whole = Literal(*model, p, X, Y);
      EXPECT_NEAR(grid->At(j, i), expected, 2e-5 * expected) << c.name << " i " << i << " j " << j;
      if (c.sources > 1) {
        EXPECT_GT(std::fabs(expected - whole), 1e-3 * whole) << c.name;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IndoorSplitTest,
    ::testing::Values(
        // d = 0.2 x (2.7 - 0.7) = 0.4: only the length exceeds it; halves at Y -/+ W/4.
        SplitCase{"LengthOnly", 1.2f, 0.3f, 2.7f, 0.7f, 2, {{0, -0.075}, {0, 0.075}}},
        // Only the width exceeds it; halves at X -/+ L/4.
        SplitCase{"WidthOnly", 0.3f, 1.2f, 2.7f, 0.7f, 2, {{-0.075, 0}, {0.075, 0}}},
        SplitCase{"Both",
                  1.2f,
                  1.2f,
                  2.7f,
                  0.7f,
                  4,
                  {{-0.3, -0.3}, {-0.3, 0.3}, {0.3, -0.3}, {0.3, 0.3}}},
        SplitCase{"PointSource", 0.0f, 0.0f, 2.7f, 0.7f, 1, {{0, 0}}},
        // d = 0.2 x (3.5 - 1.0) = 0.5 exactly: equal dimensions do not split.
        SplitCase{"EqualToLimit", 0.5f, 0.5f, 3.5f, 1.0f, 1, {{0, 0}}},
        SplitCase{"JustOverLimit", 0.5f, 0.6f, 3.5f, 1.0f, 2, {{-0.125, 0}, {0.125, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalculateIndoorGrid, LuminairesAtOrBelowTheWorkPlaneGiveZero) {
  auto model = std::make_unique<ProjectModel>();
  model->Slots[1] = testing::NarrowDownlight();
  testing::SetList(*model, CalcKind::IndoorPointByPoint,
                   {Lum(1.0f, 1.0f, 0.7f, 1), Lum(3.0f, 4.0f, 0.2f, 1)});
  auto grid = std::make_unique<LuxGrid>();
  for (int j = 0; j < 20; ++j)
    for (int i = 0; i < 20; ++i) grid->At(j, i) = 55.0f;  // an older result
  NoProgress progress;
  ASSERT_TRUE(CalculateIndoorGrid(
      IndoorGridInputOf(*model, model->List(CalcKind::IndoorPointByPoint), 2, {4.0, 6.0, 20, 20}),
      *grid, progress));
  for (int j = 0; j < 20; ++j)
    for (int i = 0; i < 20; ++i) ASSERT_EQ(grid->At(j, i), 0.0f);
}

TEST(CalculateIndoorGrid, PlacementsWithoutUsablePhotometryAddNothing) {
  auto model = std::make_unique<ProjectModel>();
  model->Slots[1] = testing::AsymmetricLuminaire();
  // Slot 2 has no file; types 0 and 200 are no slot at all (a damaged project file).
  const auto good = Lum(1.5f, 2.0f, 2.5f, 1, 30.0f);
  auto a = std::make_unique<ProjectModel>(*model);
  testing::SetList(*a, CalcKind::IndoorPointByPoint, {good});
  auto b = std::make_unique<ProjectModel>(*model);
  testing::SetList(*b, CalcKind::IndoorPointByPoint,
                   {Lum(1, 1, 2.5f, 0), good, Lum(2, 2, 2.5f, 2), Lum(3, 3, 2.5f, 200)});

  auto ga = std::make_unique<LuxGrid>();
  auto gb = std::make_unique<LuxGrid>();
  NoProgress progress;
  const IndoorGridArea area{4.0, 6.0, 40, 60};
  ASSERT_TRUE(CalculateIndoorGrid(
      IndoorGridInputOf(*a, a->List(CalcKind::IndoorPointByPoint), 1, area), *ga, progress));
  ASSERT_TRUE(CalculateIndoorGrid(
      IndoorGridInputOf(*b, b->List(CalcKind::IndoorPointByPoint), 4, area), *gb, progress));
  for (int j = 0; j < 60; ++j)
    EXPECT_EQ(std::memcmp(ga->Row(j), gb->Row(j), 40 * sizeof(float)), 0) << "row " << j;
  EXPECT_GT(ga->At(20, 15), 0.0f);
}

// Orientation, both orientation conventions, split and unsplit luminaires of several types:
// the fast grid must agree with the plain evaluation of every point.
TEST(CalculateIndoorGrid, AgreesWithTheLiteralEvaluation) {
  for (bool cie : {false, true}) {
    auto model = std::make_unique<ProjectModel>();
    model->CIEOrient = cie;
    model->MaintainanceFactor = 0.8f;
    model->RoomWidth = 7.0f;
    model->RoomLength = 5.0f;
    model->CeilingHeight = 3.0f;
    model->WorkPlaneHeight = 0.85f;
    model->Slots[1] = testing::AsymmetricLuminaire(1.2f, 0.3f);
    model->Slots[2] = testing::AsymmetricLuminaire(0.6f, 0.6f);
    model->Slots[3] = testing::NarrowDownlight(0.2f, 0.9f);
    model->Slots[4] = testing::AsymmetricLuminaire();
    model->Slots[2].LumenScale = 2.5f;
    std::vector<LuminairePlacement> lums;
    for (int k = 0; k < 12; ++k)
      lums.push_back(Lum(0.3f + 0.55f * k, 0.4f + 0.37f * k, 2.4f + 0.05f * (k % 3),
                         static_cast<std::uint8_t>(1 + k % 4), 17.0f * k));
    testing::SetList(*model, CalcKind::IndoorPointByPoint, lums);

    const IndoorGridArea area{7.0, 5.0, 35, 25};
    auto fast = std::make_unique<LuxGrid>();
    auto literal = std::make_unique<LuxGrid>();
    NoProgress progress;
    ASSERT_TRUE(CalculateIndoorGrid(
        IndoorGridInputOf(*model, model->List(CalcKind::IndoorPointByPoint), 12, area), *fast,
        progress));
    testing::LiteralIndoorGrid(*model, model->List(CalcKind::IndoorPointByPoint), 12, area,
                               *literal);
    EXPECT_LT(testing::MaxRelativeDifference(*fast, *literal, 35, 25), 1e-5) << "CIEOrient " << cie;
  }
}

TEST(CalculateIndoorGrid, ReportsEveryRowAndStopsWhenCancelled) {
  auto model = std::make_unique<ProjectModel>();
  model->Slots[1] = testing::NarrowDownlight();
  testing::SetList(*model, CalcKind::IndoorPointByPoint, {Lum(2, 3, 2.7f, 1)});
  auto grid = std::make_unique<LuxGrid>();

  testing::RecordingProgress all;
  ASSERT_TRUE(CalculateIndoorGrid(
      IndoorGridInputOf(*model, model->List(CalcKind::IndoorPointByPoint), 1, {4.0, 6.0, 50, 50}),
      *grid, all, 1));
  const auto percents = all.PercentsOf("Calculating Luxes");
  ASSERT_EQ(percents.size(), 50u);
  EXPECT_EQ(percents.front(), 2);
  EXPECT_EQ(percents.back(), 100);
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));

  testing::RecordingProgress cancelling(5);
  EXPECT_FALSE(CalculateIndoorGrid(
      IndoorGridInputOf(*model, model->List(CalcKind::IndoorPointByPoint), 1, {4.0, 6.0, 50, 50}),
      *grid, cancelling, 4));
  EXPECT_LT(cancelling.reports.size(), 50u);
}

}  // namespace
}  // namespace veltaro
