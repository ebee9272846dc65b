#include "engine/indoor/RadiositySolver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ParallelRows.h"
#include "engine/indoor/InterReflectionStage.h"

namespace veltaro {

bool SolveRadiosity(const RoomPatches& patches, const std::vector<float>& formFactors,
                    const std::vector<double>& directFlux, RadiositySolution& solution,
                    ProgressSink& progress, int threads, int baseline, int span) {
  const int n = patches.Count();
  const auto count = static_cast<size_t>(n);
  std::vector<double> reflectedDirect(count);
  double entered = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const RoomPatch& p = patches.Patches[i];
    reflectedDirect[i] = p.Reflectance * directFlux[i] / p.Area;
    entered += directFlux[i];
  }
  std::vector<double> b = reflectedDirect;
  std::vector<double> next(count);
  solution.Iterations = 0;
  solution.UnshotFlux = 0.0;
  if (n == 0 || !(entered > 0.0)) {
    solution.Exitance = std::move(b);
    return !progress.Cancelled();
  }
  NoProgress quiet;
  auto rowFn = [&](int i) {
    const float* row = formFactors.data() + static_cast<size_t>(i) * count;
    double gathered = 0.0;
    for (size_t j = 0; j < count; ++j) gathered += double{row[j]} * b[j];
    next[static_cast<size_t>(i)] = reflectedDirect[static_cast<size_t>(i)] +
                                   patches.Patches[static_cast<size_t>(i)].Reflectance * gathered;
  };
  double reported = 0.0;                 // the share of the way to the tolerance last reported
  constexpr int kMaxIterations = 20000;  // reflectances of 0.99 need about 1400
  for (int iteration = 1; iteration <= kMaxIterations; ++iteration) {
    if (progress.Cancelled()) return false;
    ParallelRows(n, rowFn, quiet, "", threads, 0, 100, double(n));
    double unshot = 0.0;
    for (size_t i = 0; i < count; ++i)
      unshot += patches.Patches[i].Area * std::fabs(next[i] - b[i]);
    b.swap(next);
    solution.Iterations = iteration;
    solution.UnshotFlux = unshot;
    if (!(unshot >= kUnshotFluxTolerance * entered)) break;
    const double done = std::log(unshot / entered) / std::log(kUnshotFluxTolerance);
    if (done > reported) {
      reported = std::min(done, 1.0);
      progress.Report(kInterReflectionStage,
                      baseline + static_cast<int>(std::floor(span * reported)));
    }
  }
  solution.Exitance = std::move(b);
  return true;
}

}  // namespace veltaro
