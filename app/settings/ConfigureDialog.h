#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace veltaro {
struct ProjectModel;
}

namespace veltaro::app {

// "Configure": grid density, reflectances, maintenance factor, how the inter-reflections are
// computed and the drawing options. OK stores
// them once every check passes; Cancel changes nothing.
class ConfigureDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ConfigureDialog(ProjectModel& model, QWidget* parent = nullptr);

 private:
  void LoadFromModel();
  void AcceptIfValid();

  ProjectModel& model_;
  QSpinBox* widCalc_;
  QSpinBox* lenCalc_;
  QLineEdit* wallReflectance_;
  QLineEdit* ceilingReflectance_;
  QLineEdit* floorReflectance_;
  QLineEdit* maintenanceFactor_;
  QRadioButton* rLines_;
  QRadioButton* rShading_;
  QRadioButton* rGreyScale_;
  QCheckBox* chDrawDims_;
  QCheckBox* chCIE_;
  QRadioButton* rZonal_;
  QRadioButton* rRadiosity_;
  QLineEdit* patchSize_;
  QCheckBox* chWorkPlaneReflects_;
};

}  // namespace veltaro::app
