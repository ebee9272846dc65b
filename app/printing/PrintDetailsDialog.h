#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

#include "engine/calculation/PrintReport.h"
#include "engine/printing/ReportPages.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPrinter;
class QRadioButton;

namespace veltaro {
struct ProjectModel;
}

namespace veltaro::app {

// "Print Details": which diagrams of which calculations the report holds and how its iso-lux
// diagrams look. OK prints them to the printer, "Save as PDF..." into a file; both first show the
// project description, whose "Cancel Print" stops everything. The options stay in the project.
class PrintDetailsDialog : public QDialog {
  Q_OBJECT

 public:
  // The system's dialogs it opens; tests put their own in place.
  struct SystemDialogs {
    // "Setup": printer and paper; false when the user cancelled.
    std::function<bool(QWidget* parent, QPrinter& printer)> setUpPrinter;
    // "Save as PDF...": the file to write, proposed first; empty when the user cancelled.
    std::function<QString(QWidget* parent, const QString& proposed)> choosePdfFile;
  };

  // Prints to `printer`, which outlives the dialog so that its setup holds for the session.
  // `mainWindow` is disabled while pages print and gets the caption the description gives.
  PrintDetailsDialog(ProjectModel& model, QPrinter& printer, QWidget* mainWindow,
                     SystemDialogs dialogs = {});

  QPrinter& Printer() { return printer_; }
  // The report the controls ask for now.
  ReportSelection Selection() const;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LoadFromModel();
  void FollowIsoLuxChoice();
  void FollowShowLuminaires();
  void ShowEnabledState();
  void StoreOptions();
  bool ReadyToPrint();
  bool ConfirmDescription();
  void PrintToPrinter();
  void SaveAsPdf();
  void SetUpPrinter();
  QString ProposedPdfPath() const;

  ProjectModel& model_;
  QPrinter& printer_;
  QWidget* mainWindow_;
  SystemDialogs dialogs_;

  QCheckBox* prLuxWeb_;
  QCheckBox* prIsoLux_;
  QCheckBox* prLuxGrid_;
  QCheckBox* prSummary_;
  QCheckBox* prPlan_;
  QCheckBox* prCover_;
  QCheckBox* prContents_;
  QCheckBox* prSchedule_;
  QCheckBox* chCBA_;
  QCheckBox* chDraft_;
  QCheckBox* chLuminaireData_;  // a data sheet page for every luminaire type used
  QGroupBox* isoLuxOptions_;
  QRadioButton* iLines_;
  QRadioButton* iShade_;
  QRadioButton* iGreyScale_;
  QCheckBox* chDrawSports_;
  QCheckBox* iShowLum_;
  QLabel* showLumNote_;
  QGroupBox* iLumType_;
  QButtonGroup* lumTypes_;
  std::array<QCheckBox*, kReportPageCount> pages_{};
};

// The system's print dialog as the printer's set-up: printer, paper, copies; its OK keeps them.
bool SetUpPrinterWithSystemDialog(QWidget* parent, QPrinter& printer);

}  // namespace veltaro::app
