#include "engine/indoor/InterReflections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

#include "engine/photometry/LuminaireFlux.h"
#include "tests/support/CalculationRun.h"
#include "tests/support/IndoorFixtures.h"

namespace veltaro {
namespace {

using testing::Lum;

struct WeightCase {
  int i, j, xCalcs, yCalcs;
  double rcr;
  double expected;
};

TEST(PositionWeight, TableCases) {
  const WeightCase cases[] = {
      {5, 5, 10, 10, 0.0, 0.97},   // middle of the room, level 0
      {0, 0, 10, 10, 0.0, 0.24},   // corner
      {5, 5, 10, 10, 1.5, 0.82},   // (0.87 + 0.77) / 2
      {5, 5, 10, 10, 12.0, 0.25},  // above RCR 9: level 9
      {0, 0, 10, 10, 12.0, 0.14},
      {5, 5, 10, 10, 9.0, 0.25},
      {5, 5, 10, 10, 8.5, 0.26},  // (0.27 + 0.25) / 2
      {9, 0, 10, 10, 0.0, 0.42},  // column 9 of 10 is one tenth from the far wall
      {0, 5, 10, 10, 0.0, 0.48},
      // Rows index the first table dimension and columns the second: at level 7 the table is
      // not symmetric there.
      {5, 4, 10, 10, 7.0, 0.32},
      {4, 5, 10, 10, 7.0, 0.31},
      // Exact halves go to the even neighbour: 5 of 20 is 2.5 tenths, which counts as 2.
      {5, 5, 20, 10, 0.0, 0.93},
      {3, 5, 20, 10, 0.0, 0.93},  // 1.5 tenths counts as 2
      {1, 5, 20, 10, 0.0, 0.48},  // 0.5 tenths counts as 0
      // A ceiling below the work plane (negative ratio) is treated as no cavity at all.
      {5, 5, 10, 10, -3.0, 0.97},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(PositionWeight(c.i, c.j, c.xCalcs, c.yCalcs, c.rcr), c.expected, 1e-12)
        << "i " << c.i << " j " << c.j << " of " << c.xCalcs << " x " << c.yCalcs << " rcr "
        << c.rcr;
}

// A mistyped entry would break one of these orders.
TEST(PositionWeight, TableFallsWithLevelAndRisesTowardTheMiddle) {
  for (int level = 0; level < 10; ++level)
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 6; ++c) {
        const int w = kPositionWeights[level][r][c];
        if (level < 9) {
          EXPECT_GE(w, kPositionWeights[level + 1][r][c]);
        }
        if (r < 5) {
          EXPECT_LE(w, kPositionWeights[level][r + 1][c]);
        }
        if (c < 5) {
          EXPECT_LE(w, kPositionWeights[level][r][c + 1]);
        }
      }
}

ZonalQuantities Halves(double rcr) {
  ZonalQuantities zq;
  for (int k = 1; k <= 18; ++k) zq.ZoneFlux[static_cast<size_t>(k)] = 100.0;
  zq.TotalFlux = 1800.0;
  zq.DownFraction = 0.5;
  zq.UpFraction = 0.5;
  zq.RoomCavityRatio = rcr;
  return zq;
}

TEST(ComputeExitanceCoefficients, NoCavityAndNoReflectance) {
  const ExitanceCoefficients flat = ComputeExitanceCoefficients(Halves(0.0), 0.8, 0.5, 0.2);
  EXPECT_EQ(flat.WEC, 0.0);
  EXPECT_NEAR(flat.CCEC, (0.5 + 0.5 * 0.2) * 0.8 / (1.0 - 0.8 * 0.2), 1e-12);

  for (double rcr : {0.0, 1.5, 4.2, 12.0}) {
    const ExitanceCoefficients dark = ComputeExitanceCoefficients(Halves(rcr), 0.0, 0.0, 0.0);
    EXPECT_EQ(dark.WEC, 0.0) << rcr;
    EXPECT_EQ(dark.CCEC, 0.0) << rcr;
  }
}

TEST(ComputeExitanceCoefficients, ReflectanceOfOneStaysFinite) {
  for (double rcr : {0.0, 0.7, 3.0, 12.0}) {
    const ExitanceCoefficients one = ComputeExitanceCoefficients(Halves(rcr), 1.0, 1.0, 1.0);
    const ExitanceCoefficients near = ComputeExitanceCoefficients(Halves(rcr), 0.99, 0.99, 0.99);
    EXPECT_TRUE(std::isfinite(one.WEC) && std::isfinite(one.CCEC)) << rcr;
    EXPECT_EQ(one.WEC, near.WEC) << rcr;
    EXPECT_EQ(one.CCEC, near.CCEC) << rcr;
    // More reflectance never gives less reflected light.
    const ExitanceCoefficients usual = ComputeExitanceCoefficients(Halves(rcr), 0.8, 0.5, 0.2);
    EXPECT_GE(one.CCEC, usual.CCEC) << rcr;
  }
}

// A room of 4 m x 6 m with 2 luminaires of type 1 under the default reflectances.
std::unique_ptr<ProjectModel> TwoUniformSources() {
  auto model = std::make_unique<ProjectModel>();
  model->Slots[1] = testing::UniformSource();
  model->MaintainanceFactor = 0.8f;
  testing::SetList(*model, CalcKind::IndoorPointByPoint, {Lum(1, 2, 2.5f, 1), Lum(3, 4, 2.5f, 1)});
  return model;
}

TEST(AddInterReflections, AddsTheWeightedExitanceOfTheLampFlux) {
  auto model = TwoUniformSources();
  // The ceiling at the work plane: no cavity, so only the ceiling term remains.
  model->CeilingHeight = 0.7f;
  auto grid = std::make_unique<LuxGrid>();
  std::vector<Message> warnings;
  NoProgress progress;
  // 10 columns by 20 rows: the row's distance class comes from the 20.
  ASSERT_TRUE(AddInterReflections(*model, 1, 10, 20, *grid, warnings, progress));
  EXPECT_TRUE(warnings.empty());

  // A uniform source sends half its flux up and half down.
  const double ccec = (0.5 + 0.5 * 0.2) * 0.8 / (1.0 - 0.8 * 0.2);
  // The fractions are of the lamp lumens (1000 lm), and this table emits 4 pi 1000 lm (the
  // zones' cosines telescope to 2): a light output ratio of 4 pi.
  const double lampFluxPerArea = 2 * 1000.0 * 4.0 * std::numbers::pi * 0.8 / 24.0;
  const struct {
    int i, j;
    double weight;
  } cells[] = {{5, 10, 0.97}, {0, 0, 0.24}, {5, 0, 0.48}, {5, 5, 0.93}, {9, 19, 0.42}};
  for (const auto& c : cells)
    EXPECT_NEAR(grid->At(c.j, c.i), ccec * c.weight * lampFluxPerArea, 1e-4)
        << "i " << c.i << " j " << c.j;
}

TEST(AddInterReflections, ZeroReflectancesOrNoLuminairesLeaveTheGridUnchanged) {
  auto base = std::make_unique<LuxGrid>();
  for (int j = 0; j < 30; ++j)
    for (int i = 0; i < 40; ++i) base->At(j, i) = 10.0f + 0.37f * static_cast<float>(i * j);

  auto dark = TwoUniformSources();
  dark->CeilingReflectance = dark->WallsReflectance = dark->FloorReflectance = 0.0f;
  auto none = TwoUniformSources();
  none->Slots[2] = testing::UniformSource();  // a file, but no luminaire of type 2

  for (auto [model, slot] : {std::pair{dark.get(), 1}, std::pair{none.get(), 2}}) {
    auto grid = std::make_unique<LuxGrid>(*base);
    std::vector<Message> warnings;
    testing::RecordingProgress progress;
    ASSERT_TRUE(AddInterReflections(*model, slot, 40, 30, *grid, warnings, progress));
    for (int j = 0; j < 30; ++j)
      EXPECT_EQ(std::memcmp(grid->Row(j), base->Row(j), 40 * sizeof(float)), 0) << slot;
    EXPECT_TRUE(warnings.empty());
    if (slot == 2) {
      EXPECT_TRUE(progress.reports.empty());
    }
  }
}

TEST(AddInterReflections, NonConformingFileGetsItsMessageAndAddsNothing) {
  auto model = TwoUniformSources();
  model->Slots[3] = testing::TenDegreeTable();
  testing::SetList(*model, CalcKind::IndoorPointByPoint, {Lum(1, 2, 2.5f, 3)});
  auto grid = std::make_unique<LuxGrid>();
  std::vector<Message> warnings;
  NoProgress progress;
  ASSERT_TRUE(AddInterReflections(*model, 3, 20, 20, *grid, warnings, progress));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].text,
            "Elevation Angles do not comply with IESNA LM-57.  No inter-reflections will be "
            "calculated for IES Type 3.");
  EXPECT_TRUE(warnings[0].beep);
  EXPECT_EQ(warnings[0].kind, MessageKind::Error);
  for (int j = 0; j < 20; ++j)
    for (int i = 0; i < 20; ++i) ASSERT_EQ(grid->At(j, i), 0.0f);
}

