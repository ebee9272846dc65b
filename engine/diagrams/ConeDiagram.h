#pragma once

#include <vector>

#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/SheetLabelFont.h"
#include "engine/photometry/BeamCone.h"

namespace veltaro {

// The cone diagram in the box: the luminaire at the top, the half-peak beam opening below it, and
// at each height a line as wide as the beam with the height, the illuminance under the luminaire
// and the two beam diameters written beside it. The names say which planes the diameters are in.
void DrawConeDiagram(Canvas& canvas, int left, int top, int right, int bottom,
                     const std::vector<ConeRow>& rows, const char* firstPlane,
                     const char* secondPlane, int labelFont = kSheetLabelFont);

}  // namespace veltaro
