#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QButtonGroup;

namespace veltaro::app {

// "Which Court?": picks the court (or field) whose boundary area is calculated. It has no way
// out but OK, and the first item is preselected.
class WhichCourtBox : public QDialog {
  Q_OBJECT

 public:
  WhichCourtBox(const std::vector<std::string>& items, QWidget* parent = nullptr);
  int Choice() const;
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QButtonGroup* group_;
};

// Asks on the user-interface thread and answers there; callable from a worker thread, which then
// waits for the answer.
int AskWhichCourt(const std::vector<std::string>& items);

}  // namespace veltaro::app
