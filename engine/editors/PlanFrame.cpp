#include "engine/editors/PlanFrame.h"

#include <cmath>

namespace veltaro {

PlanFrame ComputePlanFrame(double roomWidth, double roomLength, int clientWidth, int clientHeight,
                           int sidePanelWidth, int topPanelHeight) {
  PlanFrame f;
  const int aw = clientWidth - sidePanelWidth - 10;
  const int ah = clientHeight - topPanelHeight - 10;
  if (aw < 1 || ah < 1 || !(roomWidth > 0.0) || !(roomLength > 0.0)) return f;
  const double aspect = roomWidth / roomLength;
  if (static_cast<double>(aw) / ah < aspect) {
    f.width = aw;
    f.height = static_cast<int>(std::nearbyint(aw / aspect));
  } else {
    f.height = ah;
    f.width = static_cast<int>(std::nearbyint(aspect * ah));
  }
  // A very long, narrow room still gets one pixel across, so that the scale stays finite.
  if (f.width < 1) f.width = 1;
  if (f.height < 1) f.height = 1;
  f.left = (clientWidth - (sidePanelWidth + f.width + 10)) / 2 + sidePanelWidth + 5;
  f.top = (clientHeight - (topPanelHeight + f.height + 10)) / 2 + topPanelHeight + 5;
  CompleteFittedFrame(f, roomWidth, roomLength);
  return f;
}

}  // namespace veltaro
