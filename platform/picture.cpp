/*
 * Makes transparent pixmaps sized in device pixels.
 */
#include "platform/picture.h"

#include <QGuiApplication>

namespace platform {

QPixmap BlankPicture(const QSize &size)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // At ratio 2, a size of 100 by 50 becomes 200 by 100 pixels.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace platform
