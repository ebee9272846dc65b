#pragma once

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"

namespace veltaro {

// The figures of the quick layout dialog.
struct QuickLayoutState {
  double QuickUnitLux = 0.0;  // average illuminance one luminaire gives, lux
  double QuickLux = 0.0;      // the lux level: required (lux given) or estimated (count given)
  int Count = 0;              // N, the number of luminaires, 0 to 100
  int QuickColumns = 0;       // across the room width (x)
  int QuickRows = 0;          // along the room length (y)
};

enum class QuickDirection { LuxGiven, CountGiven };

// The ratio between the sum of the luminaires' unit estimates and the average they give together.
inline constexpr double kQuickLayoutFactor = 1.7;

// QuickUnitLux of one luminaire of `slot` in the room of `model` by the zonal cavity method
// (direct part, and the reflected part unless DirectCalcsOnly), averaged over the model's
// xCalcs x yCalcs grid. Fails with the LM-57 message when the file cannot be integrated, and
// with IlluminanceBeyondRangeMessage() when the estimate is beyond the range of a number.
Result<double> QuickEstimate(const ProjectModel& model, int slot = 5);

// The message for a quick layout file that cannot be integrated into zonal lumens.
Message QuickLayoutLm57Message();

// From `state` (QuickUnitLux, and QuickLux when the lux is given or Count when the count is
// given) computes the other of the two and the columns and rows. A lux level of 0 or less, or no
// unit estimate, gives 0 luminaires; the count is at most 100. With 0 luminaires the columns and
// rows keep their previous values.
QuickLayoutState QuickArrange(QuickLayoutState state, QuickDirection direction, double roomWidth,
                              double roomLength);

// The factor pair of n: a, the smallest divisor of n that is at least sqrt(n), and b = n / a.
struct FactorPair {
  int a = 0;
  int b = 0;
};
FactorPair QuickFactorPair(int n);

// The QuickLums placements of `state`: luminaire k in column k mod QuickColumns and row
// k div QuickColumns, at the centre of its cell, with Type 5, the given mounting height,
// Orientation and Tilt 0.
PlacementList QuickLayoutPlacements(const QuickLayoutState& state, double roomWidth,
                                    double roomLength, double mountingHeight);

}  // namespace veltaro
