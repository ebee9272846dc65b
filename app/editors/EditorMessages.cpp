#include "editors/EditorMessages.h"

#include <QApplication>
#include <QMessageBox>

namespace veltaro::app {

namespace {

QString BoxTitle() {
  const QString name = QGuiApplication::applicationDisplayName();
  return name.isEmpty() ? QStringLiteral("Veltaro") : name;
}

}  // namespace

void ShowEditorMessage(QWidget* parent, const Message& message) {
  if (message.beep) QApplication::beep();
  const QString text = QString::fromStdString(message.text);
  switch (message.kind) {
    case MessageKind::Error:
      QMessageBox::critical(parent, BoxTitle(), text);
      break;
    case MessageKind::Information:
      QMessageBox::information(parent, BoxTitle(), text);
      break;
    case MessageKind::Plain: {
      QMessageBox box(QMessageBox::NoIcon, BoxTitle(), text, QMessageBox::Ok, parent);
      box.exec();
      break;
    }
  }
}

void ShowEditorError(QWidget* parent, const QString& text) {
  ShowEditorMessage(parent, Message::Error(text.toStdString()));
}

void ShowEditorInformation(QWidget* parent, const QString& text) {
  ShowEditorMessage(parent, Message::Info(text.toStdString()));
}

void ShowEditorHelp(QWidget* parent, int context) {
  QString text;
  switch (context) {
    case 4:
      text = QStringLiteral(
          "Enter the room's length (along the plan's y axis), width (along x), ceiling height and "
          "the height of the work plane, in metres. Then choose the quick layout, which estimates "
          "how many luminaires of one type a lux level needs, or the point-by-point calculation, "
          "in which you place up to 100 luminaires of up to four types yourself.");
      break;
    case 5:
      text = QStringLiteral(
          "Select an IES file for the luminaire. Enter the required lux level to have the number "
          "of luminaires estimated, or enter the number of luminaires to have the lux level "
          "estimated. The plan shows the arrangement; OK calculates it point by point.");
      break;
    case 6:
      text = QStringLiteral(
          "Select an IES file for each luminaire type you use and tick \"Selected\" for the type "
          "to place. Click on the plan to place a luminaire; edit its position (X, Y), mounting "
          "height (H) and rotation (R) in the table. Click a type number (T) to change the type, "
          "\"Arr\" to create an array from a luminaire and \"Del\" to remove it. Each type is "
          "drawn in the colour of its swatch; click the swatch to change the colour.");
      break;
    default:
      text = QStringLiteral("No help is available for this window.");
  }
  QMessageBox::information(parent, BoxTitle(), text);
}

}  // namespace veltaro::app
