#pragma once

#include <string_view>
#include <vector>

#include "engine/diagrams/Canvas.h"

namespace veltaro {

// The rectangle a text takes when written at (x, y) in the canvas's current font; right and
// bottom are one past the last pixel.
struct TextBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool Overlaps(const TextBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

inline TextBox BoxOfText(const Canvas& canvas, int x, int y, std::string_view text) {
  return {x, y, x + canvas.TextWidth(text), y + canvas.TextHeight(text)};
}

// The texts already written on a diagram, so that a later one can keep clear of them.
class TextBoxes {
 public:
  void Add(const TextBox& box) { boxes_.push_back(box); }
  bool Collides(const TextBox& box) const {
    for (const TextBox& b : boxes_)
      if (b.Overlaps(box)) return true;
    return false;
  }

 private:
  std::vector<TextBox> boxes_;
};

}  // namespace veltaro
