#pragma once

#include <optional>

#include "engine/glare/GuthPositionIndex.h"

namespace veltaro {

// Where a luminaire lies for an observer: R along the line of sight, T across it, H above the eye,
// and the straight distance from the eye, metres.
struct GlareView {
  double R = 0.0;
  double T = 0.0;
  double H = 0.0;
  double distance = 0.0;
};

// The view of a luminaire centred at (lx, ly, lz) from an eye at (ex, ey, ez) looking horizontally
// along (dirX, dirY) (any length above 0), all in one right-handed frame with z upwards.
GlareView ViewFromEye(double ex, double ey, double ez, double dirX, double dirY, double lx,
                      double ly, double lz);

// L^2 omega / p^2 of one luminaire, with L = I / Ap and omega = Ap / d^2: I^2 / (Ap d^2 p^2). I
// is the intensity toward the eye (cd), Ap the luminous area seen from the eye (m^2), d the
// distance (m) and p the position index. 0 when the luminaire shows no area.
double GlareTerm(double intensity, double projectedArea, double distance, double p);

// The term of a luminaire at `view`, with its position index from `guth`; 0 when it does not count:
// behind or beside the eye, not above it, or where the table has no position index.
double GlareTermAt(const GuthPositionIndex& guth, const GlareView& view, double intensity,
                   double projectedArea);

// UGR = 8 log10(0.25 / Lb x sum), Lb the background luminance (cd/m^2) and sum the terms of the
// luminaires in view; none when either is not above 0 (no luminaire in view, or a dark room).
std::optional<double> UnifiedGlareRating(double backgroundLuminance, double sum);

}  // namespace veltaro
