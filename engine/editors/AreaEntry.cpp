#include "engine/editors/AreaEntry.h"

#include <optional>
#include <string>

#include "engine/core/AreaSides.h"
#include "engine/core/DecimalText.h"
#include "engine/core/TextRoutines.h"

namespace veltaro {

namespace {

std::optional<Message> Read(std::string_view text, std::string_view notPositive, float& out) {
  if (text.empty()) return Message::Error(std::string(notPositive));
  const auto v = ParseDecimalText(text);
  if (!v) return Message::Error(NotAFloatText(text));
  if (!(*v > 0.0)) return Message::Error(std::string(notPositive));
  out = static_cast<float>(*v);
  return std::nullopt;
}

}  // namespace

bool LengthFieldTakes(std::string_view text) {
  return text.empty() || IsNumericText(text);
}

Result<AreaEntry> ParseAreaEntry(std::string_view length, std::string_view width, int* badField) {
  AreaEntry entry;
  if (std::optional<Message> m = Read(length, kLengthNotPositive, entry.length)) {
    if (badField) *badField = 0;
    return *m;
  }
  if (std::optional<Message> m = Read(width, kWidthNotPositive, entry.width)) {
    if (badField) *badField = 1;
    return *m;
  }
  return entry;
}

}  // namespace veltaro
