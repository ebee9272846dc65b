#include "app/editors/UndoKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace veltaro::app {

namespace {

enum class UndoKey { None, Undo, Redo };

UndoKey KeyOf(const QKeyEvent& e) {
  if (e.matches(QKeySequence::Undo)) return UndoKey::Undo;
  if (e.matches(QKeySequence::Redo)) return UndoKey::Redo;
  // Not every platform's key bindings have Ctrl+Y for redo; the editors always take it.
  if (e.key() == Qt::Key_Y && e.modifiers() == Qt::ControlModifier) return UndoKey::Redo;
  return UndoKey::None;
}

}  // namespace

UndoKeys::UndoKeys(QWidget* window, std::function<void()> undo, std::function<void()> redo)
    : QObject(window), window_(window), undo_(std::move(undo)), redo_(std::move(redo)) {
  // On the application, since the cells come and go with the rows.
  qApp->installEventFilter(this);
}

bool UndoKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || (widget != window_ && !window_->isAncestorOf(widget))) return false;
  const UndoKey key = KeyOf(*static_cast<QKeyEvent*>(event));
  if (key == UndoKey::None) return false;
  if (type == QEvent::ShortcutOverride) {
    // Taken as a key press, which comes here next, before the cell sees it.
    event->accept();
    return true;
  }
  key == UndoKey::Undo ? undo_() : redo_();
  return true;
}

}  // namespace veltaro::app
