#pragma once

#include <QAction>
#include <QList>
#include <QWidget>

#include <functional>

namespace veltaro::app {

class PictureWindow;

// Adds to `menu` the three things a result can be made into (Save Picture as PNG, Save Grid as
// CSV, Copy Picture) for the window `target` gives when one is chosen; nothing happens when it
// gives none, nor for the grid when it gives a window of a picture alone. A result window's own
// menu and the main window's Window menu both offer them through this, with the same names,
// texts and shortcut.
QList<QAction*> AddResultActions(QWidget* menu, std::function<PictureWindow*()> target);

// The two of them that a window with a picture and no grid offers: Save Picture as PNG and Copy
// Picture.
QList<QAction*> AddPictureActions(QWidget* menu, std::function<PictureWindow*()> target);

}  // namespace veltaro::app
