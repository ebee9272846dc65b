#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <memory>
#include <string>

#include "engine/measurement/MeasurementComparison.h"
#include "engine/measurement/SiteSheet.h"

class QLabel;
class QListWidget;
class QTableWidget;

namespace veltaro::app {

class MeasurementFiles;

// "Measured against Designed": a filled measurement sheet against the design it was made from.
// Per point the designed and measured illuminance and their ratio, the statistics of both, the
// class check on the measured illuminances where the design has a class, one line for every
// line of the sheet at fault, and the iso-lux diagram of the measured field. Its report page can
// be saved as a PDF document.
class MeasurementComparisonWindow : public QDialog {
  Q_OBJECT

 public:
  struct Shown {
    SiteSheet design;
    MeasuredSheet sheet;
    MeasurementComparison comparison;
    std::string sheetPath;    // the filled sheet, never written over
    std::string projectPath;  // the project file, never written over; empty: none
  };
  // `files` null: the report cannot be saved.
  MeasurementComparisonWindow(Shown shown, std::shared_ptr<MeasurementFiles> files,
                              QWidget* parent = nullptr);

  const MeasurementComparison& Comparison() const { return shown_.comparison; }
  const MeasuredSheet& Sheet() const { return shown_.sheet; }
  const QImage& IsoLuxPicture() const { return isoLux_; }
  // Writes the report page without asking; the failure's message box otherwise.
  bool WriteReport(const QString& path);

 private:
  void SaveReport();

  Shown shown_;
  std::shared_ptr<MeasurementFiles> files_;
  QImage isoLux_;
};

}  // namespace veltaro::app
