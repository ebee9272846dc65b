#pragma once

#include "engine/core/ProjectModel.h"
#include "engine/persistence/KeyReader.h"
#include "engine/persistence/ProfileFile.h"

namespace veltaro {

// The quantity each kind calculates, in a section of its own ([Quantities]): for a kind whose
// list prefix is P, `PQuantity` holds the quantity as the command line spells it ("cylindrical",
// "vertical:90", "camera:55,-40,15") and `PQuantityHeight` the grid's height in metres, when one
// was given. A project without the keys calculates the horizontal illuminance on the work plane
// or the ground, as before. A kind's keys are written when they say more than that, or when the
// file holds them already (so that going back to the horizontal illuminance is saved too): a
// project that never used them is saved as it always was.
void WriteQuantityKeys(const ProjectModel& m, ProfileFile& f);
void ReadQuantityKeys(KeyReader& read, const ProfileFile& f, ProjectModel& m);

inline constexpr std::string_view kQuantitySection = "Quantities";

}  // namespace veltaro
