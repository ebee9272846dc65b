#include "engine/diagrams/ContourLevels.h"

namespace veltaro {

ContourLevels::ContourLevels(double max) : max_(max) {
  for (std::size_t k = 0; k < levels_.size(); ++k) levels_[k] = kContourFractions[k] * max;
}

}  // namespace veltaro
