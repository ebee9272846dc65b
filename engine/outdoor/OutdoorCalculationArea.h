#pragma once

#include <optional>

#include "engine/core/CalcKind.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/CourtBoundaryArea.h"
#include "engine/outdoor/OutdoorGrid.h"

namespace veltaro {

// The area the outdoor placement editor leaves for its calculation: the court boundary area when
// a sports field (OutDoorType 0) is limited to it (SportsCalcCBA), otherwise the working area
// OutdoorAreaWidth x OutdoorAreaLength from (0, 0).
OutdoorArea SetOutdoorCalculationArea(const ProjectModel& model, const CourtChooser& choose);

// The calculation area of an outdoor kind from what the project stores, as a recalculation (the
// printed report, the command line) needs it: a sports field over its whole field area for its
// court count, or its court boundary area when SportsCalcCBA is set; the custom area's Width x
// Length; the road; the building wall's Width x Height.
OutdoorArea OutdoorCalculationArea(const ProjectModel& model, CalcKind kind,
                                   const CourtChooser& choose);

// The sports type of a sports kind; none for the other kinds.
std::optional<SportsType> SportsTypeOfKind(CalcKind kind);

}  // namespace veltaro
