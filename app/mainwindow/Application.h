#pragma once

#include <QApplication>

namespace veltaro::app {

// The application object. An exception that escapes an event handler ends that command with an
// error box; the program keeps running.
class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace veltaro::app
