#pragma once

#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace veltaro::app {

// The first question at start-up: create a project, load one, open a recent one, or abort.
// OK (Accepted) means a project is there to work on; Abort is Rejected.
class NewProjectBox : public QDialog {
  Q_OBJECT

 public:
  struct Hooks {
    // The captions of the four history entries of the main menu ("&1: path" or empty).
    std::function<QStringList()> historyCaptions;
    // Opens the project at an existing path.
    std::function<void(const QString& path)> openProject;
    // The folder the open-file dialog starts in.
    std::function<QString()> projectFolder;
  };

  NewProjectBox(Hooks hooks, QWidget* parent = nullptr);

  // "Ask at every start": whether the next start shows this box again.
  bool AskAtStart() const;
  void SetAskAtStart(bool ask);

 protected:
  bool event(QEvent* event) override;

 private:
  void FillHistoryButtons();
  void LoadClicked();
  void HistoryClicked(int index);
  void Open(const QString& path);

  Hooks hooks_;
  QLabel* historyLabel_;
  QCheckBox* askAtStart_;
  std::array<QPushButton*, 4> historyButtons_{};
};

}  // namespace veltaro::app
