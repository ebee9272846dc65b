#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace veltaro::app {

// The progress indicator over a running command: a message line, a 0 to 100 gauge and a Cancel
// button. It stays on top, cannot be closed by the user, and its popup menu holds
// "&Shut Down Program" (Ctrl+Q), which ends the program at once.
class ProgressWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ProgressWindow(QWidget* parent = nullptr);

  void SetMessage(const QString& text);
  void SetPercent(int percent);
  void SetGaugeVisible(bool visible);
  void SetCaption(const QString& caption);
  // Greys out Cancel once a cancel has been asked for, or for steps that cannot stop.
  void SetCancelEnabled(bool enabled);

 Q_SIGNALS:
  void CancelRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* whatDoing_;
  QProgressBar* howFar_;
  QPushButton* cancel_;
};

// Ends the program at once: the hooks registered for it run first (a print job in progress is
// aborted there, unsaved work kept for the next start), then the process exits without writing
// anything else.
[[noreturn]] void ShutDownProgram();
void AddShutDownHook(void (*hook)());
// A hook for as long as its owner lives: the number given back takes it out again.
int AddShutDownHook(std::function<void()> hook);
void RemoveShutDownHook(int id);

}  // namespace veltaro::app
