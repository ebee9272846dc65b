#pragma once

#include "engine/core/LuxGrid.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/indoor/IndoorGrid.h"
#include "engine/indoor/RoomPatches.h"
#include "engine/indoor/RoomRadiosity.h"

namespace veltaro {

// The room of `model` (its dimensions, reflectances and patch size) for the radiosity.
RadiosityRoom RadiosityRoomOf(const ProjectModel& model);

// Adds the light reflected by the room of `model`, computed by radiosity from those of the first
// `count` luminaires of `list` that lie in the room, to the direct grid of `area`, and gives the
// average illuminance of the room's surfaces in `radiosity`'s Surfaces, which keeps the patches'
// exitances for the reflected light at any other point. Returns false when cancelled.
bool AddRadiosityInterReflections(const ProjectModel& model, const PlacementList& list, int count,
                                  const IndoorGridArea& area, LuxGrid& grid,
                                  RoomRadiosity& radiosity, ProgressSink& progress,
                                  int threads = 0);

}  // namespace veltaro
