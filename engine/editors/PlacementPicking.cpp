#include "engine/editors/PlacementPicking.h"

#include <algorithm>

#include "engine/core/Assert.h"

namespace veltaro {

bool PlacementPicking::Press(const PlacementList& list, float x, float y, float reach, bool adding,
                             std::optional<AimingPoints> aimingPoints) {
  drag_.reset();
  aimDrag_.reset();
  const std::optional<int> hit = PlacementNear(list, x, y, reach);
  if (!hit) {
    if (!adding && aimingPoints) {
      if (const std::optional<int> aimed =
              AimingPointNear(list, x, y, reach, aimingPoints->rules, aimingPoints->wallHeight)) {
        picked_ = {*aimed};
        aimDrag_ =
            AimingPointDrag::Begin(list, *aimed, aimingPoints->rules, aimingPoints->wallHeight);
        return true;
      }
    }
    if (!adding) picked_.clear();
    return false;
  }
  const auto found = std::find(picked_.begin(), picked_.end(), *hit);
  if (adding && found != picked_.end()) {
    picked_.erase(found);
    return true;
  }
  if (found == picked_.end()) {
    if (!adding) picked_.clear();
    picked_.push_back(*hit);
  }
  drag_.emplace(list, picked_, *hit);
  return true;
}

PlacementList PlacementPicking::DraggedBy(PlanOffset offset, const DragOptions& options) const {
  if (aimDrag_) return aimDrag_->MovedBy(offset, options);
  VELTARO_ASSERT(drag_.has_value());
  return drag_->MovedBy(offset, options);
}

std::vector<int> PlacementPicking::Dragged() const {
  if (aimDrag_) return {aimDrag_->Index()};
  return drag_ ? drag_->Moved() : std::vector<int>{};
}

bool PlacementPicking::EndDrag() {
  if (!Dragging()) return false;
  drag_.reset();
  aimDrag_.reset();
  return true;
}

PlacementList PlacementPicking::Nudged(const PlacementList& list, PlanOffset step,
                                       DragOptions options) const {
  if (picked_.empty()) return list;
  options.snapStep = 0.0f;
  return PlacementDrag(list, picked_, picked_.front()).MovedBy(step, options);
}

void PlacementPicking::Clear() {
  picked_.clear();
  drag_.reset();
  aimDrag_.reset();
}

}  // namespace veltaro
