#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GridStatistics.h"
#include "engine/indoor/IndoorGrid.h"
#include "engine/indoor/InterReflections.h"
#include "engine/indoor/QuickLayout.h"
#include "engine/indoor/RoomSurfaceIlluminance.h"
#include "engine/indoor/WallDirectIlluminance.h"
#include "tests/support/CalculationRun.h"
#include "tests/support/IndoorFixtures.h"

namespace veltaro {
namespace {

using testing::Lum;

// Four types in a 9 m x 7 m room: split and unsplit openings, orientations, a range of heights.
std::unique_ptr<ProjectModel> OfficeRoom(int luminaires) {
  auto model = std::make_unique<ProjectModel>();
  model->RoomWidth = 9.0f;
  model->RoomLength = 7.0f;
  model->CeilingHeight = 3.0f;
  model->WorkPlaneHeight = 0.8f;
  model->MaintainanceFactor = 0.85f;
  model->Slots[1] = testing::AsymmetricLuminaire(1.2f, 0.3f);
  model->Slots[2] = testing::AsymmetricLuminaire(0.6f, 0.6f);
  model->Slots[3] = testing::NarrowDownlight();
  model->Slots[4] = testing::AsymmetricLuminaire(0.2f, 1.5f);
  std::vector<LuminairePlacement> lums;
  for (int k = 0; k < luminaires; ++k)
    lums.push_back(Lum(0.4f + 0.29f * static_cast<float>((k * 7) % 30),
                       0.3f + 0.21f * static_cast<float>((k * 11) % 31),
                       2.6f + 0.1f * static_cast<float>(k % 4),
                       static_cast<std::uint8_t>(1 + k % 4), 23.0f * static_cast<float>(k)));
  testing::SetList(*model, CalcKind::IndoorPointByPoint, lums);
  return model;
}

TEST(RunCalculationRequestIndoors, SameGridBitForBitOnOneAndEightThreads) {
  auto model = OfficeRoom(40);
  model->xCalcs = 300;
  model->yCalcs = 210;
  NoProgress progress;
  const auto one = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress, 1);
  const auto eight = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress, 8);
  ASSERT_TRUE(one.ok());
  ASSERT_TRUE(eight.ok());
  for (int j = 0; j < 210; ++j)
    ASSERT_EQ(std::memcmp(one->Grid->Row(j), eight->Grid->Row(j), 300 * sizeof(float)), 0)
        << "row " << j;
  EXPECT_EQ(one->Statistics.Average, eight->Statistics.Average);
  EXPECT_GT(one->Statistics.Min, 0.0f);
}

