#pragma once

#include "engine/core/CodedValues.h"
#include "engine/core/LuminairePlacement.h"
#include "engine/diagrams/Canvas.h"
#include "engine/printing/PrintBox.h"

namespace veltaro {

// One luminaire's symbol centred on (x, y), sized from the page width: rectangles and squares as
// outlines, circles filled. Black with a white outline over shading, white with a black one
// otherwise.
void DrawLuminaireMarker(Canvas& canvas, int x, int y, LuminaireMarker marker, bool shading);

// The symbols of the placements on the fitted box of an lx x ly area. Indoor plans have y
// downwards, roadways upwards (`yUp`). Only a luminaire over the plotted area is drawn: none
// beyond the fitted box's edges, nor right of `right` (the box's right edge as the page set it,
// before the fit).
void DrawLuminairePositions(Canvas& canvas, const PlacementList& placements, const PrintBox& box,
                            int right, double lx, double ly, bool yUp, LuminaireMarker marker,
                            bool shading);

// The kerbs of the crossing roads: an L in each corner of the box, `roadLength` metres from the
// area's edges.
void DrawCrossRoadKerbs(Canvas& canvas, const PrintBox& box, double lx, double ly,
                        double roadLength);

// The four corners between a cross road's arms, `roadLength` metres square, blanked and hatched:
// they are not part of the calculated area, and their light is left out of its statistics.
void DrawCrossRoadCorners(Canvas& canvas, const PrintBox& box, double lx, double ly,
                          double roadLength);

}  // namespace veltaro
