#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace veltaro {

// A colour as the diagrams name it: red, green and blue, 0 to 255 each.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  constexpr Rgb() = default;
  constexpr Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
      : r(red), g(green), b(blue) {}
  // The grey of level 0 to 255 (red, green and blue all equal).
  static constexpr Rgb Grey(std::uint8_t level) { return {level, level, level}; }

  friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace colours {
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kLime{0, 255, 0};
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kNavy{0, 0, 128};
inline constexpr Rgb kOlive{128, 128, 0};
inline constexpr Rgb kAqua{0, 255, 255};
inline constexpr Rgb kTeal{0, 128, 128};
}  // namespace colours

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

// How the pen combines with the pixels under it. Invert and Xor draw rubber-band lines that a
// second identical stroke erases again.
enum class PenMode {
  Copy,    // the pen colour replaces the pixel
  Invert,  // every pixel under the stroke is inverted; the pen colour is ignored
  Xor,     // the pixel becomes pen colour XOR pixel, channel by channel
};

struct Pen {
  Rgb colour = colours::kBlack;
  int width = 1;  // in pixels (printer dots on a page); 0 counts as 1
  PenMode mode = PenMode::Copy;
  friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle {
  Solid,
  Clear,          // shapes are outlined only, their inside is left as it is
  DiagonalHatch,  // lines at 45 degrees rising to the right, in the brush colour; the gaps between
                  // them are left as they are
};

struct Brush {
  Rgb colour = colours::kWhite;
  BrushStyle style = BrushStyle::Solid;
  friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
  std::string name = "Arial";
  int pixelHeight = 12;  // the height of a line of text in pixels, as the layouts compute it
  bool bold = false;
  bool italic = false;
  Rgb colour = colours::kBlack;
  friend bool operator==(const Font&, const Font&) = default;
};

// The diagrams write everything in Arial.
inline Font ArialFont(int pixelHeight, bool bold = false, Rgb colour = colours::kBlack) {
  Font font;
  font.pixelHeight = pixelHeight;
  font.bold = bold;
  font.colour = colour;
  return font;
}

// Whether text is written on a box of the current brush colour or straight onto the pixels.
enum class TextBackground { Opaque, Transparent };

// The drawing surface every diagram, printed page and plan is drawn on: a window's picture, an
// off-screen bitmap or a printer page. Coordinates are whole pixels, x to the right and y downwards
// from the top-left corner. Shapes given by a bounding box cover the pixels from left to right - 1
// and from top to bottom - 1, so boxes that share an edge tile without gaps or overlaps; a box
// whose right is not beyond its left (or bottom beyond its top) draws nothing. Drawing outside the
// canvas is clipped.
//
// The state (pen, brush, font, text background, pen position) stays as it was last set; the
// drawings set what they need and later drawings on the same page may rely on what earlier ones
// left. A new canvas starts with the defaults of Pen, Brush and Font, an opaque text background and
// the pen at (0, 0).
class Canvas {
 public:
  virtual ~Canvas() = default;

  // The drawable size in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  virtual void SetPen(const Pen& pen) = 0;
  virtual Pen GetPen() const = 0;
  virtual void SetBrush(const Brush& brush) = 0;
  virtual Brush GetBrush() const = 0;
  virtual void SetFont(const Font& font) = 0;
  virtual Font GetFont() const = 0;
  virtual void SetTextBackground(TextBackground background) = 0;
  virtual TextBackground GetTextBackground() const = 0;

  // Lines with the pen. LineTo draws from the pen position to (x, y) and leaves the pen there;
  // whether the very last pixel is set is up to the implementation.
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual Point PenPosition() const = 0;
  // Connected lines through the points, not closed, not filled. The pen position is not used and
  // ends at the last point.
  virtual void Polyline(std::span<const Point> points) = 0;

  // The box filled with the brush, without any outline (a clear brush fills nothing).
  virtual void FillRect(int left, int top, int right, int bottom) = 0;
  // The box filled with the brush and outlined with the pen, the outline inside the box.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  // The ellipse inscribed in the box, filled with the brush and outlined with the pen.
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // The outline of part of the ellipse inscribed in the box, with the pen: from where the ray from
  // the box's centre through (startX, startY) meets the ellipse, counter-clockwise as seen on
  // screen, to where the ray through (endX, endY) meets it. Equal rays draw the whole ellipse.
  virtual void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                   int endY) = 0;
  // The closed polygon through the points, filled with the brush (odd-even rule) and outlined
  // with the pen.
  virtual void Polygon(std::span<const Point> points) = 0;

  // Text in the current font and font colour with the top-left corner of its box at (x, y), on a
  // box of the brush colour when the text background is opaque.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // The size of that box in the current font, in pixels.
  virtual int TextWidth(std::string_view text) const = 0;
  virtual int TextHeight(std::string_view text) const = 0;

  // Single pixels. Outside the canvas GetPixel answers white and SetPixel does nothing.
  virtual Rgb GetPixel(int x, int y) const = 0;
  virtual void SetPixel(int x, int y, Rgb colour) = 0;

  // An off-screen bitmap of the given size, all white, that renders text exactly as this canvas
  // does (same fonts and resolution). Null only when the bitmap cannot be made.
  virtual std::unique_ptr<Canvas> CreateBitmap(int width, int height) const = 0;
};

}  // namespace veltaro
