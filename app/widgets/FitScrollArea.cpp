#include "app/widgets/FitScrollArea.h"

#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace veltaro::app {

namespace {

// A content of fixed width (a side panel) is that wide whatever its layout could shrink to.
int ContentWidth(const QWidget* content, int hinted) {
  return std::clamp(hinted, content->minimumWidth(), content->maximumWidth());
}

}  // namespace

FitScrollArea::FitScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("FitScrollArea"));
  setFrameShape(QFrame::NoFrame);
  // Never narrower than the content with its scroll bar: a layout beside an expanding neighbour
  // would otherwise squeeze it and cut the content's right edge.
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
  setWidgetResizable(true);
  // Its controls are the Tab stops, not the box.
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidget(content);
}

QSize FitScrollArea::sizeHint() const {
  const int frame = 2 * frameWidth();
  const QSize content = widget()->sizeHint();
  return {ContentWidth(widget(), content.width()) + frame, content.height() + frame};
}

QSize FitScrollArea::minimumSizeHint() const {
  const int frame = 2 * frameWidth();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return {ContentWidth(widget(), widget()->minimumSizeHint().width()) + bar + frame,
          std::min(widget()->sizeHint().height(), 6 * fontMetrics().height()) + frame};
}

}  // namespace veltaro::app
