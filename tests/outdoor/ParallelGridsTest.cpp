// Rows run on many threads; each cell must come out exactly as a single thread computes it.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/outdoor/BuildingWall.h"
#include "engine/outdoor/HorizontalGrid.h"
#include "engine/outdoor/RoadwayGrid.h"
#include "tests/support/OutdoorFixtures.h"

namespace veltaro {
namespace {

using testing::Lum;

using Engine = bool (*)(const OutdoorGridInput&, LuxGrid&, ProgressSink&, int);

void ExpectThreadCountIrrelevant(const ProjectModel& model, const PlacementList& list,
                                 const OutdoorArea& area, Engine engine) {
  auto one = std::make_unique<LuxGrid>();
  auto many = std::make_unique<LuxGrid>();
  NoProgress progress;
  ASSERT_TRUE(engine(OutdoorGridInputOf(model, list, list.Count, area), *one, progress, 1));
  ASSERT_TRUE(engine(OutdoorGridInputOf(model, list, list.Count, area), *many, progress, 8));
  bool lit = false;
  for (int j = 0; j < model.yCalcs; ++j) {
    ASSERT_EQ(std::memcmp(one->Row(j), many->Row(j), sizeof(float) * model.xCalcs), 0) << j;
    for (int i = 0; i < model.xCalcs; ++i) lit |= one->At(j, i) > 0.0f;
  }
  EXPECT_TRUE(lit);
}

// 100 luminaires of two types with varied positions, heights and aims.
void Fill(PlacementList& list, int firstSlot, float spreadX, float spreadY, float y0) {
  for (int k = 0; k < PlacementList::kCapacity; ++k) {
    const float x = spreadX * static_cast<float>((k * 37) % 100) / 100.0f;
    const float y = y0 + spreadY * static_cast<float>((k * 61) % 100) / 100.0f;
    testing::Append(list,
                    Lum(x, y, 4.0f + static_cast<float>(k % 7), static_cast<float>(k * 29 % 360),
                        static_cast<float>(k % 5) * 12.0f, firstSlot + k % 2));
  }
}

TEST(OutdoorGrids, ThreadCountDoesNotChangeASingleBit) {
  auto model = testing::NewModel(83, 61);
  model->MaintainanceFactor = 0.8f;
  model->Slots[27] = testing::FloodTable();
  model->Slots[28] = testing::CompassTable();
  Fill(model->List(CalcKind::CustomArea), 27, 60, 40, 0);
  ExpectThreadCountIrrelevant(*model, model->List(CalcKind::CustomArea), {0, 0, 60, 40},
                              CalculateHorizontalGrid);

  // One roadway slot; orientations the road frame knows and others.
  model->Slots[26] = testing::CompassTable();
  PlacementList& road = model->List(CalcKind::Roadway);
  const float orientations[] = {0, 180, 90, -90, 45};
  for (int k = 0; k < PlacementList::kCapacity; ++k)
    testing::Append(road, Lum(static_cast<float>(k) * 1.3f - 10, k % 2 ? 1.5f : 8.5f, 9,
                              orientations[k % 5], static_cast<float>(k % 4) * 10.0f, 26));
  ExpectThreadCountIrrelevant(*model, road, {0, 0, 120, 10}, CalculateRoadwayGrid);

  model->Slots[31] = testing::FloodTable(80, 10);
  model->Slots[32] = testing::RotationalTable();
  PlacementList& wall = model->List(CalcKind::BuildingExterior);
  for (int k = 0; k < PlacementList::kCapacity; ++k)
    testing::Append(wall, Lum(static_cast<float>(k % 25), 2.0f + static_cast<float>(k % 6), 1,
                              static_cast<float>(k % 9) * 10.0f - 40.0f,
                              30.0f + static_cast<float>(k % 4) * 15.0f, 31 + k % 2));
  ExpectThreadCountIrrelevant(*model, wall, {0, 0, 25, 15}, CalculateWallGrid);
}

}  // namespace
}  // namespace veltaro
