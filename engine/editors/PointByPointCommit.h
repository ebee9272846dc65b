#pragma once

#include <array>
#include <string>

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/editors/TypeLumensCommit.h"

namespace veltaro {

// The OK of the point-by-point editor over the model's PointLums list, which the editor keeps up
// to date as the user works. Recounts the placements per type; takes the lumens of types 1 to 4
// as CommitTypeLumens does; then DirectCalcsOnly. Stops with the message
// to show at the first placement without a valid type, type without a file or unusable lumens
// box; the editor then stays open.
Status CommitPointByPoint(ProjectModel& model, std::array<std::string, 4>& lumensTexts,
                          bool directCalcsOnly);

}  // namespace veltaro
