// The whole road lighting evaluation of a 4-lane road (every observer's luminance, TI, REI, the
// illuminances) on two cores, beside the horizontal grid of the same road at 500 x 500 points,
// which it should undercut. The lantern is built here so that no file is needed.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/RoadwayGrid.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/road/RoadEvaluation.h"

namespace veltaro {
namespace {

constexpr int kThreads = 2;

// A road lantern: vertical 0 to 90 by 2.5, horizontal 0 to 180 by 5, its peak near 65 degrees
// along the road, cut off towards the horizon.
SlotPhotometry Lantern() {
  SlotPhotometry s;
  s.FileName = "lantern.ies";
  for (int k = 0; k <= 36; ++k) s.VertAngles.push_back(static_cast<float>(2.5 * k));
  for (int k = 0; k <= 36; ++k) s.HorzAngles.push_back(static_cast<float>(5.0 * k));
  s.NumVertAngles = s.NumHorzAngles = 37;
  s.Symmetry = 4;
  constexpr double rad = std::numbers::pi / 180.0;
  for (float C : s.HorzAngles)
    for (float g : s.VertAngles) {
      const double along = std::fabs(std::sin(C * rad));
      const double peak = std::exp(-std::pow((g - 65.0) / 12.0, 2));
      const double cutoff = g > 80.0 ? std::max(0.0, (90.0 - g) / 10.0) : 1.0;
      s.Candela.push_back(static_cast<float>((300.0 + 600.0 * peak * along) * cutoff));
    }
  return s;
}

std::unique_ptr<ProjectModel> FourLaneRoad() {
  auto m = std::make_unique<ProjectModel>();
  m->Slots[kRoadwaySlot] = Lantern();
  m->MaintainanceFactor = 0.8f;
  m->CIEOrient = true;
  RoadwaySettings& r = m->RoadWay;
  r.Arrangement = RoadwayArrangement::Opposite;
  r.MountingHeight = 12.0f;
  r.Spacing = 36.0f;
  r.LaneWidth = 14.0f;
  r.RoadLength = 600.0f;
  r.ArmLength = 1.0f;
  m->Road.Lanes = 4;
  m->List(CalcKind::Roadway) = GenerateRoadwayPlacements(r).value();
  return m;
}

void BM_RoadEvaluation(benchmark::State& state) {
  const auto m = FourLaneRoad();
  RoadEvaluationInput in;
  in.road = m->RoadWay;
  in.description = m->Road;
  in.slot = &m->Slots[kRoadwaySlot];
  in.maintenanceFactor = m->MaintainanceFactor;
  in.cieOrient = true;
  in.surface = LoadRoadSurface("R3", 0.0).value();
  NoProgress progress;
  for (auto _ : state) {
    Result<RoadEvaluation> r = EvaluateRoad(in, progress, kThreads);
    benchmark::DoNotOptimize(r);
  }
  state.SetLabel(std::to_string(m->List(CalcKind::Roadway).Count) + " luminaires, 4 lanes, " +
                 std::to_string(kThreads) + " threads");
}
BENCHMARK(BM_RoadEvaluation)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RoadHorizontalGrid500(benchmark::State& state) {
  auto m = FourLaneRoad();
  m->xCalcs = m->yCalcs = 500;
  const PlacementList& list = m->List(CalcKind::Roadway);
  const OutdoorArea area = RoadwayCalculationArea(m->RoadWay);
  NoProgress progress;
  for (auto _ : state) {
    auto grid = std::make_unique<LuxGrid>();
    benchmark::DoNotOptimize(CalculateRoadwayGrid(OutdoorGridInputOf(*m, list, list.Count, area),
                                                  *grid, progress, kThreads));
  }
  state.SetLabel(std::to_string(list.Count) + " luminaires, 500 x 500, " +
                 std::to_string(kThreads) + " threads");
}
BENCHMARK(BM_RoadHorizontalGrid500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace veltaro
