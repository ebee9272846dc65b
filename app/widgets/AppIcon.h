#pragma once

#include <QIcon>
#include <QPixmap>

namespace veltaro::app {

// The program's picture, a luminaire shining onto a work plane, drawn at `size` pixels square for
// a screen of `devicePixelRatio` device pixels per pixel.
QPixmap LampPicture(int size, double devicePixelRatio = 1.0);
// The same as the windows' icon.
QIcon AppIcon();

}  // namespace veltaro::app
