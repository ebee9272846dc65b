#include "app/results/ResultActions.h"

#include <QKeySequence>

#include "app/mainwindow/CommandKeys.h"
#include "app/results/PictureWindow.h"
#include "app/results/ResultWindow.h"

namespace veltaro::app {

namespace {

struct Command {
  const char* name;
  const char* text;
  QList<QKeySequence> shortcuts;
  std::function<void(PictureWindow&)> run;
  bool ofResult;  // needs a result window, not a picture alone
};

// What a result window does, for the commands only it has.
std::function<void(PictureWindow&)> OfResult(void (ResultWindow::*run)()) {
  return [run](PictureWindow& w) {
    if (auto* result = qobject_cast<ResultWindow*>(&w)) (result->*run)();
  };
}

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"SavePicture1",
       "Save Picture as &PNG...",
       {},
       [](PictureWindow& w) { w.SavePicture(); },
       false},
      {"SaveGrid1", "Save &Grid as CSV...", {}, OfResult(&ResultWindow::SaveGrid), true},
      {"CopyPicture1", "Cop&y Picture",
       CommandKeys(QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence::Copy),
       [](PictureWindow& w) { w.CopyPicture(); }, false},
      {"MeasurementSheet1",
       "&Measurement Sheet...",
       {},
       OfResult(&ResultWindow::SaveMeasurementSheet),
       true},
      {"CompareMeasurements1",
       "Compare With Mea&surements...",
       {},
       OfResult(&ResultWindow::CompareWithMeasurements),
       true},
  };
  return commands;
}

QList<QAction*> AddActions(QWidget* menu, std::function<PictureWindow*()> target, bool results) {
  QList<QAction*> actions;
  for (const Command& c : Commands()) {
    if (c.ofResult && !results) continue;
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

bool NeedsResultWindow(const QString& objectName) {
  for (const Command& c : Commands())
    if (objectName == QLatin1String(c.name)) return c.ofResult;
  return false;
}

}  // namespace veltaro::app
