#include "app/widgets/ScreenFit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace veltaro::app {

namespace {

// A window not yet on screen has no frame; the title bar and borders of the usual desktops
// take about this much.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 34;
// The icon and the three buttons of a title bar, with the margins between them.
constexpr int kTitleBarExtras = 130;

QSize FrameExtra(const QWidget* window) {
  if (window->isVisible()) {
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    if (frame.width() > 0 || frame.height() > 0) return frame;
  }
  return {kFrameWidth, kFrameHeight};
}

}  // namespace

QRect AvailableScreenArea(const QWidget* window) {
  const QScreen* screen = nullptr;
  if (const QWidget* parent = window->parentWidget()) screen = parent->window()->screen();
  if (!screen) screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize FittedToScreen(const QWidget* window, QSize wanted) {
  const QSize room = AvailableScreenArea(window).size() - FrameExtra(window);
  return wanted.boundedTo(room.expandedTo(QSize(1, 1)));
}

void FitAndCentreOnScreen(QWidget* window) {
  const QRect area = AvailableScreenArea(window);
  if (window->isMaximized() || window->isFullScreen()) return;
  const QSize fitted = FittedToScreen(window, window->size()).expandedTo(window->minimumSize());
  if (fitted != window->size()) window->resize(fitted);
  const QSize frame = FrameExtra(window);
  const QSize outer = window->size() + frame;
  // The frame's top-left corner, so that the window with its title bar sits in the middle.
  QPoint topLeft(area.left() + (area.width() - outer.width()) / 2,
                 area.top() + (area.height() - outer.height()) / 2);
  topLeft.setX(std::max(topLeft.x(), area.left()));
  topLeft.setY(std::max(topLeft.y(), area.top()));
  window->move(topLeft);
}

int CaptionWidth(const QWidget* window) {
  QString caption = window->windowTitle();
  caption.remove(QStringLiteral("[*]"));
  const QString program = QGuiApplication::applicationDisplayName();
  // The desktop shows "caption — program" unless the caption names the program already.
  if (!program.isEmpty() && !caption.endsWith(program))
    caption += QStringLiteral(" \u2014 ") + program;
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarExtras;
}

void WidenForCaption(QWidget* window) {
  const int wanted =
      std::min(CaptionWidth(window), AvailableScreenArea(window).width() - kFrameWidth);
  if (window->width() >= wanted) return;
  // A layout that fixes the window's size would undo a width set on the window itself: it is
  // given an item of that width instead.
  auto* box = qobject_cast<QBoxLayout*>(window->layout());
  if (box && box->sizeConstraint() == QLayout::SetFixedSize &&
      (box->direction() == QBoxLayout::TopToBottom ||
       box->direction() == QBoxLayout::BottomToTop)) {
    const QMargins margins = box->contentsMargins();
    box->addSpacerItem(new QSpacerItem(wanted - margins.left() - margins.right(), 0,
                                       QSizePolicy::Fixed, QSizePolicy::Minimum));
    box->activate();
    return;
  }
  window->setMaximumWidth(std::max(window->maximumWidth(), wanted));
  window->setMinimumWidth(std::max(window->minimumWidth(), wanted));
  window->resize(wanted, window->height());
}

}  // namespace veltaro::app
