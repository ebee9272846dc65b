#pragma once

#include <string_view>

#include "engine/diagrams/Canvas.h"

namespace veltaro {

// Writes text by setting only the pixels of its glyphs, so shading stays visible around and
// between them: white on the darker bands (levels 3 to 5), black on the brighter ones. The text is
// rendered in regular Arial of fontHeight pixels on an off-screen bitmap and every pure black
// pixel of it is copied to (x, y) onwards; a canvas that smooths its text must not do so on its
// bitmaps. The target's state is left as it was.
void DrawGlyphText(Canvas& canvas, int level, int fontHeight, int x, int y, std::string_view text);

}  // namespace veltaro
