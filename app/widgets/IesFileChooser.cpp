#include "app/widgets/IesFileChooser.h"

#include <QFileDialog>
#include <QWidget>

#include "app/widgets/MessageBoxes.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/LuminaireDescription.h"

namespace veltaro::app {

QString AskIesFileInDialog(QWidget* parent, const QString& title, const QString& folder) {
  return QFileDialog::getOpenFileName(parent, title, folder, kPhotometricFileFilter);
}

QString ChooseIesFile(const IesFileChooser& chooser, QWidget* parent, const QString& title,
                      const QString& folder) {
  return chooser ? chooser(parent, title, folder) : AskIesFileInDialog(parent, title, folder);
}

void ShowChosenFileNotes(QWidget* parent, const SlotPhotometry& slot, QWidget* nameField) {
  if (nameField) nameField->setToolTip(QString::fromStdString(DescribeLuminaire(slot)));
  if (!slot.Warning.empty()) ShowMessage(parent, Message::Info(slot.Warning));
}

}  // namespace veltaro::app
