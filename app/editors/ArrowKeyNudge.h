#pragma once

#include <optional>

#include "engine/editors/PlacementDrag.h"

namespace veltaro::app {

// The step an arrow key nudges picked placements by: `step` metres along the plan's axes, where
// the Up key moves by `up` in y (negative on a plan whose metres grow down the screen); none for
// any other key.
std::optional<PlanOffset> ArrowKeyNudge(int key, float step, float up);

}  // namespace veltaro::app
