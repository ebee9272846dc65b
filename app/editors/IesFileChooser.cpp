#include "app/editors/IesFileChooser.h"

#include <QFileDialog>

namespace veltaro::app {

namespace {
IesFileChooser& Chooser() {
  static IesFileChooser chooser;
  return chooser;
}
}  // namespace

QString ChooseIesFile(QWidget* parent, const QString& title, const QString& folder) {
  if (Chooser()) return Chooser()(parent, title, folder);
  // File names are case-sensitive here, unlike where most IES files come from.
  return QFileDialog::getOpenFileName(parent, title, folder,
                                      QStringLiteral("IES Files (*.IES *.ies *.Ies);;"
                                                     "All Files (*)"));
}

void SetIesFileChooser(IesFileChooser chooser) {
  Chooser() = std::move(chooser);
}

}  // namespace veltaro::app
