#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace veltaro::app {

// The OK, Abort and Help buttons of a dialog in a row, named "btnOK", "btnAbort" and "btnHelp",
// made in the order they stand, so that Tab meets them in that order; Help shows the window's
// topic. The caller connects OK and Abort.
struct DialogButtons {
  enum class Order { OkAbortHelp, HelpOkAbort };
  // Enter confirms with OK, or (in windows whose fields take effect as they are typed, and in
  // editors where Return ends a cell) does nothing.
  enum class Enter { ConfirmsOk, DoesNothing };

  DialogButtons(QWidget* parent, Order order, Enter enter);

  QHBoxLayout* row;
  QPushButton* ok;
  QPushButton* abort;
  QPushButton* help;
};

}  // namespace veltaro::app
