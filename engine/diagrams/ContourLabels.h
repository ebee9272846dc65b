#pragma once

#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/ContourLevels.h"
#include "engine/diagrams/LabelPlacement.h"
#include "engine/diagrams/LabelPositions.h"

namespace veltaro {

// Where the contour labels of one iso-lux diagram go: the plot's top-left corner that the
// positions count from, the rectangle the labels must stay inside, and the font height they are
// written in.
struct ContourLabelFrame {
  Point origin;
  TextBox inside;
  int fontHeight = 0;
  bool shading = false;  // written glyph by glyph over the bands instead of on a white box
};

// Writes the label of every level that has a crossing, highest level first, with the text of its
// legend entry, centred on the first of its crossings where it fits (the last one found first):
// inside the plot and clear of every text already placed. A label with no such crossing is left
// out. Uses the canvas's current font for its sizes.
void WriteContourLabels(Canvas& canvas, LabelPlacement& placement, const ContourLevels& levels,
                        const LabelPositions& positions, const ContourLabelFrame& frame);

}  // namespace veltaro
