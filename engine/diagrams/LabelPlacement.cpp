#include "engine/diagrams/LabelPlacement.h"

namespace veltaro {

std::vector<Point> SpotsFrom(Point first, Point step, int count) {
  std::vector<Point> spots;
  spots.reserve(static_cast<size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) spots.push_back({first.x + i * step.x, first.y + i * step.y});
  return spots;
}

namespace {
// Sideways only: a line's height already holds the space between lines, so texts one above the
// other may touch, but two side by side would read as one.
TextBox Grown(const TextBox& box, int by) {
  return {box.left - by, box.top, box.right + by, box.bottom};
}
}  // namespace

bool LabelPlacement::Clear(const TextBox& box) const {
  const TextBox padded = Grown(box, Margin(box));
  for (const TextBox& taken : taken_)
    if (taken.Overlaps(padded)) return false;
  return true;
}

std::optional<Point> LabelPlacement::Find(const Canvas& canvas, std::string_view text,
                                          std::span<const Point> spots,
                                          const TextBox& bounds) const {
  for (const Point spot : spots) {
    const TextBox box = BoxOfText(canvas, spot.x, spot.y, text);
    if (box.Inside(bounds) && box.Inside(bounds_) && Clear(box)) return spot;
  }
  return std::nullopt;
}

void LabelPlacement::Take(const Canvas& canvas, Point at, std::string_view text) {
  const TextBox box = BoxOfText(canvas, at.x, at.y, text);
  taken_.push_back(Grown(box, Margin(box)));
}

bool LabelPlacement::Write(Canvas& canvas, std::span<const Point> spots, std::string_view text,
                           const TextBox& bounds) {
  const std::optional<Point> at = Find(canvas, text, spots, bounds);
  if (!at) return false;
  Take(canvas, *at, text);
  canvas.TextOut(at->x, at->y, text);
  return true;
}

}  // namespace veltaro