TEST(RunCalculationRequestIndoors, DirectGridPlusEachSlotsReflectionsThenStatistics) {
  auto model = OfficeRoom(16);
  model->xCalcs = 60;
  model->yCalcs = 40;
  const PlacementList& list = model->List(CalcKind::IndoorPointByPoint);
  testing::RecordingProgress progress;
  const auto r = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress);
  ASSERT_TRUE(r.ok()) << r.message().text;
  EXPECT_EQ(r->Kind, CalcKind::IndoorPointByPoint);
  EXPECT_EQ(r->CalcCaption, "Point-by-Point Layout (Indoor)");
  EXPECT_EQ(r->GridWidth, 9.0f);
  EXPECT_EQ(r->GridHeight, 7.0f);
  EXPECT_EQ(r->xCalcs, 60);
  EXPECT_EQ(r->yCalcs, 40);
  EXPECT_EQ(r->Placements.Count, 16);
  EXPECT_TRUE(r->Warnings.empty());

  auto expected = std::make_unique<LuxGrid>();
  NoProgress quiet;
  ASSERT_TRUE(CalculateIndoorGrid(IndoorGridInputOf(*model, list, 16, {9.0, 7.0, 60, 40}),
                                  *expected, quiet));
  auto direct = std::make_unique<LuxGrid>(*expected);
  std::vector<Message> warnings;
  for (int slot = 1; slot <= 4; ++slot)
    ASSERT_TRUE(AddInterReflections(*model, slot, 60, 40, *expected, warnings, quiet));
  for (int j = 0; j < 40; ++j) {
    ASSERT_EQ(std::memcmp(r->Grid->Row(j), expected->Row(j), 60 * sizeof(float)), 0) << j;
    for (int i = 0; i < 60; ++i) ASSERT_GT(r->Grid->At(j, i), direct->At(j, i));
  }
  const GridStatistics s = ComputeGridStatistics(*expected, 60, 40);
  EXPECT_EQ(r->Statistics.Max, s.Max);
  EXPECT_EQ(r->Statistics.Min, s.Min);
  EXPECT_EQ(r->Statistics.Average, s.Average);

  // Each stage runs from 0 to 100 without going back or beyond.
  for (const char* stage : {"Calculating Luxes", "Calculating Inter-Reflections"}) {
    const auto p = progress.PercentsOf(stage);
    ASSERT_FALSE(p.empty()) << stage;
    EXPECT_EQ(p.front(), 0) << stage;
    EXPECT_EQ(p.back(), 100) << stage;
    EXPECT_TRUE(std::is_sorted(p.begin(), p.end())) << stage;
  }
  EXPECT_EQ(progress.reports.front().stage, "Calculating Luxes");
  EXPECT_EQ(progress.reports.back().stage, "Calculating Inter-Reflections");
}

// Luminaires outside the room add no reflected light: the grid's reflected part (the full grid
// less the direct one) is that of the luminaires inside, and a warning names the others.
TEST(RunCalculationRequestIndoors, LuminairesOutsideTheRoomAreNotCountedForReflectedLight) {
  const auto reflected = [](ProjectModel& model) {
    NoProgress quiet;
    model.DirectCalcsOnly = true;
    const auto direct = testing::Calculate(model, CalcKind::IndoorPointByPoint, quiet);
    model.DirectCalcsOnly = false;
    const auto full = testing::Calculate(model, CalcKind::IndoorPointByPoint, quiet);
    EXPECT_TRUE(direct.ok() && full.ok());
    std::vector<double> part;
    for (int j = 0; j < model.yCalcs; ++j)
      for (int i = 0; i < model.xCalcs; ++i)
        part.push_back(static_cast<double>(full->Grid->At(j, i)) - direct->Grid->At(j, i));
    return std::make_pair(part, full->Warnings);
  };
  auto inside = OfficeRoom(8);
  auto withOutside = OfficeRoom(8);
  for (auto* model : {inside.get(), withOutside.get()}) {
    model->xCalcs = 20;
    model->yCalcs = 20;
  }
  PlacementList& list = withOutside->List(CalcKind::IndoorPointByPoint);
  std::vector<LuminairePlacement> all(list.Items.begin(), list.Items.begin() + list.Count);
  all.push_back(Lum(1e38f, 2.0f, 2.6f, 1));
  all.push_back(Lum(3.0f, 2.0f, -1.0f, 2));
  testing::SetList(*withOutside, CalcKind::IndoorPointByPoint, all);

  const auto [expected, none] = reflected(*inside);
  const auto [got, warnings] = reflected(*withOutside);
  EXPECT_TRUE(none.empty());
  ASSERT_EQ(got.size(), expected.size());
  for (size_t k = 0; k < got.size(); ++k) {
    ASSERT_GT(expected[k], 0.0) << k;
    ASSERT_NEAR(got[k], expected[k], 1e-4 * expected[k]) << k;
  }
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].FullText(),
            "2 luminaires lie outside the room (9 x 7 m, 3 m high) and are not counted for the "
            "reflected light: luminaire 9 at x 1e+38 m, y 2 m, height 2.6 m; luminaire 10 at x 3 "
            "m, y 2 m, height -1 m");
}

