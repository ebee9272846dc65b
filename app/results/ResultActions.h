#pragma once

#include <QAction>
#include <QList>
#include <QWidget>

#include <functional>

namespace veltaro::app {

class ResultWindow;

// Adds to `menu` the things a result can be made into (Save Picture as PNG, Save Grid as CSV,
// Copy Picture, the measurement sheet, the comparison with a filled one) for the window `target`
// gives when one is chosen; nothing happens when it gives none. A result window's own menu and the
// main window's Window menu both offer them through this, with the same names, texts and shortcut.
QList<QAction*> AddResultActions(QWidget* menu, std::function<ResultWindow*()> target);

}  // namespace veltaro::app
