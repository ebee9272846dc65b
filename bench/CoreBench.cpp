#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GridStatistics.h"
#include "engine/core/TextRoutines.h"

namespace veltaro {
namespace {

void BM_GridStatistics500(benchmark::State& state) {
  auto grid = std::make_unique<LuxGrid>();
  for (int j = 0; j < 500; ++j)
    for (int i = 0; i < 500; ++i) grid->At(j, i) = static_cast<float>((i * 7 + j * 13) % 1000);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeGridStatistics(*grid, 500, 500));
  state.SetItemsProcessed(state.iterations() * 500 * 500);
}
BENCHMARK(BM_GridStatistics500);

void BM_FormatThreeFigures(benchmark::State& state) {
  double x = 0.001;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatThreeFigures(x));
    x = x * 1.37 + 0.1;
    if (x > 1e8) x = 0.001;
  }
}
BENCHMARK(BM_FormatThreeFigures);

}  // namespace
}  // namespace veltaro
