#pragma once

#include <QAction>
#include <QList>
#include <QWidget>

#include <functional>

namespace veltaro::app {

class PictureWindow;

// Adds to `menu` the things a result can be made into (Save Picture as PNG, Save Grid as CSV,
// Copy Picture, the measurement sheet, the comparison with a filled one) for the window `target`
// gives when one is chosen; nothing happens when it gives none, nor, for all but the picture's
// two, when it gives a window of a picture alone. A result window's own menu and the main window's
// Window menu both offer them through this, with the same names, texts and shortcut.
QList<QAction*> AddResultActions(QWidget* menu, std::function<PictureWindow*()> target);

// The two of them that a window of a picture alone offers: Save Picture as PNG and Copy Picture.
QList<QAction*> AddPictureActions(QWidget* menu, std::function<PictureWindow*()> target);

// Whether the action of AddResultActions named `objectName` needs a result window (the grid and
// the measurements), not a picture alone.
bool NeedsResultWindow(const QString& objectName);

}  // namespace veltaro::app
