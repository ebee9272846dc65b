#pragma once

#include "engine/core/LuminairePlacement.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/Conventions.h"

namespace veltaro {

// Illuminance on the wall plane y = 0 at position u along the wall and height v (metres) from a
// luminaire standing in front of it (lum.y > 0). Type B files are aimed by Orientation (0 straight
// at the wall) and Tilt (from vertically upwards); Type C and Type A files by Orientation only.
// A luminaire on or behind the wall (y <= 0), a point where the turned-aim correction divides by
// zero, and directions beyond the tabulated angles give 0. The literal form, the reference of
// WallEvaluator.
float WallPointIlluminance(const SlotPhotometry& slot, const LuminairePlacement& lum, double u,
                           double v, const IlluminanceOptions& options);

// 1 / tan O for O in radians, exactly 0 at a right angle: the tangent of 90 degrees in floating
// point is merely huge, which would turn the turned-aim correction's division by zero at the
// luminaire's own x into a spurious finite value.
double TurnedAimCotangent(double orientationRad);

}  // namespace veltaro
