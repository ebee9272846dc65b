#pragma once

#include <string>
#include <vector>

#include "engine/diagrams/LabelPlacement.h"
#include "tests/support/RecordingCanvas.h"

namespace veltaro::testing {

// One text as it stands on a recording canvas: the rectangle it takes in the canvas's own fixed
// metrics, and what it says (empty for a text written glyph by glyph, which the calls do not
// name).
struct TextRectangle : TextBox {
  std::string text;
  std::string Describe() const;
};

// Every text written on the canvas, in order: the TextOut calls, and the texts written glyph by
// glyph (a bitmap made, then its pixels set: the recording canvas leaves a glyph's first row
// free, so the text's box starts a row above the first pixel set, at the bitmap's size).
std::vector<TextRectangle> TextRectangles(const RecordingCanvas& canvas);

// The first two texts that overlap, described, or "" where none do.
std::string FirstOverlap(const std::vector<TextRectangle>& texts);

}  // namespace veltaro::testing
