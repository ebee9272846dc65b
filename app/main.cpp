#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/indoor/RunIndoorDialogs.h"
#include "app/mainwindow/Application.h"
#include "app/mainwindow/MainWindow.h"
#include "app/outdoor/RunOutdoorDialogs.h"
#include "app/settings/SettingsLocation.h"

int main(int argc, char* argv[]) {
  // Without a display Qt aborts with a terse message; say what to do instead.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
      !std::getenv("QT_QPA_PLATFORM")) {
    std::fprintf(stderr,
                 "veltaro: no display found (DISPLAY is not set).\n"
                 "Run it under a virtual X server:  xvfb-run -a -s \"-screen 0 1400x900x24\" %s\n"
                 "or headless:  QT_QPA_PLATFORM=offscreen %s\n",
                 argv[0], argv[0]);
    return 2;
  }
  veltaro::app::Application app(argc, argv);
  veltaro::app::MainWindow::Options options;
  options.settingsPath = veltaro::app::SettingsLocation();
  options.indoorDialogs = veltaro::app::RunIndoorDialogs;
  options.outdoorDialogs = veltaro::app::RunOutdoorDialogs;
  veltaro::app::MainWindow window(std::move(options));
  window.ShowAsSettingsSay();
  // The start-up questions come once the main window is on screen.
  QTimer::singleShot(0, &window, &veltaro::app::MainWindow::Start);
  return app.exec();
}
