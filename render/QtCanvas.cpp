#include "render/QtCanvas.h"

#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace veltaro::render {

namespace {

QColor ToQColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPainter::CompositionMode ModeFor(PenMode mode) {
  switch (mode) {
    case PenMode::Invert:
      return QPainter::RasterOp_NotDestination;
    case PenMode::Xor:
      return QPainter::RasterOp_SourceXorDestination;
    case PenMode::Copy:
      break;
  }
  return QPainter::CompositionMode_SourceOver;
}

QPolygon ToPolygon(std::span<const Point> points) {
  QPolygon polygon(static_cast<int>(points.size()));
  for (size_t k = 0; k < points.size(); ++k)
    polygon.setPoint(static_cast<int>(k), points[k].x, points[k].y);
  return polygon;
}

}  // namespace

struct QtCanvas::GlyphLink {
  const QImage* bitmap = nullptr;  // null once the bitmap is gone
  QRect read;                      // the bitmap's device pixels last read; empty once written
};

QtCanvas::QtCanvas(QImage& image, bool aliasedText)
    : image_(&image),
      ownPainter_(std::make_unique<QPainter>(&image)),
      painter_(ownPainter_.get()),
      width_(static_cast<int>(std::lround(image.width() / image.devicePixelRatio()))),
      height_(static_cast<int>(std::lround(image.height() / image.devicePixelRatio()))),
      aliasedText_(aliasedText),
      dpr_(image.devicePixelRatio()) {
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, !aliasedText_);
  SetFont(font_);
}

QtCanvas::QtCanvas(QPainter& painter, int width, int height)
    : painter_(&painter), width_(width), height_(height) {
  painter_->setRenderHint(QPainter::Antialiasing, false);
  SetFont(font_);
}

QtCanvas::~QtCanvas() = default;

QFont QtCanvas::ResolveFont(const Font& font) {
  QFont q(QString::fromStdString(font.name));
  q.setBold(font.bold);
  q.setItalic(font.italic);
  q.setStyleStrategy(QFont::PreferDefault);
  const int wanted = std::max(1, font.pixelHeight);
  // A line of Arial-like text is about 1.15 em high; search around that for the size whose
  // line height is closest to the wanted one without exceeding it.
  int size = std::max(1, static_cast<int>(std::lround(wanted / 1.15)));
  q.setPixelSize(size);
  while (size > 1 && QFontMetrics(q).height() > wanted) q.setPixelSize(--size);
  while (true) {
    QFont larger = q;
    larger.setPixelSize(size + 1);
    if (QFontMetrics(larger).height() > wanted) break;
    q = larger;
    ++size;
  }
  return q;
}

void QtCanvas::SetFont(const Font& font) {
  const bool sameFace = metrics_ && font.name == font_.name &&
                        font.pixelHeight == font_.pixelHeight && font.bold == font_.bold &&
                        font.italic == font_.italic;
  font_ = font;
  if (sameFace) return;  // only the colour changed
  qfont_ = ResolveFont(font);
  if (aliasedText_) qfont_.setStyleStrategy(QFont::NoAntialias);
  metrics_.reset();
  metrics_.emplace(qfont_, painter_->device());
}

const QFontMetrics& QtCanvas::Metrics() const {
  if (!metrics_) metrics_.emplace(qfont_, painter_->device());
  return *metrics_;
}

