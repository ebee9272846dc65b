#include "app/editors/CanvasView.h"

#include <QMouseEvent>
#include <QPainter>

#include "render/QtCanvas.h"

namespace veltaro::app {

CanvasView::CanvasView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setMinimumSize(160, 160);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
}

void CanvasView::SetPainter(Painter painter) {
  painter_ = std::move(painter);
  update();
}

QImage CanvasView::Rendered() const {
  const double ratio = devicePixelRatioF();
  QImage image(static_cast<int>(width() * ratio), static_cast<int>(height() * ratio),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  if (painter_) {
    render::QtCanvas canvas(image);
    painter_(canvas);
  }
  return image;
}

void CanvasView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!painter_) {
    p.fillRect(rect(), palette().window());
    return;
  }
  render::QtCanvas canvas(p, width(), height());
  painter_(canvas);
}

void CanvasView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Q_EMIT Resized();
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
  Q_EMIT Pressed(event->button(), event->position().toPoint());
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
  Q_EMIT Moved(event->position().toPoint());
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
  Q_EMIT Released(event->button(), event->position().toPoint());
}

}  // namespace veltaro::app
