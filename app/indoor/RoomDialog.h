#pragma once

#include <QDialog>
#include <QString>

#include "engine/core/ProjectModel.h"

class QLineEdit;

namespace veltaro::app {

// The room of an indoor calculation and the choice between the quick layout and the
// point-by-point calculation. Accepted: the room and the choice are in the model; rejected
// (Abort): nothing has changed.
class RoomDialog : public QDialog {
  Q_OBJECT

 public:
  explicit RoomDialog(ProjectModel& model, QWidget* parent = nullptr);

 private:
  void Choose(bool quick);

  ProjectModel& model_;
  QLineEdit* fields_[4];
  QString shown_[4];  // the texts the dialog opened with
};

}  // namespace veltaro::app
