// The three outdoor engines over 500 x 500 points with 100 luminaires, on one thread, two and all
// cores, and the horizontal areas' other quantities on two. The tables are built here (a 45 x 45
// Type B floodlight, a 73 x 37 Type C road lantern) so that no file is needed.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/core/CalculationQuantity.h"
#include "engine/core/ParallelRows.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/BuildingWall.h"
#include "engine/outdoor/HorizontalGrid.h"
#include "engine/outdoor/RoadwayGrid.h"

namespace veltaro {
namespace {

constexpr int kPoints = 500;
constexpr int kLuminaires = 100;

void SetAngles(std::vector<float>& angles, int& count, double first, double step, int n) {
  angles.resize(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) angles[static_cast<size_t>(k)] = static_cast<float>(first + k * step);
  count = n;
}

// Symmetric floodlight beam, about 24 degrees to half peak, horizontal and vertical -44 to 44.
SlotPhotometry Floodlight() {
  SlotPhotometry s;
  s.FileName = "flood.ies";
  s.IsTypeB = true;
  s.PhotometricType = 2;
  SetAngles(s.VertAngles, s.NumVertAngles, -44.0, 2.0, 45);
  SetAngles(s.HorzAngles, s.NumHorzAngles, -44.0, 2.0, 45);
  s.Symmetry = 0;
  for (float H : s.HorzAngles)
    for (float V : s.VertAngles)
      s.Candela.push_back(
          static_cast<float>(120000.0 * std::exp(-(H * H + V * V) / (2.0 * 10.0 * 10.0)) + 400.0));
  s.LumenScale = 1.0f;
  return s;
}

// Road lantern: vertical 0 to 90 by 1.25, horizontal 0 to 180 by 5 (symmetric about 0-180), the
// peak near 70 degrees along the road, cut off towards the horizon.
SlotPhotometry RoadLantern() {
  SlotPhotometry s;
  s.FileName = "road.ies";
  s.IsTypeB = false;
  SetAngles(s.VertAngles, s.NumVertAngles, 0.0, 1.25, 73);
  SetAngles(s.HorzAngles, s.NumHorzAngles, 0.0, 5.0, 37);
  s.Symmetry = 4;
  constexpr double rad = std::numbers::pi / 180.0;
  for (float C : s.HorzAngles)
    for (float g : s.VertAngles) {
      const double along = std::fabs(std::cos(C * rad));
      const double peak = std::exp(-std::pow((g - 70.0) / 12.0, 2));
      const double cutoff = g > 80.0 ? std::max(0.0, (90.0 - g) / 10.0) : 1.0;
      s.Candela.push_back(static_cast<float>((250.0 + 550.0 * peak * along) * cutoff));
    }
  s.LumenScale = 1.0f;
  return s;
}

std::unique_ptr<ProjectModel> Model() {
  auto model = std::make_unique<ProjectModel>();
  model->xCalcs = kPoints;
  model->yCalcs = kPoints;
  model->MaintainanceFactor = 0.8f;
  model->Slots[22] = Floodlight();
  model->Slots[26] = RoadLantern();
  model->Slots[31] = Floodlight();
  return model;
}

void Add(PlacementList& list, float x, float y, float h, float orientation, float tilt, int type) {
  LuminairePlacement& p = list[list.Count];
  p = {x, y, h, orientation, tilt, static_cast<std::uint8_t>(type)};
  ++list.Count;
}

using Engine = bool (*)(const OutdoorGridInput&, LuxGrid&, ProgressSink&, int);

void Run(benchmark::State& state, const ProjectModel& model, const PlacementList& list,
         const OutdoorArea& area, Engine engine) {
  const int threads = static_cast<int>(state.range(0));
  auto grid = std::make_unique<LuxGrid>();
  NoProgress progress;
  for (auto _ : state) {
    engine(OutdoorGridInputOf(model, list, list.Count, area), *grid, progress, threads);
    benchmark::DoNotOptimize(grid->At(0, 0));
  }
  const double evaluations = static_cast<double>(kPoints) * kPoints * list.Count;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * evaluations));
  state.SetLabel(std::to_string(threads == 0 ? DefaultThreadCount() : threads) + " thread(s)");
}

