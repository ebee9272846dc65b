#pragma once

#include "engine/core/LuminairePlacement.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/Conventions.h"

// The literal point formulas: the readable reference the fast row kernels (PointEvaluator) are
// tested against, in the conventions of engine/photometry/Conventions.h.

namespace veltaro {

// sign(base) * |base|^exponent, computed as 2^(exponent * log2 |base|); 0 for a base of 0.
double SignedPower(double base, double exponent);

// Direction of (X, Y) counter-clockwise from +X, degrees in [0, 360): on the axes exactly, else
// atan(|Y| / |X|) turned into its quadrant.
double PlanDirection(double X, double Y);

// Direction of (X, Y) from +X in radians, as the Type B form takes it: atan2, with +-pi/2 when X is
// exactly 0 (-pi/2 for Y < 0).
double TypeBPlanAngle(double X, double Y);

// Intensity of a Type B file at horizontal angle H and vertical angle V (degrees), by bilinear
// interpolation; 0 outside the tabulated range. LumenScale is not applied.
double TypeBIntensity(const SlotPhotometry& slot, double H, double V);

// Intensity of a Type C or Type A file at vertical angle gamma and horizontal angle C (degrees,
// 0 to 360, before the symmetry fold, which this applies; a C outside 0 to 360 is first brought
// into it by whole turns); 0 outside the tabulated range. LumenScale is not applied.
double TypeCIntensity(const SlotPhotometry& slot, double gamma, double C);

// The intensity (cd, LumenScale not applied) of a placed luminaire toward the point X to the
// right of and Y toward the top of the plan from it, h below it; 0 when h is not positive or the
// direction lies outside the tables. `tilted`: a Type B file takes the placement's Tilt (outdoors).
double IntensityTowardPoint(const SlotPhotometry& slot, const LuminairePlacement& lum, double X,
                            double Y, double h, bool tilted, const IlluminanceOptions& options);

// The illuminance one placed luminaire gives at a point of the work plane (indoor) or of the
// ground (outdoor horizontal), the point being X to the right of and Y toward the top of the plan
// from the luminaire.
float IndoorPointIlluminance(const SlotPhotometry& slot, const LuminairePlacement& lum, double X,
                             double Y, double workPlaneHeight, const IlluminanceOptions& options);
float HorizontalPointIlluminance(const SlotPhotometry& slot, const LuminairePlacement& lum,
                                 double X, double Y, const IlluminanceOptions& options);

}  // namespace veltaro