TEST(AddInterReflections, FullReflectancesGiveFiniteValues) {
  auto model = TwoUniformSources();
  model->CeilingReflectance = model->WallsReflectance = model->FloorReflectance = 1.0f;
  for (float ceiling : {0.7f, 2.7f}) {
    model->CeilingHeight = ceiling;
    auto grid = std::make_unique<LuxGrid>();
    std::vector<Message> warnings;
    NoProgress progress;
    ASSERT_TRUE(AddInterReflections(*model, 1, 25, 25, *grid, warnings, progress));
    for (int j = 0; j < 25; ++j)
      for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(std::isfinite(grid->At(j, i))) << ceiling;
        ASSERT_GT(grid->At(j, i), 0.0f) << ceiling;
      }
  }
}

// The reflected light follows the fitting's light output ratio: the same lamps in a fitting that
// emits 57 % of their lumens reflect 57 % of what the fitting of absolute photometry (whose ratio
// is 1 by definition) reflects. The 1000 cd source emits exactly 4 pi 1000 lm by the zones.
TEST(AddInterReflections, ReflectedLightFollowsTheLightOutputRatio) {
  const double emitted = 4.0 * std::numbers::pi * 1000.0;
  auto reflectedCentre = [](SlotPhotometry slot) {
    auto model = std::make_unique<ProjectModel>();
    model->Slots[1] = std::move(slot);
    model->MaintainanceFactor = 0.8f;
    testing::SetList(*model, CalcKind::IndoorPointByPoint, {Lum(1, 2, 2.5f, 1)});
    auto grid = std::make_unique<LuxGrid>();
    std::vector<Message> warnings;
    NoProgress progress;
    EXPECT_TRUE(AddInterReflections(*model, 1, 10, 10, *grid, warnings, progress));
    return std::pair{double{grid->At(5, 5)}, double{grid->At(0, 0)}};
  };
  SlotPhotometry relative = testing::UniformSource();
  relative.LumensPerLamp = static_cast<float>(emitted / 0.57);
  SlotPhotometry absolute = relative;  // the same lamp flux, so the same SlotLampFlux
  absolute.LumensFromIntensities = true;
  const auto [centre057, corner057] = reflectedCentre(relative);
  const auto [centre1, corner1] = reflectedCentre(absolute);
  ASSERT_GT(centre1, 0.0);
  EXPECT_NEAR(centre057 / centre1, 0.57, 1e-5);
  EXPECT_NEAR(corner057 / corner1, 0.57, 1e-5);

  // Absolute photometry keeps the figures of the fractions of its own flux: the no-cavity case
  // (ceiling at the work plane) is the ceiling term of the lamp flux alone.
  SlotPhotometry own = testing::UniformSource();
  own.LumensPerLamp = static_cast<float>(emitted);
  own.LumensFromIntensities = true;
  auto model = std::make_unique<ProjectModel>();
  model->Slots[1] = own;
  model->CeilingHeight = 0.7f;
  testing::SetList(*model, CalcKind::IndoorPointByPoint, {Lum(1, 2, 2.5f, 1)});
  auto grid = std::make_unique<LuxGrid>();
  std::vector<Message> warnings;
  NoProgress progress;
  ASSERT_TRUE(AddInterReflections(*model, 1, 10, 10, *grid, warnings, progress));
  const double ccec = (0.5 + 0.5 * 0.2) * 0.8 / (1.0 - 0.8 * 0.2);
  EXPECT_NEAR(grid->At(5, 5), ccec * 0.97 * static_cast<float>(emitted) / 24.0, 1e-3);
}

