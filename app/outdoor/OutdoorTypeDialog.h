#pragma once

#include <QDialog>

#include "engine/core/ProjectModel.h"

class QButtonGroup;

namespace veltaro::app {

// "Outdoor Type": which of the four outdoor calculations to run. Opens on the model's OutDoorType
// with the keyboard on the choice; OK stores the choice, Abort (Esc) leaves it.
class OutdoorTypeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit OutdoorTypeDialog(ProjectModel& model, QWidget* parent = nullptr);

 private:
  void StoreChoice();

  ProjectModel& model_;
  QButtonGroup* group_;
};

}  // namespace veltaro::app
