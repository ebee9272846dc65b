#pragma once

#include <optional>
#include <vector>

#include "engine/core/LuminairePlacement.h"
#include "engine/editors/AimingFormulas.h"
#include "engine/editors/AimingPointDrag.h"
#include "engine/editors/PlacementDrag.h"

namespace veltaro {

// The placements picked on an editor's plan and the drag a press begins: a press on a placement
// picks it (with `adding`, Ctrl, it joins the picked ones or leaves them) and drags the picked
// ones; a press on the aiming point of a floodlight, where the plan shows aiming points, drags
// that point; a press on nothing drops the pick unless `adding`.
class PlacementPicking {
 public:
  // Where the plan shows floodlights' aiming points that a press may take, and how they are
  // aimed; none where it shows none.
  struct AimingPoints {
    AimingRules rules = AimingRules::Ground;
    float wallHeight = 0.0f;
  };

  // A press at (x, y) metres, `reach` metres around a symbol; true when it was taken (a placement
  // or an aiming point under it).
  bool Press(const PlacementList& list, float x, float y, float reach, bool adding,
             std::optional<AimingPoints> aimingPoints = std::nullopt);

  bool Dragging() const { return drag_ || aimDrag_; }
  // While Dragging(): the list as the drag has it with the pointer moved by `offset` metres from
  // the press.
  PlacementList DraggedBy(PlanOffset offset, const DragOptions& options) const;
  // The placements (0-based) whose rows a drag changes.
  std::vector<int> Dragged() const;
  // True when a drag ended, which the editor then remembers as one step.
  bool EndDrag();

  // The list with the picked placements moved by whole steps from where they are, on the grid or
  // not.
  PlacementList Nudged(const PlacementList& list, PlanOffset step, DragOptions options) const;

  const std::vector<int>& Picked() const { return picked_; }
  // The list changed under the pick (undo, a deletion): nothing is picked or dragged.
  void Clear();

 private:
  std::vector<int> picked_;
  std::optional<PlacementDrag> drag_;
  std::optional<AimingPointDrag> aimDrag_;
};

}  // namespace veltaro
