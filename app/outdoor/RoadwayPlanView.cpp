#include "app/outdoor/RoadwayPlanView.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "render/QtCanvas.h"

namespace veltaro::app {

RoadwayPlanView::RoadwayPlanView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(160, 120);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void RoadwayPlanView::setRoad(const RoadwaySettings& road) {
  road_ = road;
  update();
}

QSize RoadwayPlanView::DeviceSize() const {
  const double ratio = devicePixelRatioF();
  return {static_cast<int>(std::lround(width() * ratio)),
          static_cast<int>(std::lround(height() * ratio))};
}

RoadwayPlanFrame RoadwayPlanView::Frame() const {
  const QSize size = DeviceSize();
  return FitRoadwayPlan(road_, size.width(), size.height(), devicePixelRatioF());
}

QImage RoadwayPlanView::Picture() const {
  QImage image(DeviceSize(), QImage::Format_RGB32);
  if (image.isNull()) return image;
  {
    // Drawn in device pixels; the ratio is set only afterwards, or the painter would scale again.
    render::QtCanvas canvas(image);
    const QColor window = palette().color(QPalette::Window);
    DrawRoadwayPlan(
        canvas, road_,
        Rgb(static_cast<std::uint8_t>(window.red()), static_cast<std::uint8_t>(window.green()),
            static_cast<std::uint8_t>(window.blue())),
        devicePixelRatioF());
  }
  image.setDevicePixelRatio(devicePixelRatioF());
  return image;
}

void RoadwayPlanView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), Picture());
}

void RoadwayPlanView::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  update();
}

}  // namespace veltaro::app
