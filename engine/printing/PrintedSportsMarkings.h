#pragma once

#include "engine/diagrams/Canvas.h"
#include "engine/printing/PrintBox.h"
#include "engine/printing/PrintedIsoLux.h"

namespace veltaro {

// The courts, pitch and track of the page's sport over the fitted box of its iso-lux diagram, an
// area of lx x ly metres: every court when the area holds the whole field, the one court or
// pitch when it is a court boundary area. Dimension labels only when DrawSportsDims is set.
void DrawSportsMarkings(Canvas& canvas, PrintBox box, double lx, double ly,
                        const IsoLuxPageSettings& settings);

}  // namespace veltaro
