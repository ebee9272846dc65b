#include "engine/road/EdgeIlluminanceRatio.h"

namespace veltaro {

double EdgeIlluminanceRatio(double outsideAverage, double insideAverage) {
  return insideAverage > 0.0 ? outsideAverage / insideAverage : 0.0;
}

}  // namespace veltaro
