#pragma once

#include <QDialog>
#include <array>

#include "engine/core/CalcKind.h"
#include "engine/core/CalculationQuantity.h"
#include "engine/core/MaintenanceFactorParts.h"
#include "engine/core/Message.h"
#include "engine/core/Requirements.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace veltaro {
struct ProjectModel;
}

namespace veltaro::app {

// "Configure": grid density, reflectances, maintenance factor, how the inter-reflections are
// computed and the drawing options. OK stores them once every check passes; Cancel changes
// nothing. The quantity group chooses, kind by kind, which illuminance a calculation gives and at
// which height.
class ConfigureDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ConfigureDialog(ProjectModel& model, QWidget* parent = nullptr);

 private:
  void LoadFromModel();
  void AcceptIfValid();
  void ShowQuantityOf(int kindIndex);
  void EnableQuantityFields();
  // Keeps the shown kind's fields in quantities_; false (with the message shown) when they fail.
  bool KeepShownQuantity();
  // The requirements of the shown kind, kept in requirements_ until OK.
  void EditRequirements();
  // The maintenance factor typed as one value or built from its parts, and their product shown.
  void ShowMaintenanceProduct();
  Result<MaintenanceFactorParts> CheckedParts(size_t* failed = nullptr) const;

  ProjectModel& model_;
  QSpinBox* widCalc_;
  QSpinBox* lenCalc_;
  QLineEdit* wallReflectance_;
  QLineEdit* ceilingReflectance_;
  QLineEdit* floorReflectance_;
  QLineEdit* maintenanceFactor_;
  QCheckBox* chMaintParts_;
  std::array<QLineEdit*, 4> maintenanceParts_{};
  QRadioButton* rLines_;
  QRadioButton* rShading_;
  QRadioButton* rGreyScale_;
  QRadioButton* iLevelFractions_;
  QRadioButton* iLevelRound_;
  QRadioButton* iLevelLux_;
  QLineEdit* isoLuxValues_;
  QCheckBox* chDrawDims_;
  QCheckBox* chCIE_;
  QRadioButton* rZonal_;
  QRadioButton* rRadiosity_;
  QLineEdit* patchSize_;
  QCheckBox* chWorkPlaneReflects_;
  QComboBox* quantityKind_;
  QComboBox* quantity_;
  QLineEdit* azimuth_;
  QLineEdit* cameraX_;
  QLineEdit* cameraY_;
  QLineEdit* cameraZ_;
  QLineEdit* quantityHeight_;
  std::array<CalculationQuantity, kCalcKindCount> quantities_{};
  std::array<CalculationRequirements, kCalcKindCount> requirements_{};
  int shownKind_ = 0;
};

}  // namespace veltaro::app
