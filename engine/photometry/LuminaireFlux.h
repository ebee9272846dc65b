#pragma once

#include "engine/core/IESFileData.h"

namespace veltaro {

// Total luminous flux of a completed intensity table, lumens. Type C and Type A tables (the
// point formula reads both with the vertical angle from nadir) are integrated zone by zone: each
// interval between two tabulated vertical angles takes the mean of its two intensities over the
// exact solid angle of its zone, the planes averaged with the zonal flux's weights, so a constant
// intensity gives exactly 4 pi I however coarse the table. Type B tables (horizontal polar axis)
// are integrated by the trapezoidal rule in their own frame. Serves files that give -1 lumens per
// lamp (absolute photometry). LumenScale is not applied.
double IntegratedLuminaireFlux(const IESFileData& slot);

}  // namespace veltaro
