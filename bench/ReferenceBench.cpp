// The reference scene of the README's speed figures, bench/ReferenceScene.KRV: 100 luminaires of
// the full-circle Type C file prb_MRP_150MHC_SR2.ies of the corpus, mounted 6 to 12 m high and
// turned 0, 30, 90, -45 or 180 degrees, over a custom area of 40 x 30 m, 500 x 500 points: 25
// million point evaluations. The same luminaires light a road and a wall for the other two
// outdoor engines. `--benchmark_filter=Reference` prints every figure in one run:
// - BM_ReferenceStartUp: `veltaro-cli calc` of the scene on its smallest grid (10 x 10), the
//   whole process, the median of 20 runs;
// - BM_ReferencePoint: the cost of one point evaluation on one core in the horizontal, roadway
//   and wall engines;
// - BM_ReferenceThreads: the horizontal grid on 1, 2, 4 and all cores, with the speed-up over one
//   core, the efficiency (speed-up / threads), and the machine's ceiling for that many cores.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/core/CalcKind.h"
#include "engine/core/ParallelRows.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/BuildingWall.h"
#include "engine/outdoor/HorizontalGrid.h"
#include "engine/outdoor/OutdoorCalculationArea.h"
#include "engine/outdoor/RoadwayGrid.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/persistence/OpenProject.h"

extern char** environ;

