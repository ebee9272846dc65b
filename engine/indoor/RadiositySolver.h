#pragma once

#include <vector>

#include "engine/core/Progress.h"
#include "engine/indoor/RoomPatches.h"

namespace veltaro {

// The light left to reflect, as a share of the light that entered, at which the solver stops.
inline constexpr double kUnshotFluxTolerance = 1e-6;

struct RadiositySolution {
  std::vector<double> Exitance;  // B, lm/m2, per patch
  int Iterations = 0;
  double UnshotFlux = 0.0;  // lumens still unreflected when the solver stopped
};

// Solves B = rho (E + F B) for the patches' exitances, E being the direct illuminance of every
// patch (its direct flux over its area) and F the form factors (N x N, row by row), by Jacobi
// iterations from B = rho E: each one adds the next reflection, and the flux that reflection
// brings (the sum of the areas times the change of B) is the light not yet passed on. It stops
// when that is below kUnshotFluxTolerance of the direct flux, or after 20 000 iterations. Rows
// run in parallel, each summing in patch order, so B is the same on any number of threads.
// Progress goes under "Calculating Inter-Reflections" from `baseline` to `baseline + span` as the
// unshot flux falls toward the tolerance (on a logarithmic scale). Returns false when cancelled.
bool SolveRadiosity(const RoomPatches& patches, const std::vector<float>& formFactors,
                    const std::vector<double>& directFlux, RadiositySolution& solution,
                    ProgressSink& progress, int threads = 0, int baseline = 0, int span = 100);

}  // namespace veltaro
