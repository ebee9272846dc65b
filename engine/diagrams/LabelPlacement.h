#pragma once

#include <optional>
#include <span>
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
  bool Inside(const TextBox& bounds) const {
    return left >= bounds.left && top >= bounds.top && right <= bounds.right &&
           bottom <= bounds.bottom;
  }
};

inline TextBox BoxOfText(const Canvas& canvas, int x, int y, std::string_view text) {
  return {x, y, x + canvas.TextWidth(text), y + canvas.TextHeight(text)};
}

// The spots (top-left corners) from `first` on, `step` apart, `count` of them: a label that may
// move away from where it belongs, one step at a time, rather than cover another.
std::vector<Point> SpotsFrom(Point first, Point step, int count);

// Every text of one diagram goes through one placement, on screen and on paper alike, so that no
// two texts of it overlap: each is written at the first of its spots where it lies within its
// bounds and keeps clear of every text written before, and beside one by a margin of an eighth of
// its own height (so two labels of one font side by side stay a quarter of a line apart and never
// read as one number; lines one above the other may touch, their height holds the space between
// them). A text that has no such spot is left out. The sizes come from the canvas in the font it
// holds when the text is placed, so the same rule holds for every canvas.
class LabelPlacement {
 public:
  // Texts must lie within `bounds` (the canvas, or the page's frame).
  explicit LabelPlacement(const TextBox& bounds) : bounds_(bounds) {}

  const TextBox& Bounds() const { return bounds_; }
  // The clear space a text of this height keeps on either side.
  static int MarginOf(int textHeight) { return (textHeight + 7) / 8; }

  // The first spot where `text` fits within `bounds` (itself within the placement's bounds), or
  // nothing. Nothing is taken.
  std::optional<Point> Find(const Canvas& canvas, std::string_view text,
                            std::span<const Point> spots, const TextBox& bounds) const;
  std::optional<Point> Find(const Canvas& canvas, std::string_view text,
                            std::span<const Point> spots) const {
    return Find(canvas, text, spots, bounds_);
  }
  // Later texts keep clear of the text at `at`.
  void Take(const Canvas& canvas, Point at, std::string_view text);
  // Later texts keep clear of a box that holds no text (a legend's swatch, a hatched corner).
  void Reserve(const TextBox& box) { taken_.push_back(box); }

  // Find, take and write with TextOut; false where the text was left out.
  bool Write(Canvas& canvas, std::span<const Point> spots, std::string_view text,
             const TextBox& bounds);
  bool Write(Canvas& canvas, std::span<const Point> spots, std::string_view text) {
    return Write(canvas, spots, text, bounds_);
  }
  bool Write(Canvas& canvas, int x, int y, std::string_view text) {
    const Point spot{x, y};
    return Write(canvas, std::span<const Point>(&spot, 1), text);
  }
  // At (x, y), or where it has no room there, moved on by `step` up to `steps` times (a scale
  // label away from its axis).
  bool WriteMoving(Canvas& canvas, int x, int y, Point step, int steps, std::string_view text) {
    return Write(canvas, SpotsFrom({x, y}, step, steps + 1), text);
  }

 private:
  static int Margin(const TextBox& box) { return MarginOf(box.bottom - box.top); }
  bool Clear(const TextBox& box) const;

  TextBox bounds_;
  // Each taken text's box grown by its margin.
  std::vector<TextBox> taken_;
};

}  // namespace veltaro
