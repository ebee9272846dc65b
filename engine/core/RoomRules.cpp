#include "engine/core/RoomRules.h"

namespace veltaro {

Status CheckRoomEntry(const RoomEntry& r, int* badField) {
  auto fail = [&](int field, const char* text) {
    if (badField) *badField = field;
    return Status::Fail(Message::Error(text));
  };
  if (!(r.length > 0.0f)) return fail(0, "The Length must be greater than 0.");
  if (!(r.width > 0.0f)) return fail(1, "The Width must be greater than 0.");
  if (!(r.ceilingHeight > 0.0f)) return fail(2, "The Ceiling Height must be greater than 0.");
  if (r.workPlaneHeight < 0.0f) return fail(3, "The Workplane Height must not be negative.");
  if (!(r.workPlaneHeight < r.ceilingHeight))
    return fail(3, "The Workplane Height must be below the Ceiling Height.");
  if (badField) *badField = -1;
  return Status::Ok();
}

}  // namespace veltaro
