// What the data sheet and the check cost for one file: the flux (which a file of absolute
// photometry needs as it is read), the BUG zones, the plausibility check, the whole figures and
// the sheet's options with its UGR table.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/diagrams/LuminaireDataSheet.h"
#include "engine/photometry/BugRating.h"
#include "engine/photometry/LuminaireFigures.h"
#include "engine/photometry/LuminaireFlux.h"
#include "engine/photometry/PlausibilityCheck.h"
#include "tests/support/PhotometryTables.h"

namespace veltaro {
namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

// A road luminaire of half-degree steps: 361 vertical angles by 73 planes over the full circle.
SlotPhotometry Road() {
  return testing::MakeTable(
      testing::AngleRange(0, 180, 0.5), testing::AngleRange(0, 360, 5), [](double c, double g) {
        const double lobe = 1.0 + 0.8 * std::sin(c * kRad);
        return g < 90 ? 3000.0 * lobe * std::pow(std::cos(g * kRad), 0.7) : 0.0;
      });
}

// A floodlight of one-degree steps over its front half: 181 by 181 Type B angles.
SlotPhotometry Flood() {
  return testing::MakeTable(
      testing::AngleRange(-90, 90, 1), testing::AngleRange(-90, 90, 1),
      [](double h, double v) {
        return 20000.0 * std::pow(std::cos(h * kRad) * std::cos(v * kRad), 8);
      },
      true);
}

void BM_FluxTypeC(benchmark::State& state) {
  const SlotPhotometry d = Road();
  for (auto _ : state) benchmark::DoNotOptimize(IntegratedLuminaireFlux(d));
}
BENCHMARK(BM_FluxTypeC)->Unit(benchmark::kMicrosecond);

void BM_FluxTypeB(benchmark::State& state) {
  const SlotPhotometry d = Flood();
  for (auto _ : state) benchmark::DoNotOptimize(IntegratedLuminaireFlux(d));
}
BENCHMARK(BM_FluxTypeB)->Unit(benchmark::kMillisecond);

void BM_BugZonesTypeC(benchmark::State& state) {
  const SlotPhotometry d = Road();
  for (auto _ : state) benchmark::DoNotOptimize(ComputeBugZones(d).Total());
}
BENCHMARK(BM_BugZonesTypeC)->Unit(benchmark::kMicrosecond);

void BM_PlausibilityCheck(benchmark::State& state) {
  const SlotPhotometry d = Road();
  for (auto _ : state) benchmark::DoNotOptimize(CheckPhotometricFile(d).size());
}
BENCHMARK(BM_PlausibilityCheck)->Unit(benchmark::kMicrosecond);

void BM_LuminaireFiguresTypeC(benchmark::State& state) {
  const SlotPhotometry d = Road();
  for (auto _ : state) benchmark::DoNotOptimize(ComputeLuminaireFigures(d).LuminaireFlux);
}
BENCHMARK(BM_LuminaireFiguresTypeC)->Unit(benchmark::kMicrosecond);

// A recessed panel the UGR table takes: 5 degree steps in gamma, 15 in C over a quadrant.
SlotPhotometry Panel() {
  SlotPhotometry d = testing::MakeTable(
      testing::AngleRange(0, 180, 5), testing::AngleRange(0, 90, 15), [](double c, double g) {
        return g < 90 ? 1000.0 * std::cos(g * kRad) * (1.0 + 0.1 * std::cos(2.0 * c * kRad)) : 0.0;
      });
  d.Width = d.Length = 0.6f;
  d.IsMetres = true;
  return d;
}

// What every front end computes before it draws a sheet: the BUG rating and the UGR table, each
// over the tables of the data folder, read afresh.
void BM_DataSheetOptionsWithUgrTable(benchmark::State& state) {
  const SlotPhotometry d = Panel();
  for (auto _ : state) benchmark::DoNotOptimize(DataSheetOptionsOf(d).ugrTable.has_value());
}
BENCHMARK(BM_DataSheetOptionsWithUgrTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltaro
