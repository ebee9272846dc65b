#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/LuxGrid.h"
#include "engine/core/Progress.h"
#include "engine/core/SurfaceIlluminances.h"
#include "engine/indoor/DirectPatchFlux.h"
#include "engine/indoor/IndoorGrid.h"
#include "engine/indoor/RoomPatches.h"

namespace veltaro {

// The light of a rectangular room by radiosity: the patches, the direct flux into each, their
// exitances after every reflection and the illuminance of every patch.
struct RoomRadiosity {
  RoomPatches Patches;
  std::vector<double> DirectFlux;   // lumens, per patch
  std::vector<double> Exitance;     // lm/m2, per patch
  std::vector<double> Illuminance;  // direct plus reflected, lux, per patch
  double EnteredFlux = 0.0;         // the direct flux of all patches, lumens
  int Iterations = 0;
  SurfaceIlluminances Surfaces;

  // The reflected illuminance on a small surface at `point` facing `normal` (unit length): at
  // an eye, for the glare of its view.
  double IndirectIlluminance(const std::array<double, 3>& point,
                             const std::array<double, 3>& normal) const;
};

// Computes the radiosity of `room` lit by `sources`. Progress goes under "Calculating
// Inter-Reflections". Returns false when cancelled.
bool ComputeRoomRadiosity(const RadiosityRoom& room, std::span<const PatchLightSource> sources,
                          const IlluminanceOptions& options, RoomRadiosity& out,
                          ProgressSink& progress, int threads = 0);

}  // namespace veltaro
