#include "app/results/PictureWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

#include "app/widgets/MessageBoxes.h"
#include "engine/core/Message.h"
#include "engine/persistence/AtomicFileWrite.h"

namespace veltaro::app {

namespace {

// Through the engine's writer, as every other save: the old file stays whole on failure, a
// read-only one is refused, and the message says why.
Status WritePng(const QImage& picture, const QString& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "PNG"))
    return Status::Fail(Message::Error(UnableToWriteMessage(path.toStdString()) +
                                       ": the picture cannot be encoded as PNG"));
  return WriteFileAtomically(
      path.toStdString(), std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace

QString AskWhereToSave(QWidget* parent, const QString& title, const QString& filter,
                       const QString& suffix, const QString& proposed) {
  QFileDialog dialog(parent, title, QDir::homePath(), filter);
  dialog.setObjectName(QStringLiteral("SaveDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  dialog.selectFile(proposed);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

QString PictureWindow::ProposedFileName(const QString& extension) const {
  QString name = windowTitle();
  name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9()+ -]+")), QStringLiteral(" "));
  name = name.simplified();
  return name + extension;
}

bool PictureWindow::WritePicture(const QString& path) const {
  return WritePng(ShownPicture(), path).ok;
}

void PictureWindow::SavePicture() {
  const QString path =
      AskWhereToSave(this, QStringLiteral("Save Picture"),
                     QStringLiteral("PNG Images (*.png *.PNG);;All Files (*)"),
                     QStringLiteral("png"), ProposedFileName(QStringLiteral(".png")));
  if (path.isEmpty()) return;
  if (const Status written = WritePng(ShownPicture(), path); !written)
    ShowMessage(this, written.message);
}

void PictureWindow::CopyPicture() {
  QApplication::clipboard()->setImage(ShownPicture());
}

}  // namespace veltaro::app
