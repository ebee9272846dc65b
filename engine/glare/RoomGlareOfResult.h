#pragma once

#include <vector>

#include "engine/core/CalculationResult.h"
#include "engine/core/GlareObserverPlacement.h"
#include "engine/core/ProjectModel.h"
#include "engine/glare/RoomGlare.h"
#include "engine/indoor/InterReflections.h"
#include "engine/photometry/Conventions.h"

namespace veltaro {

// The UGR of an indoor result's room for the default observers at the middle of each wall, then,
// for the point-by-point room, the observers placed in the project (`placed`). The background
// luminance comes from the inter-reflection model the result used. With radiosity it is the
// reflected light the patches send onto the eye. With the zonal cavity model the walls and
// the ceiling shine with the exitances its coefficients give (WEC and CCEC times the lamp flux over
// the room area, each luminaire type in the room), the floor (the work plane) with its reflectance
// times the result's average illuminance; the indirect illuminance at the eye weighs each by its
// configuration factor from the eye. The installation is rated as new: intensities and exitances
// without the maintenance factor. Not an indoor result: no observers.
RoomGlare RoomGlareOf(const PhotometrySlots& slots, const ReflectingRoom& room,
                      const IlluminanceOptions& options,
                      const std::vector<GlareObserverPlacement>& placed,
                      const CalculationResult& result);
// The same from the project the result was calculated from.
RoomGlare RoomGlareOf(const ProjectModel& model, const CalculationResult& result);

}  // namespace veltaro
