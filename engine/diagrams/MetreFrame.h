#pragma once

#include "engine/diagrams/PixelRounding.h"

namespace veltaro {

// How a plan's metres map to a drawing's pixels, for every plan that is drawn: x runs right from
// column `left`; y runs up from row Bottom() (outdoor plans) or down from row `top` (the indoor
// room). Each axis has its own metres per pixel: a plan that keeps its proportions has nearly
// equal ones, and keeping them apart puts its far edges on the pixels they are drawn to. A metre
// position lands on the nearest pixel, halves to the even one.
struct MetreFrame {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  double scaleX = 0.0;  // metres per pixel
  double scaleY = 0.0;
  bool yUp = true;
  bool valid = false;  // false when there is nothing to draw or no room to draw it

  // The frame whose metre (0, 0) lies at pixel (left, bottom), y upwards, `scale` metres per
  // pixel both ways.
  static constexpr MetreFrame Upward(int left, int bottom, double scale) {
    return {left, bottom, 0, 0, scale, scale, true, scale > 0.0};
  }

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  int ToPixelX(double x) const { return left + RoundHalfEven(x / scaleX); }
  int ToPixelY(double y) const {
    return yUp ? Bottom() - RoundHalfEven(y / scaleY) : top + RoundHalfEven(y / scaleY);
  }
};

// Completes a frame fitted at (left, top) with its width and height in pixels for an area of
// widthMetres x lengthMetres that keeps its proportions: its far edges, and one scale for both
// axes, the mean of the two the rounding to pixels gives. For the editors' frames, which keep
// their edges and their single-precision scale as members.
template <class Frame>
void CompleteFittedFrame(Frame& f, double widthMetres, double lengthMetres) {
  f.right = f.left + f.width;
  f.bottom = f.top + f.height;
  f.scale = static_cast<float>((lengthMetres / f.height + widthMetres / f.width) / 2.0);
  f.valid = true;
}

}  // namespace veltaro
