#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SlotPhotometry.h"
#include "engine/diagrams/LuminaireDataSheet.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace veltaro::app {

// The data sheet of one luminaire type's photometric file: the drawing every output shares,
// shown at a zoom the user picks, with the planes to show, copied as a picture or saved as a
// PNG image or a PDF page.
class LuminaireDataSheetWindow : public QDialog {
  Q_OBJECT

 public:
  // Asks where to save: the caption, the filter and the proposed name; empty when cancelled.
  // Tests put their own in place of the file dialog.
  using SaveChooser = std::function<QString(QWidget* parent, const QString& title,
                                            const QString& filter, const QString& proposedName)>;

  explicit LuminaireDataSheetWindow(const SlotPhotometry& slot, SaveChooser chooseSave = {},
                                    QWidget* parent = nullptr);

  // The picture as shown, at the zoom chosen.
  const QImage& Picture() const { return picture_; }
  const DataSheetOptions& Options() const { return options_; }
  // The upward light ratio as the project mounts the luminaire, shown on the sheet.
  void ShowMountedUplight(std::vector<DataSheetOptions::MountedUplight> mounted);

 private:
  void Redraw();
  void CopyPicture();
  void SavePng();
  void SavePdf();
  void Write(const QString& path, std::string bytes);
  QString AskSave(const QString& title, const QString& filter, const QString& suffix);

  SlotPhotometry slot_;
  DataSheetOptions options_;
  SaveChooser chooseSave_;
  std::vector<std::pair<QCheckBox*, std::string>> planes_;
  QSpinBox* zoom_;
  QLabel* view_;
  QImage picture_;
};

}  // namespace veltaro::app