TEST(RunCalculationRequestIndoors, DirectCalcsOnlySkipsTheReflections) {
  auto model = OfficeRoom(10);
  model->DirectCalcsOnly = true;
  model->xCalcs = 50;
  model->yCalcs = 50;
  testing::RecordingProgress progress;
  const auto r = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress);
  ASSERT_TRUE(r.ok());
  auto direct = std::make_unique<LuxGrid>();
  NoProgress quiet;
  ASSERT_TRUE(CalculateIndoorGrid(
      IndoorGridInputOf(*model, model->List(CalcKind::IndoorPointByPoint), 10, {9.0, 7.0, 50, 50}),
      *direct, quiet));
  for (int j = 0; j < 50; ++j)
    ASSERT_EQ(std::memcmp(r->Grid->Row(j), direct->Row(j), 50 * sizeof(float)), 0) << j;
  EXPECT_TRUE(progress.PercentsOf("Calculating Inter-Reflections").empty());
}

// By the zonal method each wall is its own direct light plus the walls' reflected part, the same
// on all four; direct light alone and radiosity give no such figures.
TEST(RunCalculationRequestIndoors, EachWallIsItsDirectLightAndTheReflectedPart) {
  auto model = OfficeRoom(12);
  model->xCalcs = 30;
  model->yCalcs = 30;
  NoProgress progress;
  const auto r = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress);
  ASSERT_TRUE(r.ok());
  ASSERT_TRUE(r->WallIlluminances && r->WallsIlluminance);
  const PlacementList& list = model->List(CalcKind::IndoorPointByPoint);
  IndoorGridInput input = IndoorGridInputOf(*model, list, list.Count, {});
  std::array<double, 4> direct{};
  ASSERT_TRUE(ComputeWallDirectIlluminance(input, 9.0, 7.0, direct, progress));
  const RoomSurfaceIlluminance zonal = ComputeRoomSurfaceIlluminance(
      ReflectingRoomOf(*model), model->Slots, CalcKind::IndoorPointByPoint, {3, 3, 3, 3});
  ASSERT_TRUE(zonal.WallsReflected);
  for (size_t w = 0; w < 4; ++w) {
    EXPECT_GT(direct[w], 0.0);
    EXPECT_DOUBLE_EQ((*r->WallIlluminances)[w], direct[w] + *zonal.WallsReflected) << w;
  }

  model->DirectCalcsOnly = true;
  const auto directOnly = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress);
  ASSERT_TRUE(directOnly.ok());
  EXPECT_FALSE(directOnly->WallIlluminances);
  model->DirectCalcsOnly = false;
  model->InterReflections = InterReflectionModel::Radiosity;
  const auto radiosity = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress);
  ASSERT_TRUE(radiosity.ok() && radiosity->Surfaces);
  EXPECT_FALSE(radiosity->WallIlluminances);
}

TEST(RunCalculationRequestIndoors, SkippedSlotsLeaveTheirQuarterOfTheGauge) {
  auto model = OfficeRoom(0);
  testing::SetList(*model, CalcKind::IndoorPointByPoint,
                   {Lum(2, 2, 2.8f, 1), Lum(6, 5, 2.8f, 3), Lum(4, 3, 2.8f, 1)});
  model->xCalcs = 20;
  model->yCalcs = 20;
  testing::RecordingProgress progress;
  ASSERT_TRUE(testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress).ok());
  const auto p = progress.PercentsOf("Calculating Inter-Reflections");
  ASSERT_FALSE(p.empty());
  for (int v : p) EXPECT_TRUE((v >= 0 && v <= 25) || (v >= 50 && v <= 75)) << v;
  EXPECT_NE(std::find(p.begin(), p.end(), 25), p.end());
  EXPECT_EQ(p.back(), 75);
}

