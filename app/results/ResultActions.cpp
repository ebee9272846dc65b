#include "app/results/ResultActions.h"

#include <QKeySequence>

#include "app/mainwindow/CommandKeys.h"
#include "app/results/ResultWindow.h"

namespace veltaro::app {

namespace {

QList<QAction*> AddActions(QWidget* menu, std::function<PictureWindow*()> target, bool grid) {
  const struct {
    const char* name;
    const char* text;
    QList<QKeySequence> shortcuts;
    void (*run)(PictureWindow&);
    bool ofGrid;
  } commands[] = {
      {"SavePicture1",
       "Save Picture as &PNG...",
       {},
       [](PictureWindow& w) { w.SavePicture(); },
       false},
      {"SaveGrid1",
       "Save &Grid as CSV...",
       {},
       [](PictureWindow& w) {
         if (auto* result = qobject_cast<ResultWindow*>(&w)) result->SaveGrid();
       },
       true},
      {"CopyPicture1", "Cop&y Picture",
       CommandKeys(QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence::Copy),
       [](PictureWindow& w) { w.CopyPicture(); }, false},
  };
  QList<QAction*> actions;
  for (const auto& c : commands) {
    if (c.ofGrid && !grid) continue;
    auto* action = new QAction(QString::fromLatin1(c.text), menu);
    action->setObjectName(QString::fromLatin1(c.name));
    if (!c.shortcuts.isEmpty()) action->setShortcuts(c.shortcuts);
    QObject::connect(action, &QAction::triggered, menu, [target, run = c.run] {
      if (PictureWindow* w = target()) run(*w);
    });
    menu->addAction(action);
    actions << action;
  }
  return actions;
}

}  // namespace

QList<QAction*> AddResultActions(QWidget* menu, std::function<PictureWindow*()> target) {
  return AddActions(menu, std::move(target), true);
}

QList<QAction*> AddPictureActions(QWidget* menu, std::function<PictureWindow*()> target) {
  return AddActions(menu, std::move(target), false);
}

}  // namespace veltaro::app
