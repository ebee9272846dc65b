#pragma once

#include "engine/diagrams/MetreFrame.h"

namespace veltaro {

// Where an editor draws the room plan inside its drawing area, and the metres-per-pixel scale.
// x runs right along the room width, y down along the room length.
struct PlanFrame {
  int left = 0;
  int top = 0;
  int right = 0;   // left + width: the right wall's pixel column
  int bottom = 0;  // top + height
  int width = 0;
  int height = 0;
  float scale = 0.0f;  // metres per pixel
  bool valid = false;  // false when the area is too small to draw anything

  // Inside the plan, the wall lines included.
  bool Contains(int px, int py) const {
    return valid && px >= left && px <= right && py >= top && py <= bottom;
  }
  float ToMetresX(int px) const { return static_cast<float>(px - left) * scale; }
  float ToMetresY(int py) const { return static_cast<float>(py - top) * scale; }
  // The plan's pixels, y downwards from `top`.
  MetreFrame Metres() const { return {left, top, width, height, scale, scale, false, valid}; }
  int ToPixelX(double x) const { return Metres().ToPixelX(x); }
  int ToPixelY(double y) const { return Metres().ToPixelY(y); }
};

// The plan in a client area of clientWidth x clientHeight pixels of which a side panel on the left
// and a top panel take their share; a margin of 5 pixels stays free around the plan. Keeps the
// room's aspect ratio and centres the plan in the free area.
PlanFrame ComputePlanFrame(double roomWidth, double roomLength, int clientWidth, int clientHeight,
                           int sidePanelWidth = 0, int topPanelHeight = 0);

}  // namespace veltaro