TEST(RunCalculationRequestIndoors, NonConformingTypeIsReportedAndTheGridStillReturned) {
  auto model = OfficeRoom(8);
  model->Slots[3] = testing::TenDegreeTable();
  model->xCalcs = 30;
  model->yCalcs = 30;
  NoProgress progress;
  const auto r = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress);
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(r->Warnings.size(), 1u);
  EXPECT_EQ(r->Warnings[0].text,
            "Elevation Angles do not comply with IESNA LM-57.  No inter-reflections will be "
            "calculated for IES Type 3.");
  EXPECT_TRUE(r->Warnings[0].beep);
  ASSERT_NE(r->Grid, nullptr);
  EXPECT_GT(r->Statistics.Average, 0.0f);
}

TEST(RunCalculationRequestIndoors, QuickLayoutUsesSlotFiveAndFillsTheGauge) {
  auto model = std::make_unique<ProjectModel>();
  model->Slots[5] = testing::AsymmetricLuminaire(0.6f, 0.6f);
  model->xCalcs = 40;
  model->yCalcs = 60;
  QuickLayoutState s;
  s.QuickUnitLux = QuickEstimate(*model, 5).value();
  s.QuickLux = 500.0;
  s = QuickArrange(s, QuickDirection::LuxGiven, model->RoomWidth, model->RoomLength);
  ASSERT_GT(s.Count, 0);
  model->List(CalcKind::IndoorQuick) =
      QuickLayoutPlacements(s, model->RoomWidth, model->RoomLength, model->CeilingHeight);

  testing::RecordingProgress progress;
  const auto r = testing::Calculate(*model, CalcKind::IndoorQuick, progress);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->Kind, CalcKind::IndoorQuick);
  EXPECT_EQ(r->CalcCaption, "Quick Layout (Indoor)");
  EXPECT_EQ(r->Placements.Count, s.Count);
  const auto p = progress.PercentsOf("Calculating Inter-Reflections");
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(p.back(), 100);
  for (const auto& e : progress.reports) EXPECT_LE(e.percent, 100);
  // The layout was sized for 500 lux on average.
  EXPECT_GT(r->Statistics.Average, 250.0f);
  EXPECT_LT(r->Statistics.Average, 1000.0f);
}

TEST(RunCalculationRequestIndoors, QuickLayoutGridEqualsThePointByPointGridOfTheSameLuminaires) {
  // The quick layout's four troffers in a 6 m x 4 m room, and the same four placed one by one:
  // the reflected light counts every luminaire either way.
  auto model = std::make_unique<ProjectModel>();
  model->xCalcs = 30;
  model->yCalcs = 45;
  model->Slots[5] = testing::AsymmetricLuminaire(1.2f, 0.3f);
  model->Slots[1] = model->Slots[5];
  QuickLayoutState s;
  s.Count = 4;
  s = QuickArrange(s, QuickDirection::CountGiven, model->RoomWidth, model->RoomLength);
  const PlacementList quick =
      QuickLayoutPlacements(s, model->RoomWidth, model->RoomLength, model->CeilingHeight);
  ASSERT_EQ(quick.Count, 4);
  model->List(CalcKind::IndoorQuick) = quick;
  std::vector<LuminairePlacement> same;
  for (int k = 0; k < quick.Count; ++k) {
    same.push_back(quick[k]);
    same.back().Slot = 1;
  }
  testing::SetList(*model, CalcKind::IndoorPointByPoint, same);
  ASSERT_EQ(model->Counts[5], 1);  // the quick layout's estimate stays per luminaire

  NoProgress progress;
  for (const bool directOnly : {true, false}) {
    SCOPED_TRACE(directOnly);
    model->DirectCalcsOnly = directOnly;
    const auto fromQuick = testing::Calculate(*model, CalcKind::IndoorQuick, progress);
    const auto fromPoints = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress);
    ASSERT_TRUE(fromQuick.ok());
    ASSERT_TRUE(fromPoints.ok());
    for (int j = 0; j < 45; ++j)
      ASSERT_EQ(std::memcmp(fromQuick->Grid->Row(j), fromPoints->Grid->Row(j), 30 * sizeof(float)),
                0)
          << "row " << j;
    EXPECT_EQ(fromQuick->Statistics.Average, fromPoints->Statistics.Average);
  }
}

