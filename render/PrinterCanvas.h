#pragma once

#include <QPainter>

#include <optional>

#include "engine/diagrams/Canvas.h"
#include "render/QtCanvas.h"

namespace veltaro::render {

// The canvas of a printer page (a printer or a PDF file), in its dots. Glyph text is copied dot by
// dot; on a page every dot would become a drawing command of its own, so neighbouring dots of one
// colour along a line go out as one.
class PrinterCanvas final : public Canvas {
 public:
  // Paints with a painter that is active on the page, which offers width x height dots.
  PrinterCanvas(QPainter& painter, int width, int height);
  ~PrinterCanvas() override;

  // Sends the dots still held back; the page's other drawing does so by itself.
  void Flush();

  int Width() const override { return canvas_.Width(); }
  int Height() const override { return canvas_.Height(); }
  void SetPen(const Pen& pen) override { canvas_.SetPen(pen); }
  Pen GetPen() const override { return canvas_.GetPen(); }
  void SetBrush(const Brush& brush) override { canvas_.SetBrush(brush); }
  Brush GetBrush() const override { return canvas_.GetBrush(); }
  void SetFont(const Font& font) override { canvas_.SetFont(font); }
  Font GetFont() const override { return canvas_.GetFont(); }
  void SetTextBackground(TextBackground background) override {
    canvas_.SetTextBackground(background);
  }
  TextBackground GetTextBackground() const override { return canvas_.GetTextBackground(); }

  void MoveTo(int x, int y) override { canvas_.MoveTo(x, y); }
  void LineTo(int x, int y) override;
  Point PenPosition() const override { return canvas_.PenPosition(); }
  void Polyline(std::span<const Point> points) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
           int endY) override;
  void Polygon(std::span<const Point> points) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) const override { return canvas_.TextWidth(text); }
  int TextHeight(std::string_view text) const override { return canvas_.TextHeight(text); }
  // A page cannot be read back: white, as for any point off a canvas.
  Rgb GetPixel(int x, int y) const override;
  void SetPixel(int x, int y, Rgb colour) override;
  std::unique_ptr<Canvas> CreateBitmap(int width, int height) const override {
    return canvas_.CreateBitmap(width, height);
  }

 private:
  struct Run {
    int y;
    int left;
    int right;
    Rgb colour;
  };

  QtCanvas canvas_;
  std::optional<Run> run_;
};

}  // namespace veltaro::render
