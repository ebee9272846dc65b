#include "app/progress/ProgressSession.h"

#include <QApplication>

#include "app/progress/ProgressWindow.h"

namespace veltaro::app {

// Keeps the latest report and hands it to the window on the UI thread; reports that arrive
// while one is still queued only update the values, so a fast grid does not flood the queue.
class ProgressSession::Bridge final : public ProgressSink {
 public:
  explicit Bridge(ProgressWindow* window) : window_(window) {}

  void Report(std::string_view stage, int percent) override {
    {
      std::lock_guard lock(mutex_);
      if (!stage.empty()) stage_.assign(stage);
      percent_ = percent;
    }
    if (!queued_.exchange(true)) {
      QMetaObject::invokeMethod(
          window_, [this] { Apply(); }, Qt::QueuedConnection);
    }
  }

  bool Cancelled() const override { return cancelled_.load(); }
  void Cancel() { cancelled_.store(true); }

  void Apply() {
    queued_.store(false);
    std::string stage;
    int percent = 0;
    {
      std::lock_guard lock(mutex_);
      stage = stage_;
      percent = percent_;
    }
    if (cancelled_.load()) return;
    if (!stage.empty()) window_->SetMessage(QString::fromStdString(stage));
    window_->SetPercent(percent);
  }

 private:
  ProgressWindow* window_;
  std::mutex mutex_;
  std::string stage_;
  int percent_ = 0;
  std::atomic<bool> queued_{false};
  std::atomic<bool> cancelled_{false};
};

ProgressSession::ProgressSession(QWidget* mainWindow)
    : mainWindow_(mainWindow), window_(std::make_unique<ProgressWindow>()) {
  sink_ = std::make_unique<Bridge>(window_.get());
  // Over a modal dialog (a print runs inside the print dialog's loop) Qt passes input only to the
  // newest modal window, and the dialog, a child of the main window, is disabled with it: the
  // indicator becomes that window, so that Cancel and Shut Down work during a print as during a
  // calculation.
  if (QApplication::activeModalWidget()) window_->setWindowModality(Qt::ApplicationModal);
  if (mainWindow_) mainWindow_->setEnabled(false);
  QObject::connect(window_.get(), &ProgressWindow::CancelRequested, window_.get(), [this] {
    sink_->Cancel();
    window_->SetMessage(QStringLiteral("Cancelling..."));
    window_->SetCancelEnabled(false);
  });
  QApplication::setOverrideCursor(Qt::BusyCursor);
  window_->show();
  window_->raise();
  window_->activateWindow();
  QApplication::processEvents();
}

ProgressSession::~ProgressSession() {
  window_->hide();
  QApplication::restoreOverrideCursor();
  if (mainWindow_) {
    mainWindow_->setEnabled(true);
    mainWindow_->activateWindow();
  }
  // Reports still queued refer to the bridge; they go with the window.
  window_.reset();
  QApplication::processEvents();
}

void ProgressSession::SetMessage(const QString& text) {
  window_->SetMessage(text);
  QApplication::processEvents();
}

void ProgressSession::SetPercent(int percent) {
  window_->SetPercent(percent);
  QApplication::processEvents();
}

ProgressSink& ProgressSession::Sink() {
  return *sink_;
}

bool ProgressSession::Cancelled() const {
  return sink_->Cancelled();
}

void ProgressSession::RunOnWorker(const std::function<void()>& body) {
  QEventLoop loop;
  std::unique_ptr<QThread> thread(QThread::create(body));
  QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit,
                   Qt::QueuedConnection);
  thread->start();
  loop.exec();
  thread->wait();
}

}  // namespace veltaro::app
