#pragma once

#include <string>

#include "engine/glare/RoomGlare.h"

namespace veltaro::cli {

// The room's UGR as a JSON object: {"Observers": [{"Name", "X", "Y", "EyeHeight", "DirectionX",
// "DirectionY", "Lb", "UGR"}, ...], "Max": v}, a value null where no luminaire is in view; or
// {"Refused": "the reason"}.
std::string RoomGlareJson(const RoomGlare& glare);

}  // namespace veltaro::cli
