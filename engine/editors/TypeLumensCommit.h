#pragma once

#include <array>
#include <string>

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"

namespace veltaro {

// The message for `count` placements of type k without an IES file.
std::string TypeWithoutFileMessage(int type, int count);

// Refused, naming the first such placement, when a placement's Slot is none of the four slots
// firstSlot .. firstSlot + 3 that the editor offers (a project file can carry any number).
Status CheckPlacementTypes(const PlacementList& list, int firstSlot);

// What every placement editor's OK does with its four luminaire types, k = 1 to 4 on slots
// firstSlot + k - 1: a type with a file takes its lumens box into UserLumens and LumenScale (an
// empty box gets the file's rated lumens, written back into `lumensTexts`); a type without a file
// that placements use stops with its message, as does a lumens box that is not a positive
// number. Types before the one that stops are already taken.
Status CommitTypeLumens(ProjectModel& model, int firstSlot, const PlacementList& list,
                        std::array<std::string, 4>& lumensTexts);

}  // namespace veltaro
