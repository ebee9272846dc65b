#pragma once

#include "engine/core/CalculationResult.h"
#include "engine/core/Progress.h"
#include "engine/diagrams/Canvas.h"
#include "engine/printing/PrintBox.h"

namespace veltaro {

// Draws the printed 3D lux web of the result filling `box`, on a page of the canvas's size in
// dots: the screen's construction without its inner margins, with wider pens, six distance labels
// on each side and the mesh's faces left out only where their first corner is negative.
void PrintLuxWeb(Canvas& canvas, const CalculationResult& result, const PrintBox& box,
                 ProgressSink* progress = nullptr);

}  // namespace veltaro
