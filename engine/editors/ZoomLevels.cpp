#include "engine/editors/ZoomLevels.h"

#include <algorithm>

namespace veltaro {

ZoomLevels::ZoomLevels(std::span<const double> factors, int start)
    : factors_(factors), level_(std::clamp(start, 0, static_cast<int>(factors.size()) - 1)) {}

void ZoomLevels::ZoomIn() {
  if (CanZoomIn()) ++level_;
}

void ZoomLevels::ZoomOut() {
  if (CanZoomOut()) --level_;
}

}  // namespace veltaro
