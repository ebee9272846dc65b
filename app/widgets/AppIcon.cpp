#include "app/widgets/AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace veltaro::app {

QPixmap LampPicture(int size, double devicePixelRatio) {
  const double ratio = devicePixelRatio > 0.0 ? devicePixelRatio : 1.0;
  const int pixels = static_cast<int>(std::ceil(size * ratio));
  QPixmap pixmap(pixels, pixels);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 96.0, size / 96.0);  // drawn on a 96 x 96 grid
  QLinearGradient beam(48, 24, 48, 88);
  beam.setColorAt(0, QColor(255, 236, 130, 230));
  beam.setColorAt(1, QColor(255, 236, 130, 40));
  QPainterPath cone;
  cone.moveTo(36, 24);
  cone.lineTo(60, 24);
  cone.lineTo(88, 86);
  cone.lineTo(8, 86);
  cone.closeSubpath();
  p.fillPath(cone, beam);
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.drawLine(48, 2, 48, 14);
  p.setBrush(QColor(60, 60, 70));
  p.drawChord(QRectF(30, 10, 36, 28), 0, 180 * 16);
  p.setPen(QPen(QColor(0, 128, 128), 3));
  p.drawLine(4, 88, 92, 88);
  return pixmap;
}

QIcon AppIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(LampPicture(size));
  return icon;
}

}  // namespace veltaro::app
