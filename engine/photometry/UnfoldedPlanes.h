#pragma once

#include <vector>

#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// One plane of a Type C or Type A table as it lies around the whole circle: the horizontal angle
// C it stands at (degrees) and the row of the table that holds its intensities.
struct UnfoldedPlane {
  double c = 0.0;
  int row = 0;
};

// The planes of a completed Type C or Type A table unfolded by its symmetry code over the whole
// circle, ascending, covering at least 0 to 360: a quadrant table's planes at p, 180 - p, 180 + p
// and 360 - p; a table symmetric about 90-270 also at 180 - p and 540 - p; about 0-180 at
// 360 - p; a single plane at 0 and 360; a full table repeated a turn either side. The intensity
// between two neighbours is linear in C, as the lookup folds and interpolates it. Empty when the
// table cannot be used.
std::vector<UnfoldedPlane> UnfoldedPlanes(const SlotPhotometry& slot);

}  // namespace veltaro
