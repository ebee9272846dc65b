#include "engine/editors/RoomEntry.h"

#include <optional>
#include <string>

#include "engine/core/DecimalText.h"
#include "engine/core/TextRoutines.h"

namespace veltaro {

namespace {

std::optional<Message> Read(std::string_view text, std::string_view field, float& out) {
  const auto v = ParseDecimalText(TrimBlanks(text));
  if (!v)
    return Message::Error("The " + std::string(field) + " \"" + std::string(text) +
                          "\" is not a number.  Please enter it in metres, for example 4.5.");
  out = static_cast<float>(*v);
  return std::nullopt;
}

}  // namespace

Result<RoomEntry> ParseRoomEntry(std::string_view length, std::string_view width,
                                 std::string_view ceilingHeight, std::string_view workPlaneHeight,
                                 int* badField) {
  RoomEntry r;
  const std::optional<Message> checks[] = {
      Read(length, "Length", r.length),
      Read(width, "Width", r.width),
      Read(ceilingHeight, "Ceiling Height", r.ceilingHeight),
      Read(workPlaneHeight, "Workplane Height", r.workPlaneHeight),
  };
  for (int i = 0; i < 4; ++i) {
    if (checks[i]) {
      if (badField) *badField = i;
      return *checks[i];
    }
  }
  if (Status room = CheckRoomEntry(r, badField); !room) return room.message;
  return r;
}

}  // namespace veltaro
