// The indoor grid at full size: 500 x 500 points, 100 luminaires that each split into four
// sources (10^8 point evaluations), on one thread and on all cores; the inter-reflection pass;
// and the literal form of the grid as the baseline the fast one is measured against.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/calculation/RunCalculationRequest.h"
#include "engine/core/ParallelRows.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/indoor/IndoorGrid.h"
#include "engine/indoor/InterReflections.h"
#include "engine/indoor/WallDirectIlluminance.h"
#include "engine/photometry/PointIlluminance.h"
#include "tests/support/IndoorFixtures.h"

namespace veltaro {
namespace {

constexpr int kPoints = 500;
constexpr int kLuminaires = 100;
constexpr int kSources = 4;
constexpr double kEvaluations = double(kPoints) * kPoints * kLuminaires * kSources;

// A Type C table of 181 vertical angles (1 degree) by 73 planes (5 degrees), asymmetric in C,
// with a little upward light, and a 0.6 m x 0.6 m opening: above 0.2 x (3.0 - 0.8) = 0.44 m in
// both directions, so every luminaire splits into four sources.
SlotPhotometry SyntheticLuminaire() {
  const double rad = std::numbers::pi / 180.0;
  SlotPhotometry s = testing::MakeTypeC(
      testing::Steps(0, 180, 1), testing::Steps(0, 360, 5), 0,
      [rad](double v, double h) {
        const double down = v < 90 ? 1200.0 * std::pow(std::cos(v * rad), 1.2) : 0.0;
        const double up = v > 90 ? 80.0 * std::sin((v - 90) * rad) : 0.0;
        return (down + up) * (1.0 + 0.25 * std::cos(2.0 * h * rad));
      },
      0.6f, 0.6f);
  s.FileName = "synthetic.ies";
  s.NumLamps = 2;
  s.LumensPerLamp = 3000.0f;
  s.UserLumens = 3000.0f;
  return s;
}

std::unique_ptr<ProjectModel> BenchModel() {
  auto m = std::make_unique<ProjectModel>();
  m->RoomWidth = 20.0f;
  m->RoomLength = 20.0f;
  m->CeilingHeight = 3.0f;
  m->WorkPlaneHeight = 0.8f;
  m->MaintainanceFactor = 0.8f;
  m->xCalcs = kPoints;
  m->yCalcs = kPoints;
  m->Slots[1] = SyntheticLuminaire();
  PlacementList& list = m->List(CalcKind::IndoorPointByPoint);
  for (int k = 0; k < kLuminaires; ++k) {
    LuminairePlacement& p = list[k];
    p.x = 1.0f + 2.0f * static_cast<float>(k % 10);
    p.y = 1.0f + 2.0f * static_cast<float>(k / 10);
    p.MountingHeight = 2.9f;
    p.Orientation = (k % 2) ? 90.0f : 0.0f;
    p.Slot = 1;
  }
  list.Count = kLuminaires;
  m->Counts[1] = kLuminaires;
  return m;
}

// Seconds per run on one thread, kept for the ratios of the benchmarks that follow it.
double g_gridOneThread = 0.0;
double g_reflectionsOneThread = 0.0;

void ReportThreads(benchmark::State& state, int threads, double seconds, double work,
                   double oneThread, const char* threadsLabel = "threads") {
  state.counters[threadsLabel] = threads;
  state.counters["ns_per_eval_per_core"] = seconds * 1e9 * threads / work;
  state.counters["evals_per_s"] = work / seconds;
  if (oneThread > 0.0) {
    state.counters["speedup"] = oneThread / seconds;
    state.counters["speedup_per_core"] = oneThread / seconds / threads;
  }
}

void BM_IndoorGrid(benchmark::State& state) {
  const int threads = state.range(0) == 0 ? DefaultThreadCount() : static_cast<int>(state.range(0));
  auto model = BenchModel();
  auto grid = std::make_unique<LuxGrid>();
  NoProgress progress;
  const IndoorGridArea area{20.0, 20.0, kPoints, kPoints};
  double total = 0.0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    CalculateIndoorGrid(
        IndoorGridInputOf(*model, model->List(CalcKind::IndoorPointByPoint), kLuminaires, area),
        *grid, progress, threads);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(grid->At(250, 250));
  }
  const double seconds = total / static_cast<double>(state.iterations());
  if (threads == 1) g_gridOneThread = seconds;
  ReportThreads(state, threads, seconds, kEvaluations, threads == 1 ? 0.0 : g_gridOneThread);
}
// 1 thread, 2 threads (the smallest machine the grid has to serve) and all cores.
BENCHMARK(BM_IndoorGrid)
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_InterReflections(benchmark::State& state) {
  const int threads = state.range(0) == 0 ? DefaultThreadCount() : static_cast<int>(state.range(0));
  auto model = BenchModel();
  auto grid = std::make_unique<LuxGrid>();
  NoProgress progress;
  std::vector<Message> warnings;
  double total = 0.0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    AddInterReflections(*model, 1, kPoints, kPoints, *grid, warnings, progress, 0, 100, threads);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(grid->At(250, 250));
  }
  const double seconds = total / static_cast<double>(state.iterations());
  if (threads == 1) g_reflectionsOneThread = seconds;
  // The pass itself decides how many of the threads it is offered to use.
  ReportThreads(state, threads, seconds, double(kPoints) * kPoints,
                threads == 1 ? 0.0 : g_reflectionsOneThread, "threads_offered");
}
BENCHMARK(BM_InterReflections)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Each wall's direct light in the 20 m x 20 m room: 200 x 22 cells a wall (0.1 m), 100
// luminaires of four sources each, on 1, 2 and all cores; beside the grid it is what the zonal
// method's walls add to a run.
void BM_WallDirectIlluminance(benchmark::State& state) {
  const int threads = state.range(0) == 0 ? DefaultThreadCount() : static_cast<int>(state.range(0));
  auto model = BenchModel();
  NoProgress progress;
  const PlacementList& list = model->List(CalcKind::IndoorPointByPoint);
  const IndoorGridInput input = IndoorGridInputOf(*model, list, kLuminaires, {});
  std::array<double, 4> walls{};
  double total = 0.0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    ComputeWallDirectIlluminance(input, 20.0, 20.0, walls, progress, threads);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(walls[0]);
  }
  const double seconds = total / static_cast<double>(state.iterations());
  ReportThreads(state, threads, seconds, 4.0 * 200 * 22 * kLuminaires * kSources, 0.0);
}
BENCHMARK(BM_WallDirectIlluminance)
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The whole sequence as the front ends run it: the request, direct grid, reflections, statistics.
void BM_IndoorSequence(benchmark::State& state) {
  auto model = BenchModel();
  NoProgress progress;
  for (auto _ : state) {
    const Result<CalculationRequest> request =
        BuildCalculationRequest(*model, CalcKind::IndoorPointByPoint);
    if (!request) {
      state.SkipWithError(request.message().text.c_str());
      return;
    }
    auto r = RunCalculationRequest(request.value(), progress);
    benchmark::DoNotOptimize(r.ok());
  }
  state.counters["threads"] = DefaultThreadCount();
}
BENCHMARK(BM_IndoorSequence)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The point illuminance as written out step by step, with linear angle scans from index 0 and
// nothing kept between points (Type C only, which is all the baseline needs).
float LiteralPoint(const SlotPhotometry& s, const LuminairePlacement& p, double X, double Y,
                   double workPlane, double maintenance, bool cieOrient) {
  constexpr double kPi = std::numbers::pi;
  const double h = p.MountingHeight - workPlane;
  if (h <= 0.0) return 0.0f;
  const double r = std::sqrt(X * X + Y * Y);
  const double gamma = (X == 0.0 && Y == 0.0) ? 0.0 : std::atan(r / h) * 180.0 / kPi;
  double C;
  if (Y == 0.0)
    C = X < 0.0 ? 180.0 : 0.0;
  else if (X == 0.0)
    C = Y < 0.0 ? 270.0 : 90.0;
  else {
    const double t = std::atan(std::fabs(Y) / std::fabs(X)) * 180.0 / kPi;
    C = X < 0 && Y < 0 ? 180.0 + t : X > 0 && Y < 0 ? 360.0 - t : X < 0 ? 180.0 - t : t;
  }
  C += p.Orientation;
  if (!cieOrient) C -= 90.0;
  if (C < 0.0)
    C += 360.0;
  else if (C > 360.0)
    C -= 360.0;
  int j = 0;
  while (j + 1 < s.NumHorzAngles - 1 && C > s.HorzAngles[static_cast<size_t>(j) + 1]) ++j;
  int i = 0;
  while (i + 1 < s.NumVertAngles - 1 && gamma > s.VertAngles[static_cast<size_t>(i) + 1]) ++i;
  const double fv =
      (gamma - s.VertAngles[static_cast<size_t>(i)]) /
      (s.VertAngles[static_cast<size_t>(i) + 1] - s.VertAngles[static_cast<size_t>(i)]);
  const double fh =
      (C - s.HorzAngles[static_cast<size_t>(j)]) /
      (s.HorzAngles[static_cast<size_t>(j) + 1] - s.HorzAngles[static_cast<size_t>(j)]);
  const double c0 = s.CandelaAt(j, i) + fv * (s.CandelaAt(j, i + 1) - s.CandelaAt(j, i));
  const double c1 =
      s.CandelaAt(j + 1, i) + fv * (s.CandelaAt(j + 1, i + 1) - s.CandelaAt(j + 1, i));
  const double I = c0 + (c1 - c0) * fh;
  return static_cast<float>(I * SignedPower(std::cos(gamma * kPi / 180.0), 3.0) / (h * h) *
                            maintenance * s.LumenScale);
}

