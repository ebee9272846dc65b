// Writes the icon theme's PNG files, FOLDER/<size>x<size>/veltaro.png for each size given, with the
// code that draws the windows' icon, so that the menu shows the same picture as the windows.

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#include "app/widgets/AppIcon.h"

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FOLDER SIZE...\n", argv[0]);
    return 2;
  }
  // A build has no display to ask for one.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const QString dir = QStringLiteral("%1/%2x%2").arg(folder).arg(size);
    const QString file = dir + QStringLiteral("/veltaro.png");
    if (size < 8 || !QDir().mkpath(dir) || !veltaro::app::LampPicture(size).save(file, "PNG")) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
      return 1;
    }
  }
  return 0;
}
