#pragma once

#include <array>
#include <string>

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"

namespace veltaro {

// The OK of the point-by-point editor over the model's PointLums list, which the editor keeps up
// to date as the user works. Recounts the placements per type; for each of types 1 to 4 with a
// file takes its lumens box into UserLumens and LumenScale (an empty box gets the file's rated
// lumens, written back into `lumensTexts`); then sets the grid area and DirectCalcsOnly.
// Stops with the message to show at the first type that placements use but that has no file,
// or whose lumens box is not a positive number; the editor then stays open.
Status CommitPointByPoint(ProjectModel& model, std::array<std::string, 4>& lumensTexts,
                          bool directCalcsOnly);

// The message for `count` placements of type k without an IES file.
std::string TypeWithoutFileMessage(int type, int count);

}  // namespace veltaro
