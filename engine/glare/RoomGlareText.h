#pragma once

#include <string>

#include "engine/glare/RoomGlare.h"

namespace veltaro {

// The UGR of a room as the results show it on one line: "UGR: max 19.3 (Top wall 18.1, Right
// wall 19.3, ...)", an observer with no luminaire in view as "-", or the reason there is none.
// Past the sixth observer the line only counts the others ("and 3 more"), so that it fits under a
// diagram; the JSON gives every one. Empty when the result has no observers (not an indoor
// result).
std::string RoomGlareLine(const RoomGlare& glare);

}  // namespace veltaro
