#include "app/editors/PlanView.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QtMath>

#include <cmath>

#include "app/widgets/MessageBoxes.h"
#include "engine/core/TextRoutines.h"
#include "engine/diagrams/BandColours.h"
#include "engine/editors/LuminaireSymbol.h"

namespace veltaro::app {

PlanView::PlanView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setMinimumSize(120, 120);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlanView::setRoom(double width, double length) {
  roomWidth_ = width;
  roomLength_ = length;
  ResizeRoom();
  update();
}

void PlanView::setLuminaires(std::vector<Luminaire> luminaires) {
  luminaires_ = std::move(luminaires);
  update();
}

void PlanView::setAnnotated(bool annotated) {
  annotated_ = annotated;
  update();
}

void PlanView::setContours(std::vector<ContourSegment> segments) {
  contours_ = std::move(segments);
  update();
}

void PlanView::ResizeRoom() {
  frame_ = ComputePlanFrame(roomWidth_, roomLength_, width(), height());
}

void PlanView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ResizeRoom();
}

void PlanView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  if (!frame_.valid) return;
  // The wall lines lie on the pixels left..right and top..bottom, the same pixels that count as
  // inside for placing.
  p.fillRect(QRect(frame_.left, frame_.top, frame_.width + 1, frame_.height + 1), Qt::white);
  p.setPen(QPen(Qt::blue, 0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(frame_.left, frame_.top, frame_.width, frame_.height));

  // Under the luminaires, so that the symbols stay readable where the lines crowd round them.
  p.setRenderHint(QPainter::Antialiasing, true);
  const double scale = frame_.scale;
  for (const ContourSegment& s : contours_) {
    const Rgb c = kBandColours[static_cast<std::size_t>(s.level)];
    p.setPen(QPen(QColor(c.r, c.g, c.b), 1.5));
    p.drawLine(QPointF(frame_.left + s.x0 / scale, frame_.top + s.y0 / scale),
               QPointF(frame_.left + s.x1 / scale, frame_.top + s.y1 / scale));
  }
  p.setRenderHint(QPainter::Antialiasing, false);

  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(14);
  p.setFont(font);
  const QFontMetrics metrics(font);
  for (size_t i = 0; i < luminaires_.size(); ++i) {
    const Luminaire& l = luminaires_[i];
    const int px = frame_.ToPixelX(l.x);
    const int py = frame_.ToPixelY(l.y);
    const LuminaireSymbol s = MakeLuminaireSymbol(l.length, l.width, frame_.scale, px, py,
                                                  annotated_ ? l.orientation : 0);
    p.setPen(QPen(l.colour, 0));
    switch (s.shape) {
      case LuminaireSymbol::Shape::Rectangle: {
        QPolygon poly;
        for (const PixelPoint& c : s.corners) poly << QPoint(c.x, c.y);
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(poly);
        break;
      }
      case LuminaireSymbol::Shape::Circle:
      case LuminaireSymbol::Shape::Dot:
        p.setBrush(Qt::white);
        p.drawEllipse(QPoint(px, py), s.radius, s.radius);
        break;
    }
    if (l.selected) {
      p.setPen(QPen(Qt::black, 0, Qt::DotLine));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRect(px - 8, py - 8, 16, 16));
      p.setPen(QPen(l.colour, 0));
    }
    if (!annotated_) continue;
    p.drawLine(px, py, s.tickEnd.x, s.tickEnd.y);
    const QString number = QString::number(i + 1);
    const int textX = s.labelLeft ? s.labelX - metrics.horizontalAdvance(number) : s.labelX;
    const int textTop = py - metrics.height() / 2;
    p.setPen(Qt::black);
    p.drawText(QRect(textX, textTop, metrics.horizontalAdvance(number) + 2, metrics.height()),
               Qt::AlignLeft | Qt::AlignTop, number);
  }
  // Observers: a dark eye with a line the way it looks.
  constexpr int kEyeRadius = 4;
  constexpr double kSightLine = 16.0;
  p.setPen(QPen(Qt::darkGreen, 0));
  p.setBrush(Qt::darkGreen);
  for (const Observer& o : observers_) {
    const int px = frame_.ToPixelX(o.x);
    const int py = frame_.ToPixelY(o.y);
    const double theta = qDegreesToRadians(static_cast<double>(o.direction));
    p.drawEllipse(QPoint(px, py), kEyeRadius, kEyeRadius);
    p.drawLine(px, py, px + qRound(kSightLine * std::sin(theta)),
               py - qRound(kSightLine * std::cos(theta)));
  }
}

void PlanView::setObservers(std::vector<Observer> observers) {
  observers_ = std::move(observers);
  update();
}

void PlanView::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (event->button() == Qt::MiddleButton)
    ShowInformation(
        this, QString::fromUtf8(kNiMessage.data(), static_cast<qsizetype>(kNiMessage.size())));
  Q_EMIT pressed(event->button(), pos);
}

void PlanView::mouseMoveEvent(QMouseEvent* event) {
  Q_EMIT moved(event->position().toPoint());
}

void PlanView::mouseReleaseEvent(QMouseEvent* event) {
  Q_EMIT released(event->button(), event->position().toPoint());
}

}  // namespace veltaro::app
