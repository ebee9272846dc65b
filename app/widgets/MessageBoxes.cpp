#include "app/widgets/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace veltaro::app {

void ShowMessage(QWidget* parent, const Message& message) {
  if (message.beep) QApplication::beep();
  QMessageBox box(parent);
  box.setObjectName(QStringLiteral("messageBox"));
  switch (message.kind) {
    case MessageKind::Error:
      box.setIcon(QMessageBox::Critical);
      box.setWindowTitle(QStringLiteral("Error"));
      break;
    case MessageKind::Information:
      box.setIcon(QMessageBox::Information);
      box.setWindowTitle(QStringLiteral("Information"));
      break;
    case MessageKind::Plain:
      box.setIcon(QMessageBox::NoIcon);
      box.setWindowTitle(QApplication::applicationDisplayName());
      break;
  }
  box.setText(QString::fromStdString(message.text));
  if (!message.detail.empty()) box.setInformativeText(QString::fromStdString(message.detail));
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

void ShowError(QWidget* parent, const QString& text) {
  ShowMessage(parent, Message::Error(text.toStdString()));
}

void ShowInformation(QWidget* parent, const QString& text) {
  ShowMessage(parent, Message::Info(text.toStdString()));
}

}  // namespace veltaro::app
