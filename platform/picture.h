// A blank picture for the program to draw on, made at the finest device pixel ratio among the screens, so
// that what is drawn stays sharp on a high-density screen and is only scaled down on the others.
#pragma once

#include <QPixmap>
#include <QSize>

namespace platform {

// Transparent; its device-independent size is size, so it is drawn on in the window's coordinates.
QPixmap BlankPicture(const QSize &size);

} // namespace platform