// `rows` rows of the grid the literal way: every point looks up its luminaires' slots, works out
// the split and evaluates each source from scratch.
constexpr int kLiteralRows = 10;  // a full literal grid would take minutes

// The literal forms and the fast grid over the same first rows, one after the other in each
// iteration, so that a busy machine slows all three alike and the ratios stay meaningful.
void BM_LiteralBaseline(benchmark::State& state) {
  auto model = BenchModel();
  const ProjectModel& m = *model;
  auto grid = std::make_unique<LuxGrid>();
  NoProgress progress;
  const PlacementList& list = m.List(CalcKind::IndoorPointByPoint);
  // 10 rows of the same 0.04 m cells as the full grid's first 10 rows.
  const IndoorGridArea firstRows{20.0, 20.0 * kLiteralRows / kPoints, kPoints, kLiteralRows};
  const auto linearScans = [&](const SlotPhotometry& s, const LuminairePlacement& p, double X,
                               double Y) {
    return LiteralPoint(s, p, X, Y, m.WorkPlaneHeight, m.MaintainanceFactor, m.CIEOrient);
  };
  const auto shared = [&](const SlotPhotometry& s, const LuminairePlacement& p, double X,
                          double Y) {
    return IndoorPointIlluminance(s, p, X, Y, m.WorkPlaneHeight,
                                  {m.MaintainanceFactor, m.CIEOrient});
  };
  double tLinear = 0.0, tShared = 0.0, tFast = 0.0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    auto t0 = Clock::now();
    testing::LiteralIndoorRows(m, list, kLuminaires, firstRows, kLiteralRows, *grid, linearScans);
    auto t1 = Clock::now();
    testing::LiteralIndoorRows(m, list, kLuminaires, firstRows, kLiteralRows, *grid, shared);
    auto t2 = Clock::now();
    CalculateIndoorGrid(
        IndoorGridInputOf(m, m.List(CalcKind::IndoorPointByPoint), kLuminaires, firstRows), *grid,
        progress, 1);
    auto t3 = Clock::now();
    benchmark::DoNotOptimize(grid->At(5, 250));
    tLinear += std::chrono::duration<double>(t1 - t0).count();
    tShared += std::chrono::duration<double>(t2 - t1).count();
    tFast += std::chrono::duration<double>(t3 - t2).count();
  }
  const double evals = double(kLiteralRows) * kPoints * kLuminaires * kSources *
                       static_cast<double>(state.iterations());
  state.counters["literal_linear_ns_per_eval"] = tLinear * 1e9 / evals;
  state.counters["literal_shared_ns_per_eval"] = tShared * 1e9 / evals;
  state.counters["fast_ns_per_eval"] = tFast * 1e9 / evals;
  state.counters["fast_vs_linear_x"] = tLinear / tFast;
  state.counters["fast_vs_shared_x"] = tShared / tFast;
}
BENCHMARK(BM_LiteralBaseline)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace veltaro
