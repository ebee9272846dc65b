#include "tests/support/TextRectangles.h"

#include <algorithm>
#include <climits>

namespace veltaro::testing {

std::string TextRectangle::Describe() const {
  return "\"" + text + "\" at (" + std::to_string(left) + ", " + std::to_string(top) + ") to (" +
         std::to_string(right) + ", " + std::to_string(bottom) + ")";
}

std::vector<TextRectangle> TextRectangles(const RecordingCanvas& canvas) {
  std::vector<TextRectangle> texts;
  const std::vector<CanvasCall>& calls = canvas.Calls();
  for (size_t i = 0; i < calls.size(); ++i) {
    const CanvasCall& call = calls[i];
    if (call.kind == CanvasCall::Kind::TextOut) {
      const Point at = call.points.front();
      const int width =
          RecordingCanvas::CharWidthOf(call.font) * static_cast<int>(call.text.size());
      texts.push_back(TextRectangle{
          {at.x, at.y, at.x + width, at.y + std::max(call.font.pixelHeight, 1)}, call.text});
    } else if (call.kind == CanvasCall::Kind::CreateBitmap) {
      const Point size = call.points.front();
      int left = INT_MAX;
      int top = INT_MAX;
      size_t j = i + 1;
      for (; j < calls.size() && calls[j].kind == CanvasCall::Kind::SetPixel; ++j) {
        left = std::min(left, calls[j].points.front().x);
        top = std::min(top, calls[j].points.front().y);
      }
      if (left != INT_MAX)
        texts.push_back(TextRectangle{{left, top - 1, left + size.x, top - 1 + size.y}, ""});
      i = j - 1;
    }
  }
  return texts;
}

std::string FirstOverlap(const std::vector<TextRectangle>& texts) {
  for (size_t a = 0; a < texts.size(); ++a)
    for (size_t b = a + 1; b < texts.size(); ++b)
      if (texts[a].Overlaps(texts[b])) return texts[a].Describe() + " and " + texts[b].Describe();
  return "";
}

}  // namespace veltaro::testing
