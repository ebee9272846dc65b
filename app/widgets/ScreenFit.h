#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace veltaro::app {

// The part of the screen a window opens on that windows may take: the screen of its parent
// window, else its own, else the primary one.
QRect AvailableScreenArea(const QWidget* window);

// `wanted` made small enough to fit that area with a window frame around it.
QSize FittedToScreen(const QWidget* window, QSize wanted);

// Shrinks a window that would not fit its screen to the size that does (as far as its minimum
// size lets it), then centres it on that screen.
void FitAndCentreOnScreen(QWidget* window);

// The width the title bar needs to show the caption whole: the window's title, the program's
// name the desktop adds to it, the icon and the title bar's buttons.
int CaptionWidth(const QWidget* window);

// Makes a window at least as wide as its caption needs, within its screen.
void WidenForCaption(QWidget* window);

}  // namespace veltaro::app
