#pragma once

#include <QDialog>

namespace veltaro::app {

// The second question at start-up: an indoor or an outdoor calculation. It stays modal while
// up; the main window runs the chosen calculation after it has hidden.
class IndoorOutdoorBox : public QDialog {
  Q_OBJECT

 public:
  explicit IndoorOutdoorBox(const QString& projectName, QWidget* parent = nullptr);

 Q_SIGNALS:
  void IndoorChosen();
  void OutdoorChosen();
};

}  // namespace veltaro::app
