#pragma once

#include <QDialog>
#include <QString>

#include <optional>

#include "app/widgets/IesFileChooser.h"
#include "engine/core/ProjectModel.h"
#include "engine/indoor/QuickLayout.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace veltaro::app {

class PlanView;

// The quick layout: one luminaire type in slot 5, the lux level or the number of luminaires
// given and the other estimated, and the plan of the arrangement. OK (accepted) writes QuickLums
// for the calculation; Abort (rejected) leaves what was already taken into the model (the file,
// its lumens, DirectCalcsOnly).
class QuickLayoutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit QuickLayoutDialog(ProjectModel& model, IesFileChooser chooseIesFile = {},
                             QWidget* parent = nullptr);

  PlanView* plan() const { return plan_; }
  const QuickLayoutState& layoutState() const { return state_; }

 private:
  void LoadFromModel();
  void SelectIesFile();
  void FilterFieldText(QLineEdit* field, QString& lastAccepted);
  void EstimateFromCount();
  void ApplyDirectCalcsOnly();
  void AcceptIfValid();
  void ReCalculate(QuickDirection direction);
  // QuickEstimate with its message; false after the LM-57 message.
  bool Estimate();
  void SetCaptions(QuickDirection direction);
  void SetFieldText(QLineEdit* field, const QString& text);
  void SetCount(int n);
  // Says how the luminaires stand, and when the array holds more than asked, with its estimate.
  void ShowArrayNote();
  void DropFile();
  void Redraw();
  std::optional<double> LuxValue() const;
  std::optional<double> HeightValue() const;

  ProjectModel& model_;
  IesFileChooser chooseIesFile_;
  QuickLayoutState state_;
  bool setting_ = false;        // the dialog itself is writing field texts
  bool recalculating_ = false;  // ReCalculate is running
  QLineEdit* iesFileName_;
  QPushButton* luminaireData_;  // the data sheet of the chosen file
  QLineEdit* lumens_;
  QLineEdit* mountingHeight_;
  QLineEdit* luxLevel_;
  QSpinBox* numLuminaires_;
  QGroupBox* luxGroup_;
  QGroupBox* lumGroup_;
  QCheckBox* chDirect_;
  QLabel* arrayNote_;
  PlanView* plan_;
  QString lastLumens_;
  QString lastMountingHeight_;
  QString lastLuxLevel_;
  // The texts the dialog showed for the model's lux level and ceiling height; while a field
  // still shows its text, the exact value behind it is used, not the rounded figures.
  QString shownLuxText_;
  QString shownHeightText_;
};

}  // namespace veltaro::app
