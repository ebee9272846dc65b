#pragma once

#include <array>

namespace veltaro {

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// How a placed luminaire is drawn on an editor's plan, in pixels.
struct LuminaireSymbol {
  enum class Shape { Rectangle, Circle, Dot };
  Shape shape = Shape::Dot;
  std::array<PixelPoint, 4> corners{};  // Rectangle: the outline, in drawing order
  PixelPoint centre;
  int radius = 3;  // Circle and Dot
  // The orientation tick runs from the centre to tickEnd.
  PixelPoint tickEnd;
  // The number goes left of the symbol (its right edge at labelX) or right of it (starting at
  // labelX).
  bool labelLeft = false;
  int labelX = 0;
};

// The symbol of a luminaire whose photometric file gives the luminous opening `length` x `width`
// metres (a negative width: a round opening of that diameter), drawn at pixel (px, py) with the
// plan scale `scale` (metres per pixel) and turned by `orientationDeg` (0 up, clockwise).
LuminaireSymbol MakeLuminaireSymbol(double length, double width, double scale, int px, int py,
                                    double orientationDeg);

}  // namespace veltaro
