#pragma once

#include <string>
#include <vector>

#include "tests/support/RecordingCanvas.h"
#include "tests/support/TextRectangles.h"

namespace veltaro::testing {

// The texts the canvas was asked to write, under the names the text-fit tests give them: the
// rectangles of TextRectangles, glyph texts included.
using Written = TextRectangle;

inline std::vector<Written> WrittenTexts(const RecordingCanvas& canvas) {
  return TextRectangles(canvas);
}

inline bool Overlap(const Written& p, const Written& q) {
  return p.Overlaps(q);
}

inline std::string Pair(const Written& p, const Written& q) {
  return p.Describe() + " and " + q.Describe();
}

}  // namespace veltaro::testing
