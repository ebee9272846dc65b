#pragma once

namespace veltaro {

// REI at one kerb: the mean illuminance of the strip just beyond it over that of the strip just
// inside it; 0 when the inside strip gets no light.
double EdgeIlluminanceRatio(double outsideAverage, double insideAverage);

}  // namespace veltaro
