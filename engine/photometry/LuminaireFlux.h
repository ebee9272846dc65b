#pragma once

#include "engine/photometry/IESFileData.h"

namespace veltaro {

// Total luminous flux of a completed intensity table, lumens. Type C and Type A tables (the
// point formula reads both with the vertical angle from nadir) are integrated zone by zone: each
// interval between two tabulated vertical angles takes the mean of its two intensities over the
// exact solid angle of its zone, the planes averaged with the zonal flux's weights, so a constant
// intensity gives exactly 4 pi I however coarse the table. Type B tables (horizontal polar axis)
// are integrated by the trapezoidal rule in their own frame. Serves files that give -1 lumens per
// lamp (absolute photometry). LumenScale is not applied.
double IntegratedLuminaireFlux(const IESFileData& slot);

// The flux of a Type C or Type A table between the vertical angles `from` and `to` (degrees from
// nadir), lumens, by the same integration: the cones of the glare ratings' flux fractions. 0 for
// a Type B table. LumenScale is not applied.
double LuminaireFluxBetween(const IESFileData& slot, double from, double to);

}  // namespace veltaro
