#pragma once

#include <QDialog>

#include <functional>

class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace veltaro {
struct ProjectModel;
}

namespace veltaro::app {

// "Project Description": the project's name, model, free lines and designer. OK stores them and
// renames the main window; Cancel changes nothing.
class ProjectDescriptionDialog : public QDialog {
  Q_OBJECT

 public:
  // `setCaption` receives the main window's new caption on OK.
  ProjectDescriptionDialog(ProjectModel& model, std::function<void(const QString&)> setCaption,
                           QWidget* parent = nullptr);

  // Before printing: the cancel button becomes "Cancel Print", 121 pixels wide with its left edge
  // 136 pixels from the dialog's right edge, "OK" and then "Help" to its left, 7 pixels apart.
  void RelabelCancelForPrint();

 private:
  void LoadFromModel();
  void AcceptIfValid();
  void ClearFields();
  void UndoChanges();

  ProjectModel& model_;
  std::function<void(const QString&)> setCaption_;
  QLineEdit* projName_;
  QLineEdit* projModel_;
  QPlainTextEdit* misc_;
  QLineEdit* designer_;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* help_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
};

}  // namespace veltaro::app
