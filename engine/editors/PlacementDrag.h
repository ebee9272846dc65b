#pragma once

#include <optional>
#include <vector>

#include "engine/core/LuminairePlacement.h"
#include "engine/editors/AimingFormulas.h"
#include "engine/editors/PlanFrame.h"

namespace veltaro {

// How the placements follow the pointer while they are dragged.
struct DragOptions {
  // The grid the dragged placement lands on, in metres from the plan's origin; 0: no grid.
  float snapStep = 0.0f;
  // Along one axis only: the one the pointer has moved further along (Shift).
  bool axisLock = false;
  // Where positions must stay (the room); none outdoors, where poles stand beside the area.
  std::optional<float> maxX;
  std::optional<float> maxY;
  // Aimed floodlights keep the point they are aimed at: their angles turn towards it from where
  // they now stand. None indoors, where a luminaire's orientation is its own.
  std::optional<AimingRules> aiming;
  float wallHeight = 0.0f;  // the height Wall rules measure a tilt over
};

// The pointer's movement in plan metres between two pixels of an indoor plan, whose metres grow
// with the pixel columns and rows.
struct PlanOffset {
  float dx = 0.0f;
  float dy = 0.0f;
};
PlanOffset PixelsToMetres(const PlanFrame& frame, int fromPx, int fromPy, int toPx, int toPy);

// Where a placement aimed by `rules` is aimed, from its angles; none when its angles name no point
// (no tilt, a tilt of 90 or more, no height to tilt over).
struct AimPoint {
  float x = 0.0f;
  float y = 0.0f;
};
std::optional<AimPoint> AimingPointOf(const LuminairePlacement& p, AimingRules rules,
                                      float wallHeight);

// The pointer's movement as it lands a point at (x, y) on the grid step, along one axis under
// the axis lock: a locked axis stays where it was, on the grid or not.
PlanOffset LandedOffset(float x, float y, PlanOffset offset, const DragOptions& options);

// A drag of placements taken from the list as it was when the drag began: the list is always
// worked out from there, so that the placements never drift from the pointer however many moves
// come in. `lead` is the placement under the pointer: it lands on the grid, the others keep their
// distances to it.
class PlacementDrag {
 public:
  PlacementDrag(const PlacementList& start, std::vector<int> moved, int lead);

  const std::vector<int>& Moved() const { return moved_; }

  // The list with the moved placements shifted by the pointer's movement (dx, dy) in metres.
  PlacementList MovedBy(PlanOffset offset, const DragOptions& options) const;

 private:
  PlacementList start_;
  std::vector<int> moved_;  // 0-based, in the list's order
  int lead_ = 0;
};

// The placement whose position is nearest to (x, y), within `radius` metres; none beyond it.
std::optional<int> PlacementNear(const PlacementList& list, float x, float y, float radius);

// The arrow keys' step: one grid step, or a tenth of a metre without a grid.
float NudgeStep(float snapStep);

}  // namespace veltaro
