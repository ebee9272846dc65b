#pragma once

#include <string_view>

#include "engine/core/Message.h"
#include "engine/core/RoomRules.h"

namespace veltaro {

// The room dialog's four fields as numbers, or the message that names the first field that is
// not a number or does not describe a room (a length, width or ceiling height of 0 or less, a
// workplane below the floor or not below the ceiling). `badField`, when given, receives the
// number 0 to 3 of the field the message is about, in the order of the arguments.
Result<RoomEntry> ParseRoomEntry(std::string_view length, std::string_view width,
                                 std::string_view ceilingHeight, std::string_view workPlaneHeight,
                                 int* badField = nullptr);

}  // namespace veltaro
