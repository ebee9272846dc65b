#pragma once

#include <vector>

#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// The lumens a completed table sends into a band of vertical angle and a sector of horizontal
// angle: the one integration that the flux of a file, its zonal lumens, the BUG zones and the
// glare fractions share. LumenScale is not applied.
//
// Type C and Type A tables (read with the vertical angle gamma from nadir and C counter-clockwise,
// as the point formula reads them): between two tabulated vertical angles the intensity is taken
// as linear in cos(gamma), so the trapezoidal rule in cos(gamma) over the exact solid angle is its
// integral and a constant or a Lambertian intensity is exact however coarse the table; a band
// edge between two tabulated angles cuts the interval at the intensity interpolated that way, so
// that bands that meet add up to the whole exactly. Over C the planes are unfolded
// around the whole circle by the symmetry code, and the intensity is linear between them as the
// lookup has it, so each plane weighs the width of C it stands for (the trapezoid over C): an
// unevenly spaced table gets its true flux. Type B tables (horizontal polar axis) are integrated
// in their own frame, each cell cut into small patches whose direction picks the band and sector.
//
// gamma1 <= gamma2 in degrees from nadir (clamped to 0..180); the sector runs counter-clockwise
// from c1 to c2 in degrees (c2 - c1 up to 360; a sector through 0 may be given as -45..45).
double ZonalLumens(const SlotPhotometry& slot, double gamma1, double gamma2, double c1 = 0.0,
                   double c2 = 360.0);

// The width of the horizontal angle, in degrees of the whole circle, that each plane of a Type C
// or Type A table stands for: the trapezoid weights of its planes scaled to 360 by the symmetry.
// A plane repeated at 360 of a full table shares the width of the one at 0. Sums to 360.
std::vector<double> PlaneWidths(const SlotPhotometry& slot);

}  // namespace veltaro
