#include <QGuiApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "app/indoor/RunIndoorDialogs.h"
#include "app/mainwindow/Application.h"
#include "app/mainwindow/MainWindow.h"
#include "app/outdoor/RunOutdoorDialogs.h"
#include "app/printing/PrintCommand.h"
#include "app/settings/SettingsLocation.h"

namespace {

constexpr const char* kUsage =
    "Usage: veltaro [OPTIONS] [PROJECT.KRV]\n"
    "\n"
    "Veltaro, a lighting-design calculator for rooms, sports fields, roadways and\n"
    "building walls. Given a project file, it opens that project at once; without one\n"
    "it asks at start-up what to work on.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this text and exit\n"
    "  -v, --version  show the version and exit\n"
    "  --             what follows is a file name, even if it starts with \"-\"\n"
    "\n"
    "The options every Qt program takes (-platform, -style, -geometry ...) apply too.\n"
    "veltaro-cli runs the calculations without a window.\n";

bool Is(const char* arg, const char* a, const char* b) {
  return std::strcmp(arg, a) == 0 || std::strcmp(arg, b) == 0;
}

// Help and version are answered before Qt starts, so that they need no display.
bool AnsweredOnTerminal(int argc, char* argv[], int& status) {
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (Is(argv[i], "--help", "-h")) {
      std::fputs(kUsage, stdout);
      status = 0;
      return true;
    }
    if (Is(argv[i], "--version", "-v")) {
      std::printf("veltaro %s\n", VELTARO_VERSION);
      status = 0;
      return true;
    }
  }
  return false;
}

// The project file among what Qt left of the arguments; false after a usage error.
bool ProjectArgument(const QStringList& args, QString& project) {
  bool optionsEnded = false;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (!optionsEnded && arg == QLatin1String("--")) {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && arg.size() > 1 && arg.startsWith(QLatin1Char('-'))) {
      std::fprintf(stderr, "veltaro: unknown option '%s'\nTry 'veltaro --help'.\n",
                   qPrintable(arg));
      return false;
    }
    if (!project.isEmpty()) {
      std::fputs("veltaro: one project at a time, please\nTry 'veltaro --help'.\n", stderr);
      return false;
    }
    project = arg;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (int status = 0; AnsweredOnTerminal(argc, argv, status)) return status;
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
  // Ties the windows to the menu entry and its icon on Wayland.
  QGuiApplication::setDesktopFileName(QStringLiteral("veltaro"));
  veltaro::app::MainWindow::Options options;
  if (!ProjectArgument(QCoreApplication::arguments(), options.projectAtStart)) return 2;
  options.settingsPath = veltaro::app::SettingsLocation();
  options.indoorDialogs = veltaro::app::RunIndoorDialogs;
  options.outdoorDialogs = veltaro::app::RunOutdoorDialogs;
  options.print = veltaro::app::ShowPrintDetails;
  veltaro::app::MainWindow window(std::move(options));
  window.ShowAsSettingsSay();
  // The start-up questions come once the main window is on screen.
  QTimer::singleShot(0, &window, &veltaro::app::MainWindow::Start);
  return app.exec();
}
