#pragma once

#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Progress.h"

namespace veltaro::app {

class ProgressWindow;

// One long command seen by the user: while it lives, the main window is disabled and the
// progress indicator is up. Work handed to Run goes to a worker thread while the event loop
// keeps running, so windows repaint and the indicator's Cancel and Shut Down stay usable.
class ProgressSession {
 public:
  explicit ProgressSession(QWidget* mainWindow);
  ~ProgressSession();
  ProgressSession(const ProgressSession&) = delete;
  ProgressSession& operator=(const ProgressSession&) = delete;

  ProgressWindow& Window() { return *window_; }
  void SetMessage(const QString& text);
  void SetPercent(int percent);

  // What worker code reports to; safe to call from any thread.
  ProgressSink& Sink();
  bool Cancelled() const;

  // Runs work(Sink()) on a worker thread and returns its value once it is done; the event loop
  // runs meanwhile. An exception escaping the work ends in nullopt, with its text in
  // FailureText().
  template <class T>
  std::optional<T> Run(const std::function<T(ProgressSink&)>& work);
  const std::string& FailureText() const { return failure_; }

  class Bridge;

 private:
  void RunOnWorker(const std::function<void()>& body);

  QWidget* mainWindow_;
  std::unique_ptr<ProgressWindow> window_;
  std::unique_ptr<Bridge> sink_;
  std::string failure_;
};

template <class T>
std::optional<T> ProgressSession::Run(const std::function<T(ProgressSink&)>& work) {
  std::optional<T> value;
  failure_.clear();
  std::string failure;
  RunOnWorker([&] {
    try {
      value.emplace(work(Sink()));
    } catch (const std::exception& e) {
      failure = e.what();
    } catch (...) {
      failure = "unknown error";
    }
  });
  failure_ = failure;
  return value;
}

}  // namespace veltaro::app
