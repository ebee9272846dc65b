#pragma once

#include <string_view>

#include "engine/core/Message.h"

namespace veltaro {

// The two fields of the area dialog (the custom area's Length and Width, or the wall's Height
// and Width).
struct AreaEntry {
  float length = 0.0f;
  float width = 0.0f;
};

// Whether the length field takes a new text; a refused change puts the text from before it back.
// The width field takes any text and is checked at OK.
bool LengthFieldTakes(std::string_view text);

// The fields as numbers, or the message of the first one that fails, the length first: "Please
// make length greater than zero" for an empty length or one not above 0, the same for the width,
// and the conversion error for a text that is no number. `badField`, when given, receives 0 for
// the length and 1 for the width.
Result<AreaEntry> ParseAreaEntry(std::string_view length, std::string_view width,
                                 int* badField = nullptr);

}  // namespace veltaro
