#pragma once

#include "engine/core/CalculationResult.h"
#include "engine/diagrams/Canvas.h"
#include "engine/printing/PrintBox.h"

namespace veltaro {

// Draws the printed illuminance tabulation of the result in `box`, on a page of the canvas's size
// in dots: the statistics on top, then the 20 x 20 values with their headings, pitched to the box.
void PrintTabulation(Canvas& canvas, const CalculationResult& result, PrintBox box);

}  // namespace veltaro