TEST(RunCalculationRequestIndoors, RefusalsAndCancel) {
  auto model = OfficeRoom(0);
  model->Slots[5] = testing::NarrowDownlight();  // the quick layout needs its file before anything
  NoProgress progress;
  for (bool quick : {false, true}) {
    const auto empty = testing::Calculate(
        *model, quick ? CalcKind::IndoorQuick : CalcKind::IndoorPointByPoint, progress);
    ASSERT_FALSE(empty.ok());
    EXPECT_EQ(empty.message().text, "No Luminaires in Room!");
    EXPECT_EQ(empty.message().kind, MessageKind::Information);
  }

  model = OfficeRoom(12);
  model->xCalcs = 100;
  model->yCalcs = 100;
  for (int after : {0, 10, 103}) {  // before, during the grid, during the reflections
    testing::RecordingProgress cancelling(after);
    const auto r = testing::Calculate(*model, CalcKind::IndoorPointByPoint, cancelling, 4);
    ASSERT_FALSE(r.ok()) << after;
    EXPECT_EQ(r.message().text, CalculationCancelledMessage().text);
    // A cancel during the grid stops there.
    if (after < 100) {
      EXPECT_TRUE(cancelling.PercentsOf("Calculating Inter-Reflections").empty()) << after;
    }
  }
}

TEST(RunCalculationRequestIndoors, IlluminanceBeyondSinglePrecisionIsRefusedNotReturned) {
  const struct {
    const char* title;
    std::function<void(ProjectModel&)> edit;
    bool refused;
  } cases[] = {
      // Right above a grid point: I / h^2 with h = 1e-20 m.
      {"a luminaire a hair above the work plane",
       [](ProjectModel& m) {
         m.RoomWidth = 10.0f;
         m.RoomLength = 10.0f;
         m.WorkPlaneHeight = 0.0f;
         LuminairePlacement& p = m.List(CalcKind::IndoorPointByPoint)[0];
         p.x = 2.25f;
         p.y = 0.75f;
         p.MountingHeight = 1e-20f;
         p.Slot = 3;  // a point source, not split
       },
       true},
      // All the lamp flux of the room onto 1e-60 square metres, the luminaires inside it.
      {"a room of almost no area",
       [](ProjectModel& m) {
         m.RoomLength = 1e-30f;
         m.RoomWidth = 1e-30f;
         PlacementList& list = m.List(CalcKind::IndoorPointByPoint);
         for (int i = 0; i < list.Count; ++i) list[i].x = list[i].y = 0.0f;
       },
       true},
      {"the same room, direct light only",
       [](ProjectModel& m) {
         m.RoomLength = 1e-30f;
         m.RoomWidth = 1e-30f;
         m.DirectCalcsOnly = true;
       },
       false},
  };
  NoProgress progress;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    auto model = OfficeRoom(4);
    model->xCalcs = 20;
    model->yCalcs = 20;
    c.edit(*model);
    const auto r = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress);
    if (c.refused) {
      ASSERT_FALSE(r.ok());
      EXPECT_EQ(r.message().text, IlluminanceBeyondRangeMessage().text);
    } else {
      ASSERT_TRUE(r.ok());
      EXPECT_TRUE(GridValuesFinite(*r->Grid, 20, 20));
      EXPECT_TRUE(std::isfinite(r->Statistics.Average));
    }
  }
}

TEST(RunCalculationRequestIndoors, GridCountsOutsideTheirRangeAreKeptWithinTheGrid) {
  auto model = OfficeRoom(3);
  NoProgress progress;
  model->xCalcs = 0;
  model->yCalcs = 5000;
  const auto r = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->xCalcs, 10);
  EXPECT_EQ(r->yCalcs, 500);
  EXPECT_TRUE(std::isfinite(r->Statistics.Average));
}

}  // namespace
}  // namespace veltaro
