// Radiosity in an office of 10 x 8 x 3 m with 12 luminaires and in a hall of 30 x 20 x 8 m with
// 48, at the automatic patch size and the default grid of 100 x 100 points (the hall also on the
// largest, 500 x 500): the whole indoor calculation (direct grid, patches, form factors,
// solution, reflected grid), on one thread, on two and on all cores, with the patches, luminaires
// and threads as counters.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/core/ParallelRows.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/indoor/RadiosityInterReflections.h"
#include "engine/indoor/RoomPatches.h"
#include "engine/indoor/RoomRadiosity.h"
#include "tests/support/CalculationRun.h"
#include "tests/support/IndoorFixtures.h"

namespace veltaro {
namespace {

// A downlight with some light to the side and a little upward, over the full circle in 2.5
// degree steps, with a 0.6 m square opening.
SlotPhotometry OfficeLuminaire() {
  const double rad = std::numbers::pi / 180.0;
  return testing::MakeTypeC(
      testing::Steps(0, 180, 2.5), testing::Steps(0, 360, 15), 0,
      [rad](double v, double h) {
        const double down = v < 90 ? 1500.0 * std::pow(std::cos(v * rad), 1.4) : 0.0;
        const double up = v > 90 ? 60.0 * std::sin((v - 90) * rad) : 0.0;
        return (down + up) * (1.0 + 0.2 * std::cos(2.0 * h * rad));
      },
      0.6f, 0.6f);
}

std::unique_ptr<ProjectModel> Room(float width, float length, float height, int columns, int rows) {
  auto model = std::make_unique<ProjectModel>();
  model->RoomWidth = width;
  model->RoomLength = length;
  model->CeilingHeight = height;
  model->WorkPlaneHeight = 0.8f;
  model->CeilingReflectance = 0.7f;
  model->WallsReflectance = 0.5f;
  model->FloorReflectance = 0.2f;
  model->MaintainanceFactor = 0.8f;
  model->xCalcs = 100;
  model->yCalcs = 100;
  model->InterReflections = InterReflectionModel::Radiosity;
  model->Slots[1] = OfficeLuminaire();
  std::vector<LuminairePlacement> lums;
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r)
      lums.push_back(testing::Lum(width / columns * (c + 0.5f), length / rows * (r + 0.5f), height,
                                  1, 15.0f * static_cast<float>(c % 3)));
  testing::SetList(*model, CalcKind::IndoorPointByPoint, lums);
  return model;
}

void RunRoom(benchmark::State& state, const ProjectModel& model) {
  const int threads = static_cast<int>(state.range(0));
  NoProgress progress;
  for (auto _ : state) {
    auto result = testing::Calculate(model, CalcKind::IndoorPointByPoint, progress, threads);
    benchmark::DoNotOptimize(result);
  }
  const RoomPatches patches = MakeRoomPatches(RadiosityRoomOf(model));
  state.counters["patches"] = patches.Count();
  state.counters["threads"] = threads > 0 ? threads : DefaultThreadCount();
  state.counters["luminaires"] = model.List(CalcKind::IndoorPointByPoint).Count;
}

void BM_RadiosityOffice(benchmark::State& state) {
  static const auto model = Room(10.0f, 8.0f, 3.0f, 4, 3);
  RunRoom(state, *model);
}
BENCHMARK(BM_RadiosityOffice)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RadiosityHall(benchmark::State& state) {
  static const auto model = Room(30.0f, 20.0f, 8.0f, 8, 6);
  RunRoom(state, *model);
}
BENCHMARK(BM_RadiosityHall)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The hall on the largest grid, 500 x 500 points: the reflected light of every point dominates.
void BM_RadiosityHallLargestGrid(benchmark::State& state) {
  static const auto model = [] {
    auto m = Room(30.0f, 20.0f, 8.0f, 8, 6);
    m->xCalcs = m->yCalcs = 500;
    return m;
  }();
  RunRoom(state, *model);
}
BENCHMARK(BM_RadiosityHallLargestGrid)
    ->Arg(2)
    ->Arg(0)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace veltaro
