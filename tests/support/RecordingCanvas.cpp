#include "tests/support/RecordingCanvas.h"

#include <algorithm>
#include <cstdlib>

namespace veltaro::testing {

RecordingCanvas::RecordingCanvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, colours::kWhite) {}

CanvasCall& RecordingCanvas::Record(CanvasCall::Kind kind, std::vector<Point> points) {
  CanvasCall call{kind, std::move(points), {}, pen_, brush_, font_, background_, {}};
  calls_.push_back(std::move(call));
  return calls_.back();
}

void RecordingCanvas::SetPen(const Pen& pen) {
  pen_ = pen;
  Record(CanvasCall::Kind::SetPen);
}

void RecordingCanvas::SetBrush(const Brush& brush) {
  brush_ = brush;
  Record(CanvasCall::Kind::SetBrush);
}

void RecordingCanvas::SetFont(const Font& font) {
  font_ = font;
  Record(CanvasCall::Kind::SetFont);
}

void RecordingCanvas::SetTextBackground(TextBackground background) {
  background_ = background;
  Record(CanvasCall::Kind::SetTextBackground);
}

void RecordingCanvas::Plot(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

void RecordingCanvas::PenPixel(int x, int y) {
  const Rgb under = GetPixel(x, y);
  switch (pen_.mode) {
    case PenMode::Copy:
      Plot(x, y, pen_.colour);
      break;
    case PenMode::Invert:
      Plot(x, y,
           {static_cast<std::uint8_t>(255 - under.r), static_cast<std::uint8_t>(255 - under.g),
            static_cast<std::uint8_t>(255 - under.b)});
      break;
    case PenMode::Xor:
      Plot(x, y,
           {static_cast<std::uint8_t>(under.r ^ pen_.colour.r),
            static_cast<std::uint8_t>(under.g ^ pen_.colour.g),
            static_cast<std::uint8_t>(under.b ^ pen_.colour.b)});
      break;
  }
}

// Bresenham, without the end pixel.
void RecordingCanvas::Line(Point from, Point to) {
  int x = from.x;
  int y = from.y;
  const int dx = std::abs(to.x - x);
  const int dy = -std::abs(to.y - y);
  const int sx = x < to.x ? 1 : -1;
  const int sy = y < to.y ? 1 : -1;
  int err = dx + dy;
  while (x != to.x || y != to.y) {
    PenPixel(x, y);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void RecordingCanvas::FillBox(int left, int top, int right, int bottom, const Brush& brush) {
  if (brush.style == BrushStyle::Clear) return;
  for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
    for (int x = std::max(left, 0); x < std::min(right, width_); ++x) {
      if (brush.style == BrushStyle::Solid || (x + y) % 8 == 0) Plot(x, y, brush.colour);
    }
  }
}

void RecordingCanvas::MoveTo(int x, int y) {
  Record(CanvasCall::Kind::MoveTo, {{x, y}});
  position_ = {x, y};
}

void RecordingCanvas::LineTo(int x, int y) {
  Record(CanvasCall::Kind::LineTo, {position_, {x, y}});
  Line(position_, {x, y});
  position_ = {x, y};
}

void RecordingCanvas::Polyline(std::span<const Point> points) {
  Record(CanvasCall::Kind::Polyline, {points.begin(), points.end()});
  for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i]);
  if (!points.empty()) position_ = points.back();
}

void RecordingCanvas::FillRect(int left, int top, int right, int bottom) {
  Record(CanvasCall::Kind::FillRect, {{left, top}, {right, bottom}});
  FillBox(left, top, right, bottom, brush_);
}

void RecordingCanvas::Rectangle(int left, int top, int right, int bottom) {
  Record(CanvasCall::Kind::Rectangle, {{left, top}, {right, bottom}});
  if (right <= left || bottom <= top) return;
  FillBox(left, top, right, bottom, brush_);
  for (int x = left; x < right; ++x) {
    PenPixel(x, top);
    if (bottom - 1 != top) PenPixel(x, bottom - 1);
  }
  for (int y = top + 1; y < bottom - 1; ++y) {
    PenPixel(left, y);
    if (right - 1 != left) PenPixel(right - 1, y);
  }
}

void RecordingCanvas::Ellipse(int left, int top, int right, int bottom) {
  Record(CanvasCall::Kind::Ellipse, {{left, top}, {right, bottom}});
}

void RecordingCanvas::Arc(int left, int top, int right, int bottom, int startX, int startY,
                          int endX, int endY) {
  Record(CanvasCall::Kind::Arc, {{left, top}, {right, bottom}, {startX, startY}, {endX, endY}});
}

void RecordingCanvas::Polygon(std::span<const Point> points) {
  Record(CanvasCall::Kind::Polygon, {points.begin(), points.end()});
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
  Record(CanvasCall::Kind::TextOut, {{x, y}}).text = std::string(text);
  const int cw = CharWidth();
  const int h = TextHeight(text);
  if (background_ == TextBackground::Opaque) {
    FillBox(x, y, x + TextWidth(text), y + h, {brush_.colour, BrushStyle::Solid});
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    const int cx = x + static_cast<int>(i) * cw;
    FillBox(cx, y + 1, cx + cw - 1, y + h - 1, {font_.colour, BrushStyle::Solid});
  }
}

int RecordingCanvas::TextWidth(std::string_view text) const {
  return static_cast<int>(text.size()) * CharWidth();
}

int RecordingCanvas::TextHeight(std::string_view) const {
  return std::max(font_.pixelHeight, 1);
}

Rgb RecordingCanvas::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return colours::kWhite;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void RecordingCanvas::SetPixel(int x, int y, Rgb colour) {
  Record(CanvasCall::Kind::SetPixel, {{x, y}}).colour = colour;
  Plot(x, y, colour);
}

std::unique_ptr<Canvas> RecordingCanvas::CreateBitmap(int width, int height) const {
  CanvasCall call{
      CanvasCall::Kind::CreateBitmap, {{width, height}}, {}, pen_, brush_, font_, background_, {}};
  calls_.push_back(std::move(call));
  return std::make_unique<RecordingCanvas>(width, height);
}

std::vector<CanvasCall> RecordingCanvas::CallsOf(CanvasCall::Kind kind) const {
  std::vector<CanvasCall> out;
  for (const CanvasCall& call : calls_) {
    if (call.kind == kind) out.push_back(call);
  }
  return out;
}

const CanvasCall* RecordingCanvas::FindText(std::string_view text) const {
  for (const CanvasCall& call : calls_) {
    if (call.kind == CanvasCall::Kind::TextOut && call.text == text) return &call;
  }
  return nullptr;
}

}  // namespace veltaro::testing
