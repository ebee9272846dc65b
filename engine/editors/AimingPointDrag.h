#pragma once

#include <optional>

#include "engine/core/LuminairePlacement.h"
#include "engine/editors/AimingFormulas.h"
#include "engine/editors/PlacementDrag.h"

namespace veltaro {

// A drag of the point an aimed floodlight is aimed at: the floodlight stands where it stood and
// turns towards the point as it follows the pointer. The point lands on the grid step and keeps
// to one axis under the axis lock, as a dragged luminaire does. The list is always worked out from
// the one the drag began with, so that the angles never drift from the pointer.
class AimingPointDrag {
 public:
  // None when the placement's angles name no aiming point (AimingPointOf).
  static std::optional<AimingPointDrag> Begin(const PlacementList& start, int index,
                                              AimingRules rules, float wallHeight);

  int Index() const { return index_; }
  AimPoint StartPoint() const { return aim_; }

  // The list with the floodlight aimed at the starting point moved by `offset` metres; the
  // options' snap step and axis lock apply, its walls and aiming rules do not.
  PlacementList MovedBy(PlanOffset offset, const DragOptions& options) const;

 private:
  AimingPointDrag(const PlacementList& start, int index, AimPoint aim, AimingRules rules,
                  float wallHeight);

  PlacementList start_;
  int index_ = 0;
  AimPoint aim_;
  AimingRules rules_;
  float wallHeight_ = 0.0f;
};

// The placement whose aiming point lies nearest to (x, y), within `radius` metres; none beyond it
// or where no placement's angles name one.
std::optional<int> AimingPointNear(const PlacementList& list, float x, float y, float radius,
                                   AimingRules rules, float wallHeight);

}  // namespace veltaro
