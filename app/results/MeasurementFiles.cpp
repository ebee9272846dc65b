#include "app/results/MeasurementFiles.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace veltaro::app {

namespace {

QString AskInDialog(QWidget* parent, const FileQuestion& q) {
  QFileDialog dialog(parent, q.title, q.folder, q.filter);
  dialog.setObjectName(q.save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // A save writes more than the file named: the question of replacing comes once for all.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(q.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(q.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!q.proposedName.isEmpty()) dialog.selectFile(q.proposedName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

}  // namespace

QString MeasurementFiles::Ask(QWidget* parent, FileQuestion question, const QString& fallbackFolder,
                              const QString& suffix) {
  const QString start = !lastFolder_.isEmpty() ? lastFolder_ : fallbackFolder;
  question.folder = !start.isEmpty() && QDir(start).exists() ? start : QDir::homePath();
  QString path = chooser_ ? chooser_(parent, question) : AskInDialog(parent, question);
  if (path.isEmpty()) return path;
  if (question.save && !suffix.isEmpty() && QFileInfo(path).suffix().isEmpty())
    path += QStringLiteral(".") + suffix;
  lastFolder_ = QFileInfo(path).absolutePath();
  return path;
}

bool MeasurementFiles::MayReplace(QWidget* parent, const QStringList& paths) {
  QStringList existing;
  for (const QString& path : paths)
    if (QFileInfo::exists(path)) existing << QDir::toNativeSeparators(path);
  if (existing.isEmpty()) return true;
  QMessageBox box(QMessageBox::Question, QStringLiteral("Replace Files"),
                  existing.size() == 1
                      ? QStringLiteral("%1 already exists. Replace it?").arg(existing.constFirst())
                      : QStringLiteral("These files already exist:\n%1\n"
                                       "Replace them?")
                            .arg(existing.join(QLatin1Char('\n'))),
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName(QStringLiteral("ReplaceQuestion"));
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace veltaro::app
