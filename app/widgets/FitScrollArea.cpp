#include "app/widgets/FitScrollArea.h"

#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace veltaro::app {

FitScrollArea::FitScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("FitScrollArea"));
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  // Its controls are the Tab stops, not the box.
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidget(content);
}

QSize FitScrollArea::sizeHint() const {
  const int frame = 2 * frameWidth();
  return widget()->sizeHint() + QSize(frame, frame);
}

QSize FitScrollArea::minimumSizeHint() const {
  const int frame = 2 * frameWidth();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return {widget()->minimumSizeHint().width() + bar + frame,
          std::min(widget()->sizeHint().height(), 6 * fontMetrics().height()) + frame};
}

}  // namespace veltaro::app
