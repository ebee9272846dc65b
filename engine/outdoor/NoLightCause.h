#pragma once

#include <string_view>

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"

namespace veltaro {

inline constexpr std::string_view kNoLightOnTargetArea =
    "No light on target area.  Check luminaire placement!";

// The refusal of a calculation whose area received no light. When the photometry of every
// luminaire type the placements use has no intensity above 0 cd, the photometry is the cause and
// the message names its files; otherwise the placement is: "No light on target area.  Check
// luminaire placement!". Either way the reason is Refusal::NoLight.
Message NoLightMessage(const ProjectModel& model, const PlacementList& placements, int count);
// The same for the photometry `slots`.
Message NoLightMessage(const PhotometrySlots& slots, const PlacementList& placements, int count);

}  // namespace veltaro
