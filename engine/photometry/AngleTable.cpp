#include "engine/photometry/AngleTable.h"

#include <cmath>

namespace veltaro {

bool SlotIsUsable(const SlotPhotometry& slot) {
  return slot.HasFile() && TablesUsable(slot);
}

AngleAxis ClassifyAxis(const float* angles, int count) {
  using Steps = AngleAxis::Steps;
  AngleAxis axis;
  axis.angles = angles;
  axis.count = count;
  axis.first = angles[0];
  axis.last = angles[count - 1];
  if (count < 2) return axis;
  const double step = (axis.last - axis.first) / (count - 1);
  if (!(step > 0.0)) return axis;
  double deviation = 0.0;
  for (int k = 1; k < count; ++k) {
    if (!(angles[k] > angles[k - 1])) return axis;
    deviation = std::max(deviation, std::fabs(angles[k] - (axis.first + k * step)));
  }
  axis.invStep = 1.0 / step;
  if (deviation <= 1e-6 * step)
    axis.steps = Steps::Exact;
  else if (deviation <= 0.25 * step)
    axis.steps = Steps::Guessed;
  return axis;
}

}  // namespace veltaro
