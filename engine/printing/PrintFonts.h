#pragma once

#include "engine/diagrams/Canvas.h"

namespace veltaro {

// The printed pages write bold Arial throughout: the page frame sets it and nothing after it
// changes the style.
inline Font PrintFont(int pixelHeight, Rgb colour) {
  Font font;
  font.name = "Arial";
  font.pixelHeight = pixelHeight;
  font.bold = true;
  font.colour = colour;
  return font;
}

}  // namespace veltaro
