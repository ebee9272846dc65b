#pragma once

#include <optional>

#include "engine/core/CalcKind.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/CourtBoundaryArea.h"
#include "engine/outdoor/OutdoorGrid.h"

namespace veltaro {

// The kind the model's outdoor choice names (OutDoorType and SportsType).
CalcKind OutdoorKindOf(const ProjectModel& model);

// The items of "Which Court?" for the court boundary area of `kind`, where it is calculated to
// that area (`courtBoundaryOnly`) and there is a choice (two or more courts, or the football field
// with running track); empty otherwise.
std::vector<std::string> CourtBoundaryChoices(const ProjectModel& model, CalcKind kind,
                                              bool courtBoundaryOnly);

// The calculation area of an outdoor kind from what the project stores, as a recalculation (the
// printed report, the command line) needs it: a sports field over its whole field area for its
// court count, or its court boundary area when SportsCalcCBA is set; the custom area's Width x
// Length; the road; the building wall's Width x Height.
OutdoorArea OutdoorCalculationArea(const ProjectModel& model, CalcKind kind,
                                   const CourtChooser& choose);

}  // namespace veltaro