// Football field, 110 x 75, four masts of 25 floodlights aimed into the field.
const ProjectModel& FootballScene() {
  static const auto model = [] {
    auto m = Model();
    PlacementList& list = m->List(CalcKind::Football);
    const float masts[4][3] = {{-5, -5, 45}, {115, -5, -45}, {-5, 80, 135}, {115, 80, -135}};
    for (int k = 0; k < kLuminaires; ++k) {
      const float* mast = masts[k % 4];
      Add(list, mast[0], mast[1], 30.0f, mast[2] + static_cast<float>(k / 4 % 5 - 2) * 6.0f,
          50.0f + static_cast<float>(k / 4 % 5) * 4.0f, 22);
    }
    return m;
  }();
  return *model;
}

void BM_HorizontalGrid(benchmark::State& state) {
  const ProjectModel& model = FootballScene();
  Run(state, model, model.List(CalcKind::Football), {0, 0, 110, 75}, CalculateHorizontalGrid);
}
BENCHMARK(BM_HorizontalGrid)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same field and floodlights for the other quantities, at 1.5 m, on two threads: set beside
// BM_HorizontalGrid/2, the cost of the facing and the other geometric factors. The argument is
// the quantity's stored code; a camera stands 40 m off the long side, 15 m up.
void BM_QuantityGrid(benchmark::State& state) {
  const ProjectModel& model = FootballScene();
  CalculationQuantity quantity;
  quantity.Kind = static_cast<CalculatedQuantity>(state.range(0));
  quantity.AzimuthDeg = 90.0;
  quantity.CameraX = 55.0;
  quantity.CameraY = -40.0;
  quantity.CameraZ = 15.0;
  quantity.Height = 1.5;
  const PlacementList& list = model.List(CalcKind::Football);
  OutdoorGridInput input = OutdoorGridInputOf(model, list, list.Count, {0, 0, 110, 75});
  input.Quantity = quantity;
  auto grid = std::make_unique<LuxGrid>();
  NoProgress progress;
  for (auto _ : state) {
    CalculateHorizontalGrid(input, *grid, progress, 2);
    benchmark::DoNotOptimize(grid->At(0, 0));
  }
  const double evaluations = static_cast<double>(kPoints) * kPoints * list.Count;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * evaluations));
  state.SetLabel(QuantitySpelling(quantity) + " at 1.5 m, 2 threads");
}
BENCHMARK(BM_QuantityGrid)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 500 m road, 12 m wide, staggered lanterns every 10 m on alternate kerbs, tilted 10.
void BM_RoadwayGrid(benchmark::State& state) {
  static const auto model = [] {
    auto m = Model();
    PlacementList& list = m->List(CalcKind::Roadway);
    for (int k = 0; k < kLuminaires; ++k) {
      const bool lower = k % 2 == 0;
      Add(list, 5.0f + 5.0f * static_cast<float>(k), lower ? 1.5f : 10.5f, 10.0f,
          lower ? 180.0f : 0.0f, 10.0f, 26);
    }
    return m;
  }();
  Run(state, *model, model->List(CalcKind::Roadway), {0, 0, 500, 12}, CalculateRoadwayGrid);
}
BENCHMARK(BM_RoadwayGrid)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// A facade 60 m wide and 30 m high, floodlights 4 to 12 m in front aimed up at it.
void BM_WallGrid(benchmark::State& state) {
  static const auto model = [] {
    auto m = Model();
    PlacementList& list = m->List(CalcKind::BuildingExterior);
    for (int k = 0; k < kLuminaires; ++k)
      Add(list, 0.6f * static_cast<float>(k), 4.0f + static_cast<float>(k % 5) * 2.0f, 0.5f,
          static_cast<float>(k % 7 - 3) * 8.0f, 20.0f + static_cast<float>(k % 4) * 8.0f, 31);
    return m;
  }();
  Run(state, *model, model->List(CalcKind::BuildingExterior), {0, 0, 60, 30}, CalculateWallGrid);
}
BENCHMARK(BM_WallGrid)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace veltaro
