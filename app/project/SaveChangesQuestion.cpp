#include "app/project/SaveChangesQuestion.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace veltaro::app {

SaveChangesAnswer AskToSaveChanges(QWidget* parent, const QString& projectName,
                                   const QString& fileName) {
  QMessageBox box(parent);
  box.setObjectName(QStringLiteral("SaveChangesBox"));
  box.setIcon(QMessageBox::Question);
  box.setWindowTitle(QApplication::applicationDisplayName());
  box.setText(QStringLiteral("Save changes to \"%1\"?").arg(projectName));
  box.setInformativeText(fileName.isEmpty()
                             ? QStringLiteral("The project has not been saved yet.")
                             : QStringLiteral("The project has changes that are not in %1.")
                                   .arg(QFileInfo(fileName).fileName()));
  box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  // The platform's words vary and not all carry an access key; these do, and do not clash.
  box.button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
  box.button(QMessageBox::Discard)->setText(QStringLiteral("&Discard"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Cancel"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveChangesAnswer::Save;
    case QMessageBox::Discard:
      return SaveChangesAnswer::Discard;
    default:
      return SaveChangesAnswer::Cancel;
  }
}

}  // namespace veltaro::app
