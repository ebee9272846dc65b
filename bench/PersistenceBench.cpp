#include <benchmark/benchmark.h>

#include <memory>

#include "engine/persistence/ProjectSnapshot.h"

namespace veltaro {
namespace {

// The largest project: every list full and every slot named. The main window compares this
// snapshot after each command to tell whether the project has unsaved changes.
void BM_ProjectSnapshotOfAFullProject(benchmark::State& state) {
  auto model = std::make_unique<ProjectModel>();
  for (const CalcKindInfo& kind : kCalcKinds) {
    PlacementList& list = model->List(kind.kind);
    list.Count = PlacementList::kCapacity;
    for (int i = 0; i < list.Count; ++i) {
      list[i].x = 0.37f * static_cast<float>(i);
      list[i].y = 1.1f * static_cast<float>(i % 10);
      list[i].MountingHeight = 8.5f;
      list[i].Orientation = 12.5f;
      list[i].Slot = static_cast<std::uint8_t>(kind.firstSlot);
    }
  }
  for (int n = 1; n <= PhotometrySlots::kCount; ++n)
    model->Slots[n].FileName = "/projects/photometry/luminaire-" + std::to_string(n) + ".ies";
  for (auto _ : state) benchmark::DoNotOptimize(ProjectSnapshot(*model));
}
BENCHMARK(BM_ProjectSnapshotOfAFullProject)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltaro
