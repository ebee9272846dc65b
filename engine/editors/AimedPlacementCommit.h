#pragma once

#include <array>
#include <string>

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"

namespace veltaro {

// Whether a slot's photometry can be tilted: a Type B file (floodlights).
inline bool IsTiltable(const SlotPhotometry& slot) {
  return slot.HasFile() && slot.IsTypeB;
}

// The OK of the outdoor placement editor over the list of the model's outdoor kind (a sports
// field or the custom area) and the kind's four slots: the checks and lumens of CommitTypeLumens;
// for a sports field the "Calculate to Court Boundary Area Only" box into SportsCalcCBA.
Status CommitOutdoorPlacements(ProjectModel& model, std::array<std::string, 4>& lumensTexts,
                               bool courtBoundaryOnly);

// The OK of the building exterior editor over BuildingLums and slots 31 to 34: the checks and
// lumens of CommitTypeLumens and the two view flags.
Status CommitBuildingPlacements(ProjectModel& model, std::array<std::string, 4>& lumensTexts,
                                bool topView, bool sideView);

}  // namespace veltaro
