// Segments of a pole inventory evaluated per second on two cores: a typical two-lane street
// (single side, 7 m wide, poles 8 m high every 30 m, class M4) repeated, with the example road
// lantern, as `veltaro-cli batch` runs them, the photometric file read once per run.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/CsvTable.h"
#include "engine/core/Progress.h"
#include "engine/road/RoadBatch.h"
#include "engine/road/RoadInventory.h"

namespace veltaro {
namespace {

constexpr int kThreads = 2;
constexpr int kSegments = 400;

void BM_RoadBatchTwoLaneStreets(benchmark::State& state) {
  const std::string examples =
      (std::filesystem::path(VELTARO_BENCH_DIR).parent_path() / "examples").string();
  std::string text =
      "id,arrangement,road_width,lanes,spacing,height,arm,tilt,photometry,lumens,surface,class,"
      "maintenance_factor\n";
  for (int i = 0; i < kSegments; ++i)
    text += "S" + std::to_string(i) + ",single,7,2,30,8,1.5,5,VX-R5.IES,,R3,M4,0.8\n";
  const CsvTable table = ParseCsvTable(text, "inventory.csv").value();
  const RoadInventory inventory = ReadRoadInventory(table, examples).value();
  NoProgress progress;
  for (auto _ : state) {
    auto outcomes =
        EvaluateRoadInventory(inventory, {0, inventory.rows.size()}, progress, kThreads);
    benchmark::DoNotOptimize(outcomes);
    if (!outcomes || !(*outcomes)[0].error.empty()) state.SkipWithError("a segment failed");
  }
  state.counters["segments/s"] = benchmark::Counter(static_cast<double>(kSegments),
                                                    benchmark::Counter::kIsIterationInvariantRate);
  state.SetLabel(std::to_string(kSegments) + " two-lane streets, " + std::to_string(kThreads) +
                 " threads");
}
BENCHMARK(BM_RoadBatchTwoLaneStreets)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace veltaro
