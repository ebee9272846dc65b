#pragma once

#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// Total luminous flux of a completed intensity table, lumens: the whole sphere of ZonalLumens,
// so that the zones of a file add up to its flux. Type C and Type A tables (the point formula
// reads both with the vertical angle from nadir): each interval between two tabulated vertical
// angles takes the mean of its two intensities over the exact solid angle of its zone and each
// plane weighs the width of C it stands for, so a constant intensity gives exactly 4 pi I however
// coarse or uneven the table. Type B tables (horizontal polar axis, dOmega = cos H dH dV): the
// bilinear intensity over patches of a quarter degree in their own frame. Serves files that give
// -1 lumens per lamp (absolute photometry). LumenScale is not applied.
double IntegratedLuminaireFlux(const SlotPhotometry& slot);

}  // namespace veltaro
