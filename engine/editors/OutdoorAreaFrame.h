#pragma once

#include "engine/diagrams/MetreFrame.h"
#include "engine/diagrams/PixelRounding.h"

namespace veltaro {

// Where the outdoor placement editor draws its area, and the metres-per-pixel scale. x runs right
// from the area's left edge, y up from its bottom edge.
struct OutdoorAreaFrame {
  int left = 0;
  int top = 0;
  int right = 0;   // left + width
  int bottom = 0;  // top + height
  int width = 0;
  int height = 0;
  float scale = 0.0f;  // metres per pixel
  bool valid = false;  // false when there is no area or no room to draw it

  float ToMetresX(int px) const { return static_cast<float>(px - left) * scale; }
  float ToMetresY(int py) const { return static_cast<float>(bottom - py) * scale; }
  // The plan's pixels, y upwards from `bottom`.
  MetreFrame Metres() const {
    return {left, bottom - height, width, height, scale, scale, true, valid};
  }
  int ToPixelX(double x) const { return Metres().ToPixelX(x); }
  int ToPixelY(double y) const { return Metres().ToPixelY(y); }
  // The position as drawn: rounded to the pixel grid and back.
  float SnapX(float x) const { return static_cast<float>(RoundHalfEven(x / scale)) * scale; }
  float SnapY(float y) const { return static_cast<float>(RoundHalfEven(y / scale)) * scale; }
};

// Fits the area of areaWidth x areaLength metres into a drawing space of spaceWidth x spaceHeight
// pixels that starts right of a side panel and below a top panel, taking `zoomFactor` (0 to 1) of
// the space along the side that limits it, centred in the space.
OutdoorAreaFrame ResizeArea(double areaWidth, double areaLength, int spaceWidth, int spaceHeight,
                            double zoomFactor, int sidePanelWidth = 0, int topPanelHeight = 0);

}  // namespace veltaro
