#pragma once

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"

namespace veltaro {

inline constexpr char kChooseNumberOfCourts[] = "Please choose the Number of Courts.";

// The sports field dialog's OK: SportsType and all three court counts (a count of 0 is a group
// without a choice), then for the chosen sport its field area as OutdoorAreaWidth x
// OutdoorAreaLength. Refused, changing nothing, when the chosen
// sport's own court count has no choice.
Status ApplySportsFieldChoice(ProjectModel& model, SportsType sport, int tennisCourts,
                              int volleyballCourts, int basketballCourts);

// What follows a confirmed area dialog: the custom area's Width and Length (or the wall's Width
// and Height) from OutdoorAreaWidth x OutdoorAreaLength.
void AdoptCustomArea(ProjectModel& model);
void AdoptBuildingWall(ProjectModel& model);

}  // namespace veltaro
