#include "app/widgets/IesFileChooser.h"

#include <QFileDialog>

namespace veltaro::app {

QString AskIesFileInDialog(QWidget* parent, const QString& title, const QString& folder) {
  // File names are case-sensitive here, unlike where most IES files come from.
  return QFileDialog::getOpenFileName(parent, title, folder,
                                      QStringLiteral("IES Files (*.IES *.ies *.Ies);;"
                                                     "All Files (*)"));
}

QString ChooseIesFile(const IesFileChooser& chooser, QWidget* parent, const QString& title,
                      const QString& folder) {
  return chooser ? chooser(parent, title, folder) : AskIesFileInDialog(parent, title, folder);
}

}  // namespace veltaro::app
