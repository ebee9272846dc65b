#include "render/PrinterCanvas.h"

namespace veltaro::render {

PrinterCanvas::PrinterCanvas(QPainter& painter, int width, int height)
    : canvas_(painter, width, height) {}

PrinterCanvas::~PrinterCanvas() {
  Flush();
}

void PrinterCanvas::Flush() {
  if (!run_) return;
  const Brush brush = canvas_.GetBrush();
  canvas_.SetBrush({run_->colour, BrushStyle::Solid});
  canvas_.FillRect(run_->left, run_->y, run_->right, run_->y + 1);
  canvas_.SetBrush(brush);
  run_.reset();
}

void PrinterCanvas::LineTo(int x, int y) {
  Flush();
  canvas_.LineTo(x, y);
}

void PrinterCanvas::Polyline(std::span<const Point> points) {
  Flush();
  canvas_.Polyline(points);
}

void PrinterCanvas::FillRect(int left, int top, int right, int bottom) {
  Flush();
  canvas_.FillRect(left, top, right, bottom);
}

void PrinterCanvas::Rectangle(int left, int top, int right, int bottom) {
  Flush();
  canvas_.Rectangle(left, top, right, bottom);
}

void PrinterCanvas::Ellipse(int left, int top, int right, int bottom) {
  Flush();
  canvas_.Ellipse(left, top, right, bottom);
}

void PrinterCanvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                        int endY) {
  Flush();
  canvas_.Arc(left, top, right, bottom, startX, startY, endX, endY);
}

void PrinterCanvas::Polygon(std::span<const Point> points) {
  Flush();
  canvas_.Polygon(points);
}

void PrinterCanvas::TextOut(int x, int y, std::string_view text) {
  Flush();
  canvas_.TextOut(x, y, text);
}

Rgb PrinterCanvas::GetPixel(int, int) const {
  return colours::kWhite;
}

void PrinterCanvas::SetPixel(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  if (run_ && run_->y == y && run_->right == x && run_->colour == colour) {
    ++run_->right;
    return;
  }
  Flush();
  run_ = Run{y, x, x + 1, colour};
}

}  // namespace veltaro::render
