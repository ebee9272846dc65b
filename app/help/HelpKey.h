#pragma once

class QAbstractButton;
class QWidget;

namespace veltaro::app {

// Declares the help topic (context number) of a window. F1 anywhere in it, or in a box it opens
// that has no topic of its own, shows that topic: one handler serves the whole program, so a new
// window only says which topic is its own.
void SetHelpContext(QWidget* window, int context);

// The topic declared by `widget` or the nearest widget above it, across windows; 0 when none is.
int HelpContextOf(const QWidget* widget);

// A Help button: it shows the topic of the window it is in.
void OpenHelpOnClick(QAbstractButton* button);

}  // namespace veltaro::app
