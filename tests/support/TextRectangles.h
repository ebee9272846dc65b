#pragma once

#include <string>
#include <vector>

#include "tests/support/RecordingCanvas.h"

namespace veltaro::testing {

// One text as it stands on a recording canvas: what it says and the rectangle it takes in the
// canvas's own fixed metrics (right and bottom one past the last pixel).
struct TextRectangle {
  std::string text;  // empty for a text written glyph by glyph, which the calls do not name
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool Overlaps(const TextRectangle& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool Inside(int l, int t, int r, int b) const {
    return left >= l && top >= t && right <= r && bottom <= b;
  }
  std::string Describe() const;
};

// Every text written on the canvas, in order: the TextOut calls, and the texts written glyph by
// glyph (a bitmap made, then its pixels set: the recording canvas leaves a glyph's first row
// free, so the text's box starts a row above the first pixel set, at the bitmap's size).
std::vector<TextRectangle> TextRectangles(const RecordingCanvas& canvas);

// The first two texts that overlap, described, or "" where none do.
std::string FirstOverlap(const std::vector<TextRectangle>& texts);

}  // namespace veltaro::testing
