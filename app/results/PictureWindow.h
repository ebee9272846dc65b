#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace veltaro::app {

// A window of the workspace that shows one picture: saved as a PNG image or copied as an image,
// from its own menu and from the main window's Window menu alike.
class PictureWindow : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // The picture as the window shows it, at its pixel density.
  virtual QImage ShownPicture() const = 0;

  // Asks where and reports failure in a box.
  void SavePicture();
  void CopyPicture();
  // Writes without asking; false when the file cannot be written.
  bool WritePicture(const QString& path) const;

 protected:
  // The window's caption made a file name with `extension`.
  QString ProposedFileName(const QString& extension) const;
};

// The save dialog of the picture windows' exports, starting in the home folder with `proposed`;
// empty when cancelled.
QString AskWhereToSave(QWidget* parent, const QString& title, const QString& filter,
                       const QString& suffix, const QString& proposed);

}  // namespace veltaro::app
