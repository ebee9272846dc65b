#pragma once

#include <functional>

#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// A small patch of the sphere around a luminaire: its direction as a unit vector in the
// luminaire's frame (x toward C = 0, y toward C = 90, down toward nadir) and the lumens the table
// sends through it.
struct FluxPatch {
  double x = 0.0;
  double y = 0.0;
  double down = 0.0;
  double lumens = 0.0;
};

// Cuts every cell of a completed table into patches of at most `maxStep` degrees a side and hands
// each to `visit`: the intensity at its centre by the bilinear lookup, times its exact solid
// angle. For the questions a band and sector cannot answer: a Type B table's zones in the nadir
// frame, and the light that goes up once the luminaire is tilted. Type C and Type A planes are
// unfolded over the whole circle by the symmetry code. A Type B direction (V along the aim, H
// across it) lies at (sin H, cos H sin V, cos H cos V): the aim is C = 90, as the point formula
// has it. LumenScale is not applied.
void ForEachFluxPatch(const SlotPhotometry& slot, double maxStep,
                      const std::function<void(const FluxPatch&)>& visit);

}  // namespace veltaro
