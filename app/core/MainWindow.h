#pragma once

#include <QMainWindow>

namespace veltaro::app {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace veltaro::app
