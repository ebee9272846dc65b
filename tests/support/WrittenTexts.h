#pragma once

#include <string>
#include <vector>

#include "tests/support/RecordingCanvas.h"

namespace veltaro::testing {

// A text the canvas was asked to write, with its rectangle in the recording canvas's fixed
// metrics (right and bottom one past the last pixel).
struct Written {
  std::string text;
  int left, top, right, bottom;
};

inline std::vector<Written> WrittenTexts(const RecordingCanvas& canvas) {
  std::vector<Written> boxes;
  for (const CanvasCall& call : canvas.Texts()) {
    const int w = RecordingCanvas::CharWidthOf(call.font) * static_cast<int>(call.text.size());
    const Point at = call.points.front();
    boxes.push_back({call.text, at.x, at.y, at.x + w, at.y + call.font.pixelHeight});
  }
  return boxes;
}

inline bool Overlap(const Written& p, const Written& q) {
  return p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;
}

inline std::string Pair(const Written& p, const Written& q) {
  return "\"" + p.text + "\" and \"" + q.text + "\"";
}

// The first two texts that overlap, named; empty when none do.
inline std::string FirstOverlap(const std::vector<Written>& boxes) {
  for (size_t a = 0; a < boxes.size(); ++a)
    for (size_t b = a + 1; b < boxes.size(); ++b)
      if (Overlap(boxes[a], boxes[b])) return Pair(boxes[a], boxes[b]);
  return "";
}

}  // namespace veltaro::testing
