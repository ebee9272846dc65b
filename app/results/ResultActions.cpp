#include "app/results/ResultActions.h"

#include <QKeySequence>

#include "app/mainwindow/CommandKeys.h"
#include "app/results/ResultWindow.h"

namespace veltaro::app {

QList<QAction*> AddResultActions(QWidget* menu, std::function<ResultWindow*()> target) {
  const struct {
    const char* name;
    const char* text;
    QList<QKeySequence> shortcuts;
    void (ResultWindow::*run)();
  } commands[] = {
      {"SavePicture1", "Save Picture as &PNG...", {}, &ResultWindow::SavePicture},
      {"SaveGrid1", "Save &Grid as CSV...", {}, &ResultWindow::SaveGrid},
      {"CopyPicture1", "Cop&y Picture",
       CommandKeys(QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence::Copy),
       &ResultWindow::CopyPicture},
      {"MeasurementSheet1", "&Measurement Sheet...", {}, &ResultWindow::SaveMeasurementSheet},
      {"CompareMeasurements1",
       "Compare With Mea&surements...",
       {},
       &ResultWindow::CompareWithMeasurements},
  };
  QList<QAction*> actions;
  for (const auto& c : commands) {
    auto* action = new QAction(QString::fromLatin1(c.text), menu);
    action->setObjectName(QString::fromLatin1(c.name));
    if (!c.shortcuts.isEmpty()) action->setShortcuts(c.shortcuts);
    QObject::connect(action, &QAction::triggered, menu, [target, run = c.run] {
      if (ResultWindow* w = target()) (w->*run)();
    });
    menu->addAction(action);
    actions << action;
  }
  return actions;
}

}  // namespace veltaro::app
