#pragma once

#include <QDialog>

namespace veltaro::app {

// The About box, also the splash box at start-up. Only its OK button closes it.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace veltaro::app
