#include "app/results/ResultActions.h"

#include <QKeySequence>

#include "app/results/ResultWindow.h"

namespace veltaro::app {

QList<QAction*> AddResultActions(QWidget* menu, std::function<ResultWindow*()> target) {
  const struct {
    const char* name;
    const char* text;
    QKeySequence shortcut;
    void (ResultWindow::*run)();
  } commands[] = {
      {"SavePicture1", "Save Picture as &PNG...", {}, &ResultWindow::SavePicture},
      {"SaveGrid1", "Save &Grid as CSV...", {}, &ResultWindow::SaveGrid},
      // "C" is the Window menu's key for closing a window.
      {"CopyPicture1", "Cop&y Picture", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
       &ResultWindow::CopyPicture},
  };
  QList<QAction*> actions;
  for (const auto& c : commands) {
    auto* action = new QAction(QString::fromLatin1(c.text), menu);
    action->setObjectName(QString::fromLatin1(c.name));
    if (!c.shortcut.isEmpty()) action->setShortcut(c.shortcut);
    QObject::connect(action, &QAction::triggered, menu, [target, run = c.run] {
      if (ResultWindow* w = target()) (w->*run)();
    });
    menu->addAction(action);
    actions << action;
  }
  return actions;
}

}  // namespace veltaro::app
