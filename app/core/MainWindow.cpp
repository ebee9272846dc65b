#include "core/MainWindow.h"

#include <QMdiArea>

namespace veltaro::app {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Veltaro Calc"));
  auto* area = new QMdiArea(this);
  area->setObjectName(QStringLiteral("mdiArea"));
  area->setBackground(QColor(0, 128, 128));
  setCentralWidget(area);
  resize(1024, 720);
}

}  // namespace veltaro::app
