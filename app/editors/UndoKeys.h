#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace veltaro::app {

// Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y, anywhere in an editor window undo and redo the editor's
// placement changes. A cell's own text undo would otherwise take the keys while it has the
// focus, and its undo is not the editor's: the text would change without the placement.
class UndoKeys : public QObject {
  Q_OBJECT

 public:
  UndoKeys(QWidget* window, std::function<void()> undo, std::function<void()> redo);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  std::function<void()> undo_;
  std::function<void()> redo_;
};

}  // namespace veltaro::app
