#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

#include "engine/core/CalculationQuantity.h"
#include "engine/diagrams/ContourSegments.h"
#include "engine/editors/PlanFrame.h"

namespace veltaro::app {

// The room plan of the indoor editors: a white room with a blue outline, scaled to the widget,
// and the luminaires on it. A middle click shows the "Ni!" box; every press and move is passed on
// in widget pixels.
class PlanView : public QWidget {
  Q_OBJECT

 public:
  struct Luminaire {
    float x = 0.0f;
    float y = 0.0f;
    float orientation = 0.0f;
    QColor colour = Qt::blue;
    double length = 0.0;  // luminous opening of its file, metres
    double width = 0.0;
    bool selected = false;  // picked for dragging: framed
  };

  // An observer of the glare rating: where the eye is and the direction it looks in (degrees,
  // 0 toward the top of the plan, clockwise).
  struct Observer {
    float x = 0.0f;
    float y = 0.0f;
    float direction = 0.0f;
  };

  explicit PlanView(QWidget* parent = nullptr);

  // Recomputes where the room goes in the widget.
  void setRoom(double width, double length);
  void setLuminaires(std::vector<Luminaire> luminaires);
  void setObservers(std::vector<Observer> observers);
  const std::vector<Observer>& observers() const { return observers_; }
  // With numbers and orientation ticks (the point-by-point editor) or symbols only.
  void setAnnotated(bool annotated);
  // The iso-lux lines of the live light, in room metres; none when the light is not shown.
  void setContours(std::vector<ContourSegment> segments);
  const std::vector<ContourSegment>& contours() const { return contours_; }
  // The camera or the facing of the editor's quantity, drawn over the luminaires.
  void setFacing(const CalculationQuantity& q);
  const PlanFrame& frame() const { return frame_; }
  const std::vector<Luminaire>& luminaires() const { return luminaires_; }

 Q_SIGNALS:
  void pressed(Qt::MouseButton button, QPoint pos);
  void moved(QPoint pos);
  void released(Qt::MouseButton button, QPoint pos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ResizeRoom();

  double roomWidth_ = 0.0;
  double roomLength_ = 0.0;
  PlanFrame frame_;
  std::vector<Luminaire> luminaires_;
  std::vector<Observer> observers_;
  bool annotated_ = true;
  std::vector<ContourSegment> contours_;
  CalculationQuantity facing_;
};

}  // namespace veltaro::app
