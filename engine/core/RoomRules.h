#pragma once

#include "engine/core/Message.h"

namespace veltaro {

struct RoomEntry {
  float length = 0.0f;
  float width = 0.0f;
  float ceilingHeight = 0.0f;
  float workPlaneHeight = 0.0f;
};

// The room dialog's rules on the four values: the message about the first field, in the order of
// the dialog, that does not describe a room (a length, width or ceiling height of 0 or less, a
// workplane below the floor or not below the ceiling). `badField`, when given, receives the number
// 0 to 3 of the field the message is about, in the order of the members. Project files are held
// to them too, which is why they stand on the ground floor beside the model.
Status CheckRoomEntry(const RoomEntry& room, int* badField = nullptr);

}  // namespace veltaro
