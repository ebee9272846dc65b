#include "editors/RoomEntry.h"

#include <optional>
#include <string>

#include "editors/RealText.h"

namespace veltaro {

namespace {

std::string_view Trimmed(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

std::optional<Message> Read(std::string_view text, std::string_view field, float& out) {
  const auto v = ParseRealText(Trimmed(text));
  if (!v)
    return Message::Error("The " + std::string(field) + " \"" + std::string(text) +
                          "\" is not a number.  Please enter it in metres, for example 4.5.");
  out = static_cast<float>(*v);
  return std::nullopt;
}

}  // namespace

Result<RoomEntry> ParseRoomEntry(std::string_view length, std::string_view width,
                                 std::string_view ceilingHeight, std::string_view workPlaneHeight) {
  RoomEntry r;
  if (auto m = Read(length, "Length", r.length)) return *m;
  if (auto m = Read(width, "Width", r.width)) return *m;
  if (auto m = Read(ceilingHeight, "Ceiling Height", r.ceilingHeight)) return *m;
  if (auto m = Read(workPlaneHeight, "Workplane Height", r.workPlaneHeight)) return *m;
  if (!(r.length > 0.0f)) return Message::Error("The Length must be greater than 0.");
  if (!(r.width > 0.0f)) return Message::Error("The Width must be greater than 0.");
  if (!(r.ceilingHeight > 0.0f))
    return Message::Error("The Ceiling Height must be greater than 0.");
  if (r.workPlaneHeight < 0.0f) return Message::Error("The Workplane Height must not be negative.");
  if (!(r.workPlaneHeight < r.ceilingHeight))
    return Message::Error("The Workplane Height must be below the Ceiling Height.");
  return r;
}

}  // namespace veltaro
