#include "engine/editors/OutdoorAreaFrame.h"

namespace veltaro {

OutdoorAreaFrame ResizeArea(double areaWidth, double areaLength, int spaceWidth, int spaceHeight,
                            double zoomFactor, int sidePanelWidth, int topPanelHeight) {
  OutdoorAreaFrame f;
  if (!(areaWidth > 0.0) || !(areaLength > 0.0) || spaceWidth < 1 || spaceHeight < 1) return f;
  const double ratio = areaWidth / areaLength;
  if (ratio > static_cast<double>(spaceWidth) / spaceHeight) {
    f.width = RoundHalfEven(spaceWidth * zoomFactor);
    f.height = RoundHalfEven(f.width / ratio);
  } else {
    f.height = RoundHalfEven(spaceHeight * zoomFactor);
    f.width = RoundHalfEven(ratio * f.height);
  }
  // A sliver of an area still gets a pixel across, so that the scale stays finite.
  if (f.width < 1) f.width = 1;
  if (f.height < 1) f.height = 1;
  f.left = sidePanelWidth + (spaceWidth - f.width) / 2;
  f.top = topPanelHeight + (spaceHeight - f.height) / 2;
  CompleteFittedFrame(f, areaWidth, areaLength);
  return f;
}

}  // namespace veltaro
