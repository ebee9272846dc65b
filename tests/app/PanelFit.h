#pragma once

#include <QScrollArea>
#include <QString>
#include <QWidget>

// What of a dialog's scrolling side panel is cut at the right, empty when nothing is: the panel
// wider than the box that shows it, or a control (a group frame, a button) reaching past it.
inline QString CutSidePanel(QWidget* dialog) {
  auto* panel = dialog->findChild<QWidget*>(QStringLiteral("SidePanel"));
  auto* area = dialog->findChild<QScrollArea*>(QStringLiteral("FitScrollArea"));
  if (!panel || !area) return QStringLiteral("no side panel in a scrolling box");
  const int shown = area->viewport()->width();
  if (panel->width() > shown)
    return QStringLiteral("the panel is %1 wide in a box %2 wide").arg(panel->width()).arg(shown);
  for (const QWidget* w : panel->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->parentWidget() != panel) continue;
    const int right = w->mapTo(area->viewport(), QPoint(w->width(), 0)).x();
    if (right > shown)
      return QStringLiteral("%1 \"%2\" ends at %3 of %4")
          .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
          .arg(right)
          .arg(shown);
  }
  return {};
}
