#include "app/editors/ArrowKeyNudge.h"

#include <Qt>

namespace veltaro::app {

std::optional<PlanOffset> ArrowKeyNudge(int key, float step, float up) {
  switch (key) {
    case Qt::Key_Left:
      return PlanOffset{-step, 0.0f};
    case Qt::Key_Right:
      return PlanOffset{step, 0.0f};
    case Qt::Key_Up:
      return PlanOffset{0.0f, up};
    case Qt::Key_Down:
      return PlanOffset{0.0f, -up};
    default:
      return std::nullopt;
  }
}

}  // namespace veltaro::app
