// The X server's own view of the screen: the pointer and the pixels in device pixels, exact also where the
// toolkit scales its windows, since a scaled logical position names only every second pixel.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

class QScreen;

namespace platform {

// True when the program talks to an X server (and the build can read its pixels).
bool HaveX11Pixels();
// The pointer on the root window in device pixels; (-1, -1) when it cannot be read.
QPoint X11PointerPosition();
// The device pixels of the root window in the square of the given side centred on the point; pixels
// beyond the root's edges are black. A null image when the server's pixel layout is not 24-bit RGB.
QImage X11ScreenPixels(const QPoint &centre, int side);
// Waits until the server has done what the program asked of it so far, so that a grab given up is free
// for the other programs before the next event.
void X11Sync();
// Moves the pointer to the device pixel, clamped to the root window; false when there is no X server.
bool X11WarpPointer(const QPoint &device);

// Device pixels to the toolkit's logical coordinates and back. A screen keeps its top-left corner in
// both; only its size is scaled by its pixel ratio.
QPointF LogicalFromDevice(const QPoint &device);
// The toolkit keeps the fraction of a scaled pointer position, so the device pixel comes back whole.
QPoint DeviceFromLogical(const QPointF &logical);
QRect DeviceGeometry(const QScreen *screen);

} // namespace platform
