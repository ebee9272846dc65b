#include "app/widgets/DialogButtons.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <array>

#include "app/help/HelpKey.h"

namespace veltaro::app {

namespace {

QPushButton* Button(const char* text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

DialogButtons::DialogButtons(QWidget* parent, Order order, Enter enter)
    : row(new QHBoxLayout), ok(nullptr), abort(nullptr), help(nullptr) {
  if (order == Order::HelpOkAbort) help = Button("Help", "btnHelp", parent);
  ok = Button("OK", "btnOK", parent);
  abort = Button("Abort", "btnAbort", parent);
  if (order == Order::OkAbortHelp) help = Button("Help", "btnHelp", parent);
  const std::array<QPushButton*, 3> inRow = order == Order::HelpOkAbort
                                                ? std::array<QPushButton*, 3>{help, ok, abort}
                                                : std::array<QPushButton*, 3>{ok, abort, help};
  for (QPushButton* b : inRow) {
    if (enter == Enter::DoesNothing) b->setAutoDefault(false);
    row->addWidget(b);
  }
  if (enter == Enter::ConfirmsOk) ok->setDefault(true);
  OpenHelpOnClick(help);
}

}  // namespace veltaro::app
