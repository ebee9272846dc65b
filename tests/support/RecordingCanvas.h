#pragma once

#include <string>
#include <vector>

#include "engine/diagrams/Canvas.h"

namespace veltaro::testing {

// What one drawing call did, with the state it was drawn in.
struct CanvasCall {
  enum class Kind {
    SetPen,
    SetBrush,
    SetFont,
    SetTextBackground,
    MoveTo,
    LineTo,
    Polyline,
    FillRect,
    Rectangle,
    Ellipse,
    Arc,
    Polygon,
    TextOut,
    SetPixel,
    CreateBitmap,
  };
  Kind kind;
  // MoveTo: the target. LineTo: from, to. Polyline and Polygon: the points. FillRect, Rectangle,
  // Ellipse: (left, top), (right, bottom). Arc: the box, then the start and end points. TextOut,
  // SetPixel: the position. CreateBitmap: (width, height).
  std::vector<Point> points;
  std::string text;
  Pen pen;
  Brush brush;
  Font font;
  TextBackground background = TextBackground::Opaque;
  Rgb colour;  // SetPixel
};

// A canvas for tests: records every call and keeps a raster of pixels, white at the start.
//
// Text metrics are fixed so that layouts can be checked by hand: a text is (pixel height / 2,
// at least 1) pixels wide per character and one pixel height tall. A character other than a space
// is drawn as a solid block of its cell in the font colour, leaving the cell's last column and its
// first and last rows free; an opaque background first fills the text's box with the brush
// colour.
//
// Rasterised: FillRect, Rectangle (fill and a 1-pixel outline), lines and polylines (1 pixel wide,
// end pixel excluded, with the pen mode), text and single pixels. Ellipse, Arc and Polygon are
// recorded only. The diagonal hatch sets the pixels where (x + y) is a multiple of 8.
class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int width, int height);

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void SetPen(const Pen& pen) override;
  Pen GetPen() const override { return pen_; }
  void SetBrush(const Brush& brush) override;
  Brush GetBrush() const override { return brush_; }
  void SetFont(const Font& font) override;
  Font GetFont() const override { return font_; }
  void SetTextBackground(TextBackground background) override;
  TextBackground GetTextBackground() const override { return background_; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  Point PenPosition() const override { return position_; }
  void Polyline(std::span<const Point> points) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
           int endY) override;
  void Polygon(std::span<const Point> points) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) const override;
  int TextHeight(std::string_view text) const override;
  Rgb GetPixel(int x, int y) const override;
  void SetPixel(int x, int y, Rgb colour) override;
  std::unique_ptr<Canvas> CreateBitmap(int width, int height) const override;

  const std::vector<CanvasCall>& Calls() const { return calls_; }
  std::vector<CanvasCall> CallsOf(CanvasCall::Kind kind) const;
  // The TextOut calls, in order.
  std::vector<CanvasCall> Texts() const { return CallsOf(CanvasCall::Kind::TextOut); }
  // The first TextOut of exactly this text, or null.
  const CanvasCall* FindText(std::string_view text) const;
  int CharWidth() const { return CharWidthOf(font_); }
  static int CharWidthOf(const Font& font) {
    return font.pixelHeight / 2 > 0 ? font.pixelHeight / 2 : 1;
  }

 private:
  CanvasCall& Record(CanvasCall::Kind kind, std::vector<Point> points = {});
  void Plot(int x, int y, Rgb colour);
  void PenPixel(int x, int y);
  void Line(Point from, Point to);
  void FillBox(int left, int top, int right, int bottom, const Brush& brush);

  int width_;
  int height_;
  std::vector<Rgb> pixels_;
  Pen pen_;
  Brush brush_;
  Font font_;
  TextBackground background_ = TextBackground::Opaque;
  Point position_;
  mutable std::vector<CanvasCall> calls_;
};

}  // namespace veltaro::testing
