#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>

namespace veltaro {
class Canvas;
}

namespace veltaro::app {

// A drawing area whose picture an editor draws on the engine's Canvas, in the widget's own
// (device-independent) pixels, so that the plan keeps its size on a high-density screen and is
// drawn sharply there. Every press and move is passed on in those pixels.
class CanvasView : public QWidget {
  Q_OBJECT

 public:
  using Painter = std::function<void(Canvas& canvas)>;

  explicit CanvasView(QWidget* parent = nullptr);
  void SetPainter(Painter painter);
  // The picture as the widget shows it, drawn on an image at the widget's size and pixel density.
  QImage Rendered() const;

 Q_SIGNALS:
  void Pressed(Qt::MouseButton button, QPoint pos);
  void Moved(QPoint pos);
  void Released(Qt::MouseButton button, QPoint pos);
  void Resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Painter painter_;
};

}  // namespace veltaro::app
