#pragma once

#include <optional>

#include "engine/diagrams/Canvas.h"
#include "engine/glare/UgrTable.h"

namespace veltaro {

// The smallest font the table is drawn in, pixels: below it a printed or zoomed sheet can no
// longer be read, and the sheet gives the table's headline instead.
inline constexpr int kUgrTableSmallestFont = 6;

// The font, in pixels up to `largestFont`, at which the whole UGR table fits a box of `width` x
// `height` pixels on this canvas; nullopt when it does not fit even at kUgrTableSmallestFont.
// Leaves the canvas's font as it found it.
std::optional<int> UgrTableFont(Canvas& canvas, const UgrTable& table, int width, int height,
                                int largestFont);

// The UGR table in its tabular form with its top left corner at (left, top), in `font` pixels:
// a title with the spacing and the lamp flux, the room sizes X and Y in multiples of H down the
// left, the reflectances ceiling / walls / floor across, viewed crosswise and endwise, and the
// notes on the two views and on another lamp flux. Returns the y below its last line.
int DrawUgrTable(Canvas& canvas, const UgrTable& table, int left, int top, int font);

}  // namespace veltaro
