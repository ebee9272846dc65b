#pragma once

#include <QIcon>
#include <QPixmap>

namespace veltaro::app {

// The program's picture, a luminaire shining onto a work plane, drawn at `size` pixels square.
QPixmap LampPicture(int size);
// The same as the windows' icon.
QIcon AppIcon();

}  // namespace veltaro::app
