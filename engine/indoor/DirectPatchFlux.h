#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/LuminairePlacement.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/indoor/IndoorGrid.h"
#include "engine/indoor/RoomPatches.h"
#include "engine/photometry/Conventions.h"

namespace veltaro {

// One placed luminaire as the patches see it: its photometry, its placement and the split that
// the work-plane grid gives it, so that walls and ceiling see the same part sources.
struct PatchLightSource {
  const SlotPhotometry* Slot = nullptr;
  LuminairePlacement Placement;
  IndoorSplit Split;
};

// The intensity in candelas, maintenance factor and LumenScale applied, that the luminaire
// `lum` of `slot` sends in the direction (dx, dy, dz) of the room (x along the width, y along the
// length as the plan draws it, z up), in the conventions of the point formulas: downwards it is
// the intensity the indoor point illuminance reads.
double IntensityToward(const SlotPhotometry& slot, const LuminairePlacement& lum, double dx,
                       double dy, double dz, const IlluminanceOptions& options);

// Where the patches take a source at `position`: inside the box by 5 mm, so that a luminaire on
// the ceiling sends its upward light into the ceiling around it and one beyond a wall lights the
// room from just inside it.
std::array<double, 3> SourceInsideRoom(const RoomPatches& patches, std::array<double, 3> position);

// The luminous flux, lumens, that the sources send straight into every patch: for each patch the
// integral of the intensity over the solid angle it subtends, each part of it taken with its
// exact solid angle and the intensity toward its centre, parts split in four until each subtends
// less than 0.01 sr (a patch beside a luminaire is divided finely, one far away is one part).
// Sources at or below the box's lower face light nothing of it. Patches run in parallel, each
// adding the sources in order, the same on any number of threads.
std::vector<double> DirectPatchFlux(const RoomPatches& patches,
                                    std::span<const PatchLightSource> sources,
                                    const IlluminanceOptions& options, int threads = 0);

// The solid angle, exact, of the rectangle whose corners (in order round it, metres) are given
// relative to the point of view.
double RectangleSolidAngle(const std::array<std::array<double, 3>, 4>& corners);

}  // namespace veltaro
