#include "app/mainwindow/Application.h"

#include <exception>

#include "app/widgets/AppIcon.h"
#include "app/widgets/MessageBoxes.h"
#include "engine/core/ApplicationTitle.h"

namespace veltaro::app {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Veltaro"));
  setApplicationDisplayName(QString::fromUtf8(kApplicationTitle.data(),
                                              static_cast<qsizetype>(kApplicationTitle.size())));
  setApplicationVersion(QStringLiteral("2.06"));
  setWindowIcon(AppIcon());
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowError(activeWindow(), QString::fromUtf8(e.what()));
  } catch (...) {
    ShowError(activeWindow(), QStringLiteral("An unexpected error ended the command."));
  }
  return false;
}

}  // namespace veltaro::app
