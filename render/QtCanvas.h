#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <memory>
#include <optional>

#include "engine/diagrams/Canvas.h"

namespace veltaro::render {

// The drawing canvas over QPainter: a window's picture or a PNG file (a QImage, which also
// answers GetPixel), or any other paint device such as a printer page.
//
// On an image with a device pixel ratio (a picture for a high-density screen) the canvas works
// in the image's logical pixels, as the diagrams' layouts do, and draws at the image's own
// resolution: one canvas pixel is a block of device pixels. A glyph copied pixel by pixel from a
// bitmap of this canvas (read with GetPixel, then written with SetPixel) keeps the shape its
// block has in the bitmap, so glyph text is as sharp as the rest.
class QtCanvas final : public Canvas {
 public:
  // Paints on the image, which must outlive the canvas. The image should be Format_RGB32.
  // Aliased text sets only pixels of the font colour, as code that reads glyph pixels back
  // expects; the pictures on screen are smoother with it off.
  explicit QtCanvas(QImage& image, bool aliasedText = false);
  // Paints with a painter that is already active on its device (a printer page); the device
  // offers width x height pixels. Pixels cannot be read back there: GetPixel answers white.
  QtCanvas(QPainter& painter, int width, int height);
  ~QtCanvas() override;

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void SetPen(const Pen& pen) override { pen_ = pen; }
  Pen GetPen() const override { return pen_; }
  void SetBrush(const Brush& brush) override { brush_ = brush; }
  Brush GetBrush() const override { return brush_; }
  void SetFont(const Font& font) override;
  Font GetFont() const override { return font_; }
  void SetTextBackground(TextBackground background) override { background_ = background; }
  TextBackground GetTextBackground() const override { return background_; }

  void MoveTo(int x, int y) override { position_ = {x, y}; }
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

  // The Qt font that renders a canvas font: its pixel size is chosen so that a line of text is
  // pixelHeight pixels high.
  static QFont ResolveFont(const Font& font);

  // What a bitmap of this canvas shares with it: the block of device pixels last read from it.
  struct GlyphLink;
  void AttachGlyphLink(std::shared_ptr<GlyphLink> link);

 private:
  int PenWidth() const { return pen_.width < 1 ? 1 : pen_.width; }
  void PreparePen(bool forFill);
  void FillBox(int left, int top, int right, int bottom, Rgb colour, PenMode mode);
  // A canvas coordinate as a device pixel of the image.
  int DeviceX(int x) const;
  int DeviceY(int y) const;
  // The device pixels of canvas pixel (x, y), clipped to the image.
  QRect DeviceBlock(int x, int y) const;
  void FillWithBrush(const QPainterPath& path);
  void FillWithPen(const QPainterPath& path);
  const QFontMetrics& Metrics() const;

  QImage* image_ = nullptr;
  std::unique_ptr<QPainter> ownPainter_;
  QPainter* painter_ = nullptr;
  int width_ = 0;
  int height_ = 0;

  Pen pen_;
  Brush brush_;
  Font font_;
  TextBackground background_ = TextBackground::Opaque;
  Point position_;
  bool aliasedText_ = false;
  double dpr_ = 1.0;
  mutable std::shared_ptr<GlyphLink> glyphLink_;  // on a bitmap and on the canvas that made it
  QFont qfont_;
  mutable std::optional<QFontMetrics> metrics_;
};

}  // namespace veltaro::render
