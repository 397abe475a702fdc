#include "platform/screenpixels.h"

#include <QGuiApplication>
#include <QScreen>

#ifdef HUEMILL_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
#endif

namespace platform {

#ifdef HUEMILL_HAVE_XCB
namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t *connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_screen_t *rootScreen(xcb_connection_t *x)
{
    return xcb_setup_roots_iterator(xcb_get_setup(x)).data;
}

// Only the layout every current server uses: 24 bits of depth in 32-bit pixels, blue in the low byte.
bool plainTrueColor(xcb_connection_t *x, std::uint8_t depth)
{
    if (depth != 24 && depth != 32)
        return false;
    const xcb_setup_t *setup = xcb_get_setup(x);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats)) {
        if (formats.data->depth == depth)
            return formats.data->bits_per_pixel == 32;
    }
    return false;
}

} // namespace

bool HaveX11Pixels()
{
    return connection() != nullptr;
}

QPoint X11PointerPosition()
{
    xcb_connection_t *x = connection();
    if (!x)
        return {-1, -1};
    const Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(x, xcb_query_pointer(x, rootScreen(x)->root), nullptr));
    if (!pointer)
        return {-1, -1};
    return {pointer->root_x, pointer->root_y};
}

QImage X11ScreenPixels(const QPoint &centre, int side)
{
    xcb_connection_t *x = connection();
    if (!x || side <= 0)
        return {};
    const xcb_screen_t *screen = rootScreen(x);
    const QRect wanted(centre.x() - side / 2, centre.y() - side / 2, side, side);
    // The server refuses a request that reaches past the root's edges.
    const QRect inside = wanted & QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::black);
    if (inside.isEmpty())
        return image;
    const Reply<xcb_get_image_reply_t> reply(
        xcb_get_image_reply(x,
                            xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                                          std::int16_t(inside.x()), std::int16_t(inside.y()),
                                          std::uint16_t(inside.width()), std::uint16_t(inside.height()), ~0u),
                            nullptr));
    if (!reply || !plainTrueColor(x, reply->depth))
        return {};
    const int length = xcb_get_image_data_length(reply.get());
    const std::uint8_t *data = xcb_get_image_data(reply.get());
    // Each row is padded to the server's scanline unit; for 32-bit pixels that is the row itself.
    const int stride = inside.width() * 4;
    if (length < stride * inside.height())
        return {};
    for (int row = 0; row < inside.height(); ++row) {
        const auto *source = reinterpret_cast<const quint32 *>(data + row * stride);
        auto *target = reinterpret_cast<QRgb *>(image.scanLine(inside.y() - wanted.y() + row));
        for (int column = 0; column < inside.width(); ++column)
            target[inside.x() - wanted.x() + column] = 0xFF000000u | (source[column] & 0x00FFFFFFu);
    }
    return image;
}

void X11Sync()
{
    if (xcb_connection_t *x = connection())
        std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

bool X11WarpPointer(const QPoint &device)
{
    xcb_connection_t *x = connection();
    if (!x)
        return false;
    const xcb_screen_t *screen = rootScreen(x);
    const int column = qBound(0, device.x(), screen->width_in_pixels - 1);
    const int row = qBound(0, device.y(), screen->height_in_pixels - 1);
    xcb_warp_pointer(x, XCB_NONE, screen->root, 0, 0, 0, 0, std::int16_t(column), std::int16_t(row));
    xcb_flush(x);
    return true;
}

#else

bool HaveX11Pixels()
{
    return false;
}

QPoint X11PointerPosition()
{
    return {-1, -1};
}

QImage X11ScreenPixels(const QPoint &, int)
{
    return {};
}

void X11Sync() {}

bool X11WarpPointer(const QPoint &)
{
    return false;
}

#endif

QRect DeviceGeometry(const QScreen *screen)
{
    const QRect logical = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    return {logical.topLeft(), QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio))};
}

QPointF LogicalFromDevice(const QPoint &device)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        const QRect native = DeviceGeometry(screen);
        if (native.contains(device))
            return QPointF(native.topLeft()) +
                   QPointF(device - native.topLeft()) / screen->devicePixelRatio();
    }
    return QPointF(device);
}

QPoint DeviceFromLogical(const QPointF &logical)
{
    const QScreen *screen = QGuiApplication::screenAt(logical.toPoint());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return logical.toPoint();
    const QPointF origin = screen->geometry().topLeft();
    return (origin + (logical - origin) * screen->devicePixelRatio()).toPoint();
}

} // namespace platform
