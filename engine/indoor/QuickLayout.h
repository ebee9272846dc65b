#pragma once

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"

namespace veltaro {

// The figures of the quick layout dialog.
struct QuickLayoutState {
  double QuickUnitLux = 0.0;  // average illuminance one luminaire gives, lux
  double QuickLux = 0.0;      // the lux level: required (lux given) or estimated (count given)
  int Count = 0;              // the number of luminaires placed, 0 to 100
  int AskedCount = 0;         // N before the array rounded it up: typed, or needed for the lux
  double EstimatedLux = 0.0;  // the estimate for the luminaires placed, Count x QuickUnitLux
  int QuickColumns = 0;       // across the room width (x)
  int QuickRows = 0;          // along the room length (y)
};

enum class QuickDirection { LuxGiven, CountGiven };

// QuickUnitLux of one luminaire of `slot` in the room of `model` by the zonal cavity method
// (direct part, and the reflected part unless DirectCalcsOnly), averaged over the model's
// xCalcs x yCalcs grid. Fails with the LM-57 message when the file cannot be integrated, and
// with IlluminanceBeyondRangeMessage() when the estimate is beyond the range of a number.
Result<double> QuickEstimate(const ProjectModel& model, int slot = 5);

// The message for a quick layout file that cannot be integrated into zonal lumens.
Message QuickLayoutLm57Message();

// From `state` (QuickUnitLux, and QuickLux when the lux is given or Count when the count is
// given) computes the other of the two and the columns and rows. The grid of a layout counts the
// light every luminaire reflects, so the unit estimates simply add up: lux given, N is the
// smallest count whose estimate reaches the level, ceil(QuickLux / QuickUnitLux); count given,
// the estimate is Count x QuickUnitLux. The array then rounds N up to full rows and columns
// (QuickArrayFor) and Count is what it holds. A lux level of 0 or less, or no unit estimate,
// gives 0 luminaires; the count is at most 100. With 0 luminaires the columns and rows keep their
// previous values.
QuickLayoutState QuickArrange(QuickLayoutState state, QuickDirection direction, double roomWidth,
                              double roomLength);

struct QuickArray {
  int Rows = 0;     // along the room length (y)
  int Columns = 0;  // across the room width (x)
  int Count() const { return Rows * Columns; }
};

// The smallest full array of at least n luminaires (n from 1 to 100) whose spacings follow the
// room's proportions: the rows nearest to sqrt(n x length / width) with the columns they need,
// or the columns nearest to sqrt(n x width / length) with the rows they need, whichever holds
// fewer (on a tie, the one whose two spacings are closer). A prime n is thus not one line of
// luminaires. Where both exceed 100, the array of at most 100 whose spacings are closest.
QuickArray QuickArrayFor(int n, double roomWidth, double roomLength);

// The QuickLums placements of `state`: luminaire k in column k mod QuickColumns and row
// k div QuickColumns, at the centre of its cell, with Type 5, the given mounting height,
// Orientation and Tilt 0.
PlacementList QuickLayoutPlacements(const QuickLayoutState& state, double roomWidth,
                                    double roomLength, double mountingHeight);

}  // namespace veltaro