// A 10 x 8 x 3 m office with 20 downlights of light output ratio 0.57 at the ceiling: the work
// plane cannot receive more flux than the fittings emit.
TEST(AddInterReflections, TheWorkPlaneGetsNoMoreThanTheFittingsEmit) {
  auto model = std::make_unique<ProjectModel>();
  model->RoomWidth = 10.0f;
  model->RoomLength = 8.0f;
  model->CeilingHeight = 3.0f;
  model->WorkPlaneHeight = 0.8f;
  model->CeilingReflectance = 0.7f;
  model->WallsReflectance = 0.5f;
  model->FloorReflectance = 0.2f;
  model->MaintainanceFactor = 1.0f;
  model->xCalcs = model->yCalcs = 50;
  SlotPhotometry fitting =
      testing::MakeTypeC(testing::Steps(0, 180, 5), {0.0f}, 1, [](double v, double) {
        return v < 90 ? 1000.0 * std::cos(v * std::numbers::pi / 180.0) : 0.0;
      });
  const double flux = IntegratedLuminaireFlux(fitting);  // pi 1000 lm for a cosine law
  fitting.LumensPerLamp = static_cast<float>(flux / 0.57);
  fitting.UserLumens = fitting.LumensPerLamp;
  model->Slots[1] = fitting;
  std::vector<LuminairePlacement> lums;
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 4; ++r) lums.push_back(Lum(1.0f + 2.0f * c, 1.0f + 2.0f * r, 3.0f, 1));
  testing::SetList(*model, CalcKind::IndoorPointByPoint, lums);
  NoProgress progress;
  const auto result = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress);
  ASSERT_TRUE(result.ok());
  const double onWorkPlane = result.value().Statistics.Average * 80.0;
  EXPECT_LT(onWorkPlane, 20.0 * flux);
  EXPECT_GT(onWorkPlane, 0.5 * 20.0 * flux);
}

}  // namespace
}  // namespace veltaro
