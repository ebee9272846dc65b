#pragma once

#include "engine/photometry/IESFileData.h"

namespace veltaro {

// Total luminous flux of a file's intensity table, lumens: the trapezoidal rule over the
// tabulated angles in the coordinates of the file's photometric type, the horizontal planes
// weighted as by the zonal computation. Serves files that give -1 lumens per lamp (absolute
// photometry). LumenScale is not applied.
double IntegratedLuminaireFlux(const IESFileData& slot);

}  // namespace veltaro
