#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <optional>

#include "app/widgets/IesFileChooser.h"
#include "engine/core/ProjectModel.h"
#include "engine/editors/RoadwayFieldRules.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace veltaro::app {

class CanvasView;

// The roadway: one luminaire type in the roadway slot, the arrangement of its poles, the road and
// pole dimensions, and the plan of the poles as they will be generated. The fields take effect as
// they are typed and stay when the dialog is aborted (rejected); OK (accepted) generates
// RoadWayLums and sets the road as the calculation area.
class RoadwayDialog : public QDialog {
  Q_OBJECT

 public:
  RoadwayDialog(ProjectModel& model, IesFileChooser chooseIesFile, QWidget* parent = nullptr);

  CanvasView* plan() const { return plan_; }
  // The road the plan shows: the project's, with the arrangement chosen in the dialog.
  const RoadwaySettings& shownRoad() const { return shown_; }
  RoadwayArrangement chosenArrangement() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildSidePanel();
  QWidget* BuildRoadLighting(QWidget* parent);
  void LoadRoadLighting();
  void SelectSurfaceFile();
  // The road description the fields give, or nothing when a number does not convert (its field
  // then has the focus and the message was shown).
  std::optional<RoadDescription> EnteredRoadDescription();
  void LoadFromModel();
  void SelectIesFile();
  void ApplyFieldText(RoadwayField field);
  void AcceptIfValid();
  void RedrawPlan();
  QLineEdit* Field(RoadwayField field) const { return fields_[static_cast<size_t>(field)]; }
  // Shows a text without running the field's filter.
  void SetFieldText(RoadwayField field, const QString& text);
  void FocusField(RoadwayField field);

  ProjectModel& model_;
  IesFileChooser chooseIesFile_;
  QLineEdit* iesFileName_ = nullptr;
  QPushButton* select_ = nullptr;
  QPushButton* luminaireData_ = nullptr;  // the data sheet of the chosen file
  std::array<QLineEdit*, kRoadwayFieldCount> fields_{};
  // Per field: the text a refused change puts back, and the text whose value the model holds (a
  // field still showing it stands for the exact value, not for its rounded figures).
  std::array<QString, kRoadwayFieldCount> remembered_;
  std::array<QString, kRoadwayFieldCount> taken_;
  QButtonGroup* arrangement_ = nullptr;
  QCheckBox* chLeft_ = nullptr;
  QCheckBox* chRight_ = nullptr;
  QLabel* beyondLeft_ = nullptr;
  QLabel* beyondRight_ = nullptr;
  // Road lighting: lanes, surface, Q0, observer age, class, C0 rotation.
  QLineEdit* lanes_ = nullptr;
  QComboBox* surface_ = nullptr;
  QPushButton* surfaceFile_ = nullptr;
  QLineEdit* q0_ = nullptr;
  QLineEdit* age_ = nullptr;
  QComboBox* lightingClass_ = nullptr;
  QLineEdit* rotation_ = nullptr;
  CanvasView* plan_ = nullptr;
  RoadwaySettings shown_;
  bool filling_ = false;  // the dialog is showing the model's values
};

}  // namespace veltaro::app
