#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "engine/glare/UgrTable.h"
#include "tests/support/PhotometryTables.h"

namespace veltaro {
namespace {

// A linear luminaire of 1.2 m x 0.2 m with luminous sides, quadrant symmetric, in 1 degree steps
// of gamma and 5 degree steps of C: the kind of file a catalogue's UGR table is made from.
SlotPhotometry LinearLuminaire() {
  constexpr double kRad = std::numbers::pi / 180.0;
  SlotPhotometry d = testing::MakeTable(
      testing::AngleRange(0, 180, 1), testing::AngleRange(0, 90, 5), [&](double c, double g) {
        if (g >= 90.0) return 0.0;
        const double across = std::cos(g * kRad);
        const double along = std::pow(across, 1.0 + std::sin(c * kRad));
        return 1000.0 * along;
      });
  d.Width = 0.2f;
  d.Length = 1.2f;
  d.Height = 0.05f;
  d.LumensPerLamp = 3000.0f;
  return d;
}

// The whole table, 19 rooms x 2 views x 5 reflectance sets, at the spacing of the argument
// (in hundredths): the cost of `veltaro-cli ies FILE --ugr` beyond reading the file.
void BM_UgrTable(benchmark::State& state) {
  const SlotPhotometry d = LinearLuminaire();
  const auto guth = GuthPositionIndex::Load();
  const auto factors = Cie190Factors::Load();
  if (!guth || !factors) {
    state.SkipWithError("the glare tables are not found");
    return;
  }
  const double shr = static_cast<double>(state.range(0)) / 100.0;
  for (auto _ : state) {
    auto table = ComputeUgrTable(d, shr, guth.value(), factors.value());
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_UgrTable)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltaro
