#include "widgets/magnifier.h"

#include "platform/application.h"
#include "platform/screenpixels.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace widgets {

namespace {

constexpr int Border = 1;
constexpr int CaptionHeight = 18;
// Far enough from the hot spot that the window never covers the pixels it shows.
constexpr int Offset = 24;
// The window maps a moment after it is shown, and only a mapped window can take the pointer.
constexpr int GrabRetryMs = 20;
constexpr int GrabTries = 100;

// Qt hands a pointer event only its logical position, which at a ratio of 2 names every second device
// pixel; the server's pointer names them all. It is taken when it lies within a logical pixel of the
// event's position, so a pointer that moved on since the event cannot pick elsewhere.
QPoint deviceSpot(const QMouseEvent *event)
{
    const QPoint server = platform::X11PointerPosition();
    const QPointF logical = event->globalPosition();
    const QPointF back = platform::LogicalFromDevice(server);
    if (server.x() >= 0 && qAbs(back.x() - logical.x()) < 1 && qAbs(back.y() - logical.y()) < 1)
        return server;
    return platform::DeviceFromLogical(event->globalPosition());
}

} // namespace

TMagnifier::TMagnifier(TLanguage notation, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus),
      m_notation(notation)
{
    setObjectName(QStringLiteral("magnifier"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAccessibleName(QStringLiteral("Magnifier"));
    // Over the other windows the grab shows this window's cursor.
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFixedSize(Side * Zoom + 2 * Border, Side * Zoom + 2 * Border + CaptionHeight);
    m_grabRetry = new QTimer(this);
    m_grabRetry->setInterval(GrabRetryMs);
    connect(m_grabRetry, &QTimer::timeout, this, [this]() { platform::Guard([this]() { tryGrab(); }); });
}

TMagnifier::~TMagnifier()
{
    finish();
}

void TMagnifier::start()
{
    if (m_active)
        return;
    m_active = true;
    follow(platform::X11PointerPosition());
    show();
    m_grabTries = 0;
    tryGrab();
}

void TMagnifier::tryGrab()
{
    QWindow *window = windowHandle();
    if (window && window->isExposed() && window->setMouseGrabEnabled(true)) {
        if (window->setKeyboardGrabEnabled(true)) {
            m_grabRetry->stop();
            m_holding = true;
            return;
        }
        window->setMouseGrabEnabled(false);
    }
    if (++m_grabTries < GrabTries) {
        m_grabRetry->start();
        return;
    }
    m_grabRetry->stop();
    finish();
    Q_EMIT failed(QStringLiteral("Another program holds the pointer; the colour could not be picked."));
}

TColor TMagnifier::centreColour() const
{
    if (m_pixels.isNull())
        return TColor::fromRgb(0, 0, 0);
    const QRgb centre = m_pixels.pixel(Reach, Reach);
    return TColor::fromRgb(qRed(centre), qGreen(centre), qBlue(centre));
}

QString TMagnifier::centreText() const
{
    return colour::FormatColor(m_notation, centreColour());
}

void TMagnifier::follow(const QPoint &device)
{
    if (device.x() < 0)
        return;
    m_hotSpot = device;
    m_pixels = platform::X11ScreenPixels(device, Side);
    // Below and right of the pointer, or on the other side where the screen ends.
    const QPoint pointer = platform::LogicalFromDevice(device).toPoint();
    QRect place(pointer + QPoint(Offset, Offset), size());
    if (const QScreen *screen = QGuiApplication::screenAt(pointer)) {
        const QRect room = screen->geometry();
        if (place.right() > room.right())
            place.moveRight(pointer.x() - Offset);
        if (place.bottom() > room.bottom())
            place.moveBottom(pointer.y() - Offset);
    }
    move(place.topLeft());
    update();
}

void TMagnifier::paintEvent(QPaintEvent *)
{
    platform::Guard([this]() {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        const QRect cells(Border, Border, Side * Zoom, Side * Zoom);
        if (!m_pixels.isNull())
            painter.drawImage(cells, m_pixels);
        // Black inside white, so that the frame shows on any colour.
        const QRect centre(cells.left() + Reach * Zoom, cells.top() + Reach * Zoom, Zoom, Zoom);
        painter.setPen(Qt::white);
        painter.drawRect(centre.adjusted(-2, -2, 1, 1));
        painter.setPen(Qt::black);
        painter.drawRect(centre.adjusted(-1, -1, 0, 0));
        const QRect caption(0, cells.bottom() + 1, width(), CaptionHeight);
        painter.setPen(Qt::white);
        painter.drawText(caption, Qt::AlignCenter, centreText());
    });
}

void TMagnifier::mouseMoveEvent(QMouseEvent *event)
{
    platform::Guard([&]() { follow(deviceSpot(event)); });
}

void TMagnifier::mousePressEvent(QMouseEvent *event)
{
    platform::Guard([&]() {
        // The pixel under the click itself, also when no move came before it.
        follow(deviceSpot(event));
        if (event->button() == Qt::LeftButton) {
            const TColor colour = centreColour();
            const bool known = !m_pixels.isNull();
            finish();
            if (known)
                Q_EMIT picked(colour);
            else
                Q_EMIT failed(QStringLiteral("The screen's pixels could not be read."));
        } else if (event->button() == Qt::RightButton) {
            finish();
            Q_EMIT cancelled();
        }
    });
}

void TMagnifier::keyPressEvent(QKeyEvent *event)
{
    platform::Guard([&]() {
        if (event->key() == Qt::Key_Escape) {
            finish();
            Q_EMIT cancelled();
        }
    });
}

void TMagnifier::finish()
{
    if (!m_active)
        return;
    m_active = false;
    m_holding = false;
    m_grabRetry->stop();
    if (QWindow *window = windowHandle()) {
        window->setKeyboardGrabEnabled(false);
        window->setMouseGrabEnabled(false);
    }
    hide();
}

} // namespace widgets
