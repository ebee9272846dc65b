#pragma once

namespace veltaro {

// The weight of the plane at horizontal angle `h` (degrees) in the mean over the whole circle of a
// Type C table (and of a Type A one, which the calculator reads as Type C) with symmetry code
// `symmetry`: a plane on a symmetry axis stands for fewer planes of the full circle than one
// between them. The single plane of a rotationally symmetric table stands for all of them,
// whatever angle it is written at; the plane at 360 of a full table repeats the one at 0.
// Used by the zonal flux and by the flux of absolute photometry, which must agree.
double PlaneWeight(int symmetry, double h);

}  // namespace veltaro
