#pragma once

#include <QScrollArea>

namespace veltaro::app {

// A scrolling box as large as what it holds, so that its window looks as if it had none; where
// the window is held to a smaller screen (or a larger scale factor) the box scrolls instead of
// the window growing past the screen.
class FitScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  explicit FitScrollArea(QWidget* content, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  // As wide as the content with a scroll bar beside it, and only a few lines high.
  QSize minimumSizeHint() const override;
};

}  // namespace veltaro::app
