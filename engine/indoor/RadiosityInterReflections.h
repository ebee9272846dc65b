#pragma once

#include <span>

#include "engine/core/LuminairePlacement.h"
#include "engine/core/LuxGrid.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/indoor/IndoorGrid.h"
#include "engine/indoor/InterReflections.h"
#include "engine/indoor/RoomPatches.h"
#include "engine/indoor/RoomRadiosity.h"
#include "engine/photometry/Conventions.h"

namespace veltaro {

// How a room reflects light by radiosity: its geometry and reflectances, and the patches' size
// and floor.
struct RadiositySettings {
  float PatchSize = 0.0f;  // metres; 0 lets the patches follow the room
  bool WorkPlaneReflects = false;
};
RadiositySettings RadiositySettingsOf(const ProjectModel& model);

// The room of `room` and `settings` for the radiosity.
RadiosityRoom RadiosityRoomOf(const ReflectingRoom& room, const RadiositySettings& settings);
// The same for the room of `model`.
RadiosityRoom RadiosityRoomOf(const ProjectModel& model);

// Adds the light reflected by `room`, computed by radiosity from those of `placements` (their
// photometry in `photometry`) that lie in the room, to the direct grid of `area`, and gives the
// average illuminance of the room's surfaces in `radiosity`'s Surfaces, which keeps the patches'
// exitances for the reflected light at any other point. Returns false when cancelled.
bool AddRadiosityInterReflections(const ReflectingRoom& room, const RadiositySettings& settings,
                                  std::span<const LuminairePlacement> placements,
                                  const PhotometrySlots& photometry,
                                  const IlluminanceOptions& options, const IndoorGridArea& area,
                                  LuxGrid& grid, RoomRadiosity& radiosity, ProgressSink& progress,
                                  int threads = 0);

}  // namespace veltaro