void QtCanvas::PreparePen(bool forFill) {
  QPen pen(ToQColor(pen_.colour));
  pen.setWidth(PenWidth());
  pen.setCapStyle(PenWidth() == 1 ? Qt::FlatCap : Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter_->setPen(forFill ? QPen(Qt::NoPen) : pen);
  painter_->setBrush(Qt::NoBrush);
  painter_->setCompositionMode(ModeFor(pen_.mode));
}

void QtCanvas::LineTo(int x, int y) {
  PreparePen(false);
  painter_->drawLine(position_.x, position_.y, x, y);
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  position_ = {x, y};
}

void QtCanvas::Polyline(std::span<const Point> points) {
  if (points.empty()) return;
  if (points.size() > 1) {
    PreparePen(false);
    painter_->drawPolyline(ToPolygon(points));
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  position_ = points.back();
}

int QtCanvas::DeviceX(int x) const {
  if (dpr_ == 1.0) return x;
  return std::clamp(static_cast<int>(std::lround(x * dpr_)), 0, image_->width());
}

int QtCanvas::DeviceY(int y) const {
  if (dpr_ == 1.0) return y;
  return std::clamp(static_cast<int>(std::lround(y * dpr_)), 0, image_->height());
}

QRect QtCanvas::DeviceBlock(int x, int y) const {
  return QRect(QPoint(DeviceX(x), DeviceY(y)), QPoint(DeviceX(x + 1) - 1, DeviceY(y + 1) - 1));
}

void QtCanvas::FillBox(int left, int top, int right, int bottom, Rgb colour, PenMode mode) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  if (right <= left || bottom <= top) return;
  if (image_ && mode == PenMode::Copy) {
    // The iso-lux fill paints millions of small cells; write them straight into the picture.
    // Neighbouring boxes share the rounded device edge, so they tile at any ratio as well.
    const QRgb value = qRgb(colour.r, colour.g, colour.b);
    const int deviceLeft = DeviceX(left);
    const int deviceRight = DeviceX(right);
    for (int y = DeviceY(top), end = DeviceY(bottom); y < end; ++y) {
      auto* line = reinterpret_cast<QRgb*>(image_->scanLine(y));
      std::fill(line + deviceLeft, line + deviceRight, value);
    }
    return;
  }
  painter_->setCompositionMode(ModeFor(mode));
  painter_->fillRect(QRect(left, top, right - left, bottom - top), ToQColor(colour));
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtCanvas::FillWithBrush(const QPainterPath& path) {
  switch (brush_.style) {
    case BrushStyle::Clear:
      return;
    case BrushStyle::Solid:
      painter_->fillPath(path, ToQColor(brush_.colour));
      return;
    case BrushStyle::DiagonalHatch: {
      // Lines rising to the right every 8 pixels, anchored to the canvas so that neighbouring
      // shapes continue the same hatch; the gaps keep what is under them.
      painter_->save();
      painter_->setClipPath(path, Qt::IntersectClip);
      const QRect box = path.boundingRect().toAlignedRect();
      const QRgb value = qRgb(brush_.colour.r, brush_.colour.g, brush_.colour.b);
      painter_->setPen(QPen(QColor::fromRgb(value), 1));
      // Pixels with (x + y) % 8 == 7 lie on one such line; step along anti-diagonals.
      const int first = box.left() + box.top();
      const int last = box.right() + box.bottom();
      for (int s = first - ((first % 8) + 8) % 8 + 7; s <= last; s += 8)
        painter_->drawLine(QPoint(s - box.bottom(), box.bottom()),
                           QPoint(s - box.top(), box.top()));
      painter_->restore();
      return;
    }
  }
}

void QtCanvas::FillWithPen(const QPainterPath& path) {
  painter_->setCompositionMode(ModeFor(pen_.mode));
  painter_->fillPath(path, ToQColor(pen_.colour));
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtCanvas::FillRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  if (brush_.style == BrushStyle::Solid) {
    FillBox(left, top, right, bottom, brush_.colour, PenMode::Copy);
    return;
  }
  QPainterPath path;
  path.addRect(QRectF(left, top, right - left, bottom - top));
  FillWithBrush(path);
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  const int w = PenWidth();
  FillRect(left + w, top + w, right - w, bottom - w);
  // The outline as four bands inside the box, so that every pixel is touched once (an inverting
  // pen drawn twice then restores the picture).
  const int innerTop = std::min(top + w, bottom);
  const int innerBottom = std::max(bottom - w, innerTop);
  FillBox(left, top, right, innerTop, pen_.colour, pen_.mode);
  FillBox(left, innerBottom, right, bottom, pen_.colour, pen_.mode);
  FillBox(left, innerTop, std::min(left + w, right), innerBottom, pen_.colour, pen_.mode);
  FillBox(std::max(right - w, left + w), innerTop, right, innerBottom, pen_.colour, pen_.mode);
}

void QtCanvas::Ellipse(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  const int w = PenWidth();
  const QRectF outer(left, top, right - left, bottom - top);
  const QRectF inner = outer.adjusted(w, w, -w, -w);
  QPainterPath inside;
  if (inner.width() > 0 && inner.height() > 0) inside.addEllipse(inner);
  FillWithBrush(inside);
  QPainterPath ring;
  ring.addEllipse(outer);
  ring = ring.subtracted(inside);
  FillWithPen(ring);
}

void QtCanvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                   int endY) {
  if (right <= left || bottom <= top) return;
  const double a = (right - left) / 2.0;
  const double b = (bottom - top) / 2.0;
  const double cx = left + a;
  const double cy = top + b;
  // Qt's arc angles are parametric (the point a cos t, b sin t); convert each ray to that angle.
  auto parametric = [&](int x, int y) {
    const double t = std::atan2((cy - y) / b, (x - cx) / a) * 180.0 / std::numbers::pi;
    return t < 0 ? t + 360.0 : t;
  };
  const double start = parametric(startX, startY);
  double span = parametric(endX, endY) - start;
  if (span <= 0) span += 360.0;
  const int w = PenWidth();
  PreparePen(false);
  QPen pen = painter_->pen();
  pen.setCapStyle(Qt::FlatCap);
  painter_->setPen(pen);
  const QRectF box = QRectF(left, top, right - left, bottom - top)
                         .adjusted(w / 2.0, w / 2.0, -w / 2.0 - (w == 1 ? 0.5 : 0.0),
                                   -w / 2.0 - (w == 1 ? 0.5 : 0.0));
  painter_->drawArc(box, static_cast<int>(std::lround(start * 16)),
                    static_cast<int>(std::lround(span * 16)));
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtCanvas::Polygon(std::span<const Point> points) {
  if (points.size() < 2) return;
  const QPolygon polygon = ToPolygon(points);
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  path.addPolygon(QPolygonF(polygon));
  path.closeSubpath();
  FillWithBrush(path);
  PreparePen(false);
  painter_->drawPolygon(polygon, Qt::OddEvenFill);
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtCanvas::TextOut(int x, int y, std::string_view text) {
  if (text.empty()) return;
  const QString s = ToQString(text);
  const QFontMetrics& m = Metrics();
  if (background_ == TextBackground::Opaque)
    FillBox(x, y, x + m.horizontalAdvance(s), y + m.height(), brush_.colour, PenMode::Copy);
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_->setFont(qfont_);
  painter_->setPen(ToQColor(font_.colour));
  painter_->drawText(QPoint(x, y + m.ascent()), s);
}

int QtCanvas::TextWidth(std::string_view text) const {
  return Metrics().horizontalAdvance(ToQString(text));
}

int QtCanvas::TextHeight(std::string_view) const {
  return Metrics().height();
}

Rgb QtCanvas::GetPixel(int x, int y) const {
  if (!image_ || x < 0 || y < 0 || x >= width_ || y >= height_) return colours::kWhite;
  const QRect block = DeviceBlock(x, y);
  if (block.isEmpty()) return colours::kWhite;
  if (glyphLink_ && glyphLink_->bitmap == image_) glyphLink_->read = block;
  // A block with black in it reads black: a glyph's edge may cover only part of it.
  QRgb value = image_->pixel(block.topLeft());
  for (int dy = block.top(); dy <= block.bottom(); ++dy)
    for (int dx = block.left(); dx <= block.right(); ++dx)
      if ((image_->pixel(dx, dy) & 0xFFFFFF) == 0) value = qRgb(0, 0, 0);
  return {static_cast<std::uint8_t>(qRed(value)), static_cast<std::uint8_t>(qGreen(value)),
          static_cast<std::uint8_t>(qBlue(value))};
}

void QtCanvas::SetPixel(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (!image_) {
    FillBox(x, y, x + 1, y + 1, colour, PenMode::Copy);
    return;
  }
  const QRgb value = qRgb(colour.r, colour.g, colour.b);
  const QRect block = DeviceBlock(x, y);
  // The pixel just read from this canvas's bitmap: its block's own pattern, not the whole block.
  GlyphLink* link = glyphLink_.get();
  if (link && link->bitmap && link->bitmap != image_ && !link->read.isEmpty() &&
      link->read.size() == block.size()) {
    const QRect read = std::exchange(link->read, QRect());
    for (int dy = 0; dy < block.height(); ++dy)
      for (int dx = 0; dx < block.width(); ++dx)
        if ((link->bitmap->pixel(read.left() + dx, read.top() + dy) & 0xFFFFFF) == 0)
          image_->setPixel(block.left() + dx, block.top() + dy, value);
    return;
  }
  for (int dy = block.top(); dy <= block.bottom(); ++dy)
    for (int dx = block.left(); dx <= block.right(); ++dx) image_->setPixel(dx, dy, value);
}

namespace {

// A canvas that owns the picture it paints on.
class BitmapCanvas final : public Canvas {
 public:
  BitmapCanvas(int width, int height, const QPaintDevice* like, double dpr,
               std::shared_ptr<QtCanvas::GlyphLink> link)
      : image_(static_cast<int>(std::ceil(std::max(width, 1) * dpr)),
               static_cast<int>(std::ceil(std::max(height, 1) * dpr)), QImage::Format_RGB32),
        link_(std::move(link)) {
    image_.setDevicePixelRatio(dpr);
    image_.fill(Qt::white);
    if (like) {
      // Same resolution as the target, so that fonts measure alike.
      image_.setDotsPerMeterX(static_cast<int>(std::lround(like->logicalDpiX() / 0.0254)));
      image_.setDotsPerMeterY(static_cast<int>(std::lround(like->logicalDpiY() / 0.0254)));
    }
    // Off-screen bitmaps serve glyph masks, whose pixels must be the font colour or untouched.
    canvas_.emplace(image_, true);
    link_->bitmap = &image_;
    canvas_->AttachGlyphLink(link_);
  }
  ~BitmapCanvas() override {
    link_->bitmap = nullptr;
    link_->read = QRect();
  }
  BitmapCanvas(const BitmapCanvas&) = delete;
  BitmapCanvas& operator=(const BitmapCanvas&) = delete;
  int Width() const override { return canvas_->Width(); }
  int Height() const override { return canvas_->Height(); }
  void SetPen(const Pen& p) override { canvas_->SetPen(p); }
  Pen GetPen() const override { return canvas_->GetPen(); }
  void SetBrush(const Brush& b) override { canvas_->SetBrush(b); }
  Brush GetBrush() const override { return canvas_->GetBrush(); }
  void SetFont(const Font& f) override { canvas_->SetFont(f); }
  Font GetFont() const override { return canvas_->GetFont(); }
  void SetTextBackground(TextBackground b) override { canvas_->SetTextBackground(b); }
  TextBackground GetTextBackground() const override { return canvas_->GetTextBackground(); }
  void MoveTo(int x, int y) override { canvas_->MoveTo(x, y); }
  void LineTo(int x, int y) override { canvas_->LineTo(x, y); }
  Point PenPosition() const override { return canvas_->PenPosition(); }
  void Polyline(std::span<const Point> p) override { canvas_->Polyline(p); }
  void FillRect(int l, int t, int r, int b) override { canvas_->FillRect(l, t, r, b); }
  void Rectangle(int l, int t, int r, int b) override { canvas_->Rectangle(l, t, r, b); }
  void Ellipse(int l, int t, int r, int b) override { canvas_->Ellipse(l, t, r, b); }
  void Arc(int l, int t, int r, int b, int sx, int sy, int ex, int ey) override {
    canvas_->Arc(l, t, r, b, sx, sy, ex, ey);
  }
  void Polygon(std::span<const Point> p) override { canvas_->Polygon(p); }
  void TextOut(int x, int y, std::string_view s) override { canvas_->TextOut(x, y, s); }
  int TextWidth(std::string_view s) const override { return canvas_->TextWidth(s); }
  int TextHeight(std::string_view s) const override { return canvas_->TextHeight(s); }
  Rgb GetPixel(int x, int y) const override { return canvas_->GetPixel(x, y); }
  void SetPixel(int x, int y, Rgb c) override { canvas_->SetPixel(x, y, c); }
  std::unique_ptr<Canvas> CreateBitmap(int w, int h) const override {
    return canvas_->CreateBitmap(w, h);
  }

 private:
  QImage image_;
  std::shared_ptr<QtCanvas::GlyphLink> link_;
  std::optional<QtCanvas> canvas_;
};

}  // namespace

std::unique_ptr<Canvas> QtCanvas::CreateBitmap(int width, int height) const {
  if (width <= 0 || height <= 0) return nullptr;
  // A new link each time: a pixel read from an older bitmap must not reach this one's writes.
  glyphLink_ = std::make_shared<GlyphLink>();
  return std::make_unique<BitmapCanvas>(width, height, painter_->device(), dpr_, glyphLink_);
}

void QtCanvas::AttachGlyphLink(std::shared_ptr<GlyphLink> link) {
  glyphLink_ = std::move(link);
}

}  // namespace veltaro::render
