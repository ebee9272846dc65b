#pragma once

#include <array>
#include <string>

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/CourtBoundaryArea.h"

namespace veltaro {

// Whether a slot's photometry can be tilted: a Type B file (floodlights).
inline bool IsTiltable(const IESFileData& slot) {
  return slot.HasFile() && slot.IsTypeB;
}

// The OK of the outdoor placement editor over the list of the model's outdoor kind (a sports
// field or the custom area) and the kind's four slots (CurrentFirstSlot on): the checks and
// lumens of CommitTypeLumens; for a sports field the "Calculate to Court Boundary Area Only" box
// into SportsCalcCBA; then the calculation area of SetOutdoorCalculationArea into GridOriginX,
// GridOriginY, GridWidth and GridHeight, asking `choose` which court where there is a choice.
Status CommitOutdoorPlacements(ProjectModel& model, std::array<std::string, 4>& lumensTexts,
                               bool courtBoundaryOnly, const CourtChooser& choose);

// The OK of the building exterior editor over BuildingLums and slots 31 to 34: the checks and
// lumens of CommitTypeLumens, the wall (OutdoorAreaWidth x OutdoorAreaLength from (0, 0)) as the
// calculation area, and the two view flags.
Status CommitBuildingPlacements(ProjectModel& model, std::array<std::string, 4>& lumensTexts,
                                bool topView, bool sideView);

}  // namespace veltaro
