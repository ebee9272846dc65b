#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace veltaro {
struct ProjectModel;
}

namespace veltaro::app {

// "Project Description": the project's name, model and free lines. OK stores them and renames
// the main window; Cancel changes nothing.
class ProjectDescriptionDialog : public QDialog {
  Q_OBJECT

 public:
  // `setCaption` receives the main window's new caption on OK.
  ProjectDescriptionDialog(ProjectModel& model, std::function<void(const QString&)> setCaption,
                           QWidget* parent = nullptr);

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
};

}  // namespace veltaro::app