namespace veltaro {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kScenePoints = 500;
constexpr const char* kPhotometry = "prb_MRP_150MHC_SR2.ies";

std::string ScenePath() {
  return std::string(VELTARO_BENCH_DIR) + "/ReferenceScene.KRV";
}

using Engine = bool (*)(const OutdoorGridInput&, LuxGrid&, ProgressSink&, int);

struct Scene {
  std::unique_ptr<ProjectModel> model = std::make_unique<ProjectModel>();
  std::string error;  // why there is no scene
};

// The project as a user opens it, its photometric file found in the corpus; then the road (100
// poles on both kerbs, Tilt 5) and the wall (100 luminaires 2 to 6 m in front of it, with the
// heights and turns of the area) with the same file.
const Scene& ReferenceScene() {
  static const Scene scene = [] {
    Scene s;
    ProjectModel& m = *s.model;
    ProjectReadHooks hooks;
    hooks.locate = [](const LocateFileRequest& request) -> std::optional<std::string> {
      const fs::path path = fs::path(VELTARO_CORPUS_DIR) / request.fileName;
      if (fs::is_regular_file(path)) return path.string();
      return std::nullopt;
    };
    if (const Status opened = OpenProject(m, ScenePath(), hooks); !opened) {
      s.error = opened.message.text;
      return s;
    }
    if (!m.Slots[27].HasFile()) {
      s.error = std::string(kPhotometry) + " is not in " + VELTARO_CORPUS_DIR;
      return s;
    }
    m.Slots[kRoadwaySlot] = m.Slots[27];
    m.Slots[31] = m.Slots[27];
    m.RoadWay.Arrangement = RoadwayArrangement::Opposite;
    m.RoadWay.Spacing = 8.0f;
    m.RoadWay.RoadLength = 200.0f;
    m.RoadWay.LaneWidth = 12.0f;
    m.RoadWay.MountingHeight = 9.0f;
    m.RoadWay.ArmLength = 1.5f;
    m.RoadWay.Tilt = 5.0f;
    m.RoadWay.BeyondLeft = true;
    m.RoadWay.BeyondRight = true;
    m.Building.Width = 40.0f;
    m.Building.Height = 30.0f;
    PlacementList& wall = m.List(CalcKind::BuildingExterior);
    const PlacementList& area = m.List(CalcKind::CustomArea);
    for (int k = 0; k < area.Count; ++k) {
      LuminairePlacement p = area[k];
      p.x = 0.4f * static_cast<float>(k) + 0.2f;
      p.y = 2.0f + static_cast<float>(k % 5);
      p.Slot = 31;
      wall[k] = p;
    }
    wall.Count = area.Count;
    for (const CalcKind kind :
         {CalcKind::CustomArea, CalcKind::Roadway, CalcKind::BuildingExterior})
      if (const Result<CalculationRequest> request = BuildCalculationRequest(m, kind); !request) {
        s.error = request.message().text;
        return s;
      } else {
        // The engines below take the placements as the request has them (the road generated).
        m.List(kind) = request->Placements;
      }
    return s;
  }();
  return scene;
}

Engine EngineOf(CalcKind kind) {
  switch (kind) {
    case CalcKind::Roadway:
      return CalculateRoadwayGrid;
    case CalcKind::BuildingExterior:
      return CalculateWallGrid;
    default:
      return CalculateHorizontalGrid;
  }
}

// Seconds of one grid of `kind` on `threads` threads, and how many point evaluations it makes.
struct GridRun {
  double seconds = 0.0;
  double evaluations = 0.0;
};
GridRun RunGrid(const ProjectModel& m, CalcKind kind, int threads, LuxGrid& grid) {
  const PlacementList& list = m.List(kind);
  const OutdoorArea area = OutdoorCalculationArea(m, kind, {});
  NoProgress progress;
  const auto t0 = Clock::now();
  EngineOf(kind)(OutdoorGridInputOf(m, list, list.Count, area), grid, progress, threads);
  const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  benchmark::DoNotOptimize(grid.At(kScenePoints / 2, kScenePoints / 2));
  return {seconds, double(m.xCalcs) * m.yCalcs * list.Count};
}

// Runs `argv` with its output thrown away; the seconds from start to exit, or a negative number.
double RunProcess(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto t0 = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1.0;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1.0;
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// A copy of the scene on its smallest grid, beside a link to its photometric file.
std::string SmallSceneFolder() {
  char name[] = "/tmp/veltaro-startup-XXXXXX";
  if (mkdtemp(name) == nullptr) return {};
  const fs::path folder = name;
  std::ifstream in(ScenePath());
  std::ostringstream text;
  text << in.rdbuf();
  std::string scene = text.str();
  for (const char* key : {"xCalcs=", "yCalcs="}) {
    const size_t at = scene.find(key);
    if (at != std::string::npos)
      scene.replace(at, scene.find('\n', at) - at, key + std::string("10"));
  }
  std::ofstream(folder / "ReferenceScene.KRV") << scene;
  std::error_code ec;
  fs::create_symlink(fs::path(VELTARO_CORPUS_DIR) / kPhotometry, folder / kPhotometry, ec);
  return folder.string();
}

void BM_ReferenceStartUp(benchmark::State& state) {
  const std::string cli = VELTARO_CLI_PATH;
  if (cli.empty()) return state.SkipWithError("veltaro-cli is not built");
  if (!fs::is_regular_file(fs::path(VELTARO_CORPUS_DIR) / kPhotometry))
    return state.SkipWithError("the photometric corpus is missing");
  const std::string folder = SmallSceneFolder();
  if (folder.empty()) return state.SkipWithError("no temporary folder");
  const std::vector<std::string> argv{cli, "calc", folder + "/ReferenceScene.KRV", "--kind",
                                      "custom"};
  std::vector<double> runs;
  RunProcess(argv);  // warm-up: the files into the page cache
  for (auto _ : state) {
    const double seconds = RunProcess(argv);
    if (seconds < 0.0) {
      state.SkipWithError("veltaro-cli calc failed");
      break;
    }
    runs.push_back(seconds);
  }
  fs::remove_all(folder);
  if (runs.empty()) return;
  std::sort(runs.begin(), runs.end());
  state.counters["median_ms"] = runs[runs.size() / 2] * 1e3;
  state.counters["min_ms"] = runs.front() * 1e3;
  state.SetLabel("veltaro-cli calc, 10 x 10 points, whole process");
}
BENCHMARK(BM_ReferenceStartUp)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReferencePoint(benchmark::State& state, CalcKind kind) {
  const Scene& scene = ReferenceScene();
  if (!scene.error.empty()) return state.SkipWithError(scene.error.c_str());
  auto grid = std::make_unique<LuxGrid>();
  double seconds = 0.0, evaluations = 0.0;
  for (auto _ : state) {
    const GridRun run = RunGrid(*scene.model, kind, 1, *grid);
    seconds += run.seconds;
    evaluations += run.evaluations;
  }
  state.SetLabel(std::string(Info(kind).label) + ", one core");
  state.counters["ns_per_eval"] = seconds * 1e9 / evaluations;
}
BENCHMARK_CAPTURE(BM_ReferencePoint, horizontal, CalcKind::CustomArea)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ReferencePoint, roadway, CalcKind::Roadway)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ReferencePoint, wall, CalcKind::BuildingExterior)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// `threads` 0: all the cores this process may run on. Each iteration runs the grid on `threads`
// and then on one core, so that both see the same state of a shared machine; the speed-up is the
// best of the one over the best of the other. The machine's own ceiling is measured beside it:
// `threads` copies of the one-core grid at once, each on its grid, share nothing of ours, so what
// one copy loses on average against a copy alone (clock speed under load, other tenants, shared
// caches) no division of the work can win back. `of_ceiling` is the efficiency over that ceiling.
void BM_ReferenceThreads(benchmark::State& state, int threads) {
  const Scene& scene = ReferenceScene();
  if (!scene.error.empty()) return state.SkipWithError(scene.error.c_str());
  const int cores = DefaultThreadCount();
  if (threads == 0) threads = cores;
  std::vector<std::unique_ptr<LuxGrid>> grids;
  for (int t = 0; t < threads; ++t) grids.push_back(std::make_unique<LuxGrid>());
  double bestOne = 1e30, bestMany = 1e30, bestCopy = 1e30, evaluations = 0.0;
  for (auto _ : state) {
    const GridRun run = RunGrid(*scene.model, CalcKind::CustomArea, threads, *grids[0]);
    bestMany = std::min(bestMany, run.seconds);
    evaluations = run.evaluations;
    if (threads > 1) {
      bestOne =
          std::min(bestOne, RunGrid(*scene.model, CalcKind::CustomArea, 1, *grids[0]).seconds);
      std::vector<double> copySeconds(static_cast<size_t>(threads));
      std::vector<std::thread> copies;
      for (size_t t = 0; t < copySeconds.size(); ++t)
        copies.emplace_back([&, t] {
          copySeconds[t] = RunGrid(*scene.model, CalcKind::CustomArea, 1, *grids[t]).seconds;
        });
      for (std::thread& copy : copies) copy.join();
      double sum = 0.0;
      for (double seconds : copySeconds) sum += seconds;
      bestCopy = std::min(bestCopy, sum / threads);
    }
  }
  state.counters["threads"] = threads;
  state.counters["ns_per_eval"] = bestMany * 1e9 / evaluations;
  if (threads > 1) {
    const double speedup = bestOne / bestMany;
    const double ceiling = bestOne * threads / bestCopy;
    state.counters["speedup"] = speedup;
    state.counters["efficiency"] = speedup / threads;
    state.counters["ceiling"] = ceiling / threads;
    state.counters["of_ceiling"] = speedup / ceiling;
  }
  state.SetLabel(threads > cores ? "more threads than the " + std::to_string(cores) + " cores"
                                 : "best of " + std::to_string(state.iterations()) + ", " +
                                       std::to_string(cores) + " cores");
}
BENCHMARK_CAPTURE(BM_ReferenceThreads, 1, 1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ReferenceThreads, 2, 2)
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ReferenceThreads, 4, 4)
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ReferenceThreads, all, 0)
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace veltaro
