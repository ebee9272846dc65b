#include "app/project/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "app/widgets/IesFileChooser.h"

namespace veltaro::app {

namespace {

// Qt's own dialog everywhere, so that the program looks and behaves the same on every desktop
// and the tests can drive it.
QString Run(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

QString ExistingFolder(const QString& folder) {
  return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

}  // namespace

QString AskProjectToOpen(QWidget* parent, const QString& folder) {
  QFileDialog dialog(parent, QStringLiteral("Select Project to Open"), ExistingFolder(folder),
                     kProjectFilter);
  dialog.setObjectName(QStringLiteral("OpenDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Run(dialog);
}

QString AskProjectToSave(QWidget* parent, const QString& folder, const QString& proposedName) {
  // A proposal with a folder of its own (the current project file) opens there.
  const QFileInfo proposal(proposedName);
  const QString start = proposedName.contains(QLatin1Char('/')) ? proposal.absolutePath() : folder;
  QFileDialog dialog(parent, QStringLiteral("Save Project"), ExistingFolder(start), kProjectFilter);
  dialog.setObjectName(QStringLiteral("SaveDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("KRV"));
  if (!proposedName.isEmpty()) dialog.selectFile(proposal.fileName());
  return Run(dialog);
}

QString AskIesFile(QWidget* parent, const QString& title, const QString& folder,
                   const QString& proposedName) {
  QFileDialog dialog(parent, title, ExistingFolder(folder), kPhotometricFileFilter);
  dialog.setObjectName(QStringLiteral("OpenDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (!proposedName.isEmpty()) dialog.selectFile(proposedName);
  return Run(dialog);
}

}  // namespace veltaro::app
