#include "widgets/magnifier.h"

#include "platform/application.h"
#include "platform/screenpixels.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace widgets {

namespace {

constexpr int Border = 1;
constexpr int CaptionHeight = 18;
// Far enough from the hot spot that the window never covers the pixels it shows.
constexpr int Offset = 24;
// The arrow keys' steps in device pixels, without and with Shift.
constexpr int KeyStep = 1;
constexpr int ShiftKeyStep = 10;

QString BlockedMessage()
{
    return QStringLiteral("Another window is waiting for an answer; the colour could not be picked.");
}

// True when a modal window that is not this window nor one of its own keeps its input from it.
bool blockedByModal(QWindow *window)
{
    QWindow *modal = QGuiApplication::modalWindow();
    return window && modal && modal != window && !modal->isAncestorOf(window, QWindow::IncludeTransients);
}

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
    setAccessibleDescription(keysHint());
    // Over the other windows the grab shows this window's cursor.
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFixedSize(Side * Zoom + 2 * Border, Side * Zoom + 2 * Border + 3 * CaptionHeight);
    // The hint wraps to two lines, in a face small enough to fit them.
    m_hintFont = font();
    const QRect hintRoom(0, 0, width() - 2 * Border, 2 * CaptionHeight);
    while (
        m_hintFont.pointSizeF() > 5 &&
        !hintRoom.contains(
            QFontMetrics(m_hintFont).boundingRect(hintRoom, Qt::AlignCenter | Qt::TextWordWrap, keysHint())))
        m_hintFont.setPointSizeF(m_hintFont.pointSizeF() - 0.5);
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
    // Only a window on the screen can take the pointer: the grab waits for the window's expose.
    create();
    windowHandle()->installEventFilter(this);
    show();
    if (blockedByModal(windowHandle()))
        fail(BlockedMessage());
    else if (windowHandle()->isExposed())
        takeInput();
}

QString TMagnifier::keysHint()
{
    return QStringLiteral("Arrow keys move, Enter picks, Esc cancels");
}

void TMagnifier::takeInput()
{
    QWindow *window = windowHandle();
    if (blockedByModal(window)) {
        fail(BlockedMessage());
        return;
    }
    if (window->setMouseGrabEnabled(true)) {
        if (window->setKeyboardGrabEnabled(true)) {
            m_holding = true;
            return;
        }
        window->setMouseGrabEnabled(false);
    }
    fail(QStringLiteral("Another program holds the pointer; the colour could not be picked."));
}

void TMagnifier::fail(const QString &message)
{
    finish();
    Q_EMIT failed(message);
}

TColor TMagnifier::centreColor() const
{
    if (m_pixels.isNull())
        return TColor::fromRgb(0, 0, 0);
    const QRgb centre = m_pixels.pixel(Reach, Reach);
    return TColor::fromRgb(qRed(centre), qGreen(centre), qBlue(centre));
}

QString TMagnifier::centreText() const
{
    return color::FormatColor(m_notation, centreColor());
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
        painter.setPen(QColor(0xC0, 0xC0, 0xC0));
        painter.setFont(m_hintFont);
        painter.drawText(QRect(Border, caption.bottom() + 1, width() - 2 * Border, 2 * CaptionHeight),
                         Qt::AlignCenter | Qt::TextWordWrap, keysHint());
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
            take();
        } else if (event->button() == Qt::RightButton) {
            finish();
            Q_EMIT cancelled();
        }
    });
}

void TMagnifier::keyPressEvent(QKeyEvent *event)
{
    platform::Guard([&]() {
        const int step = event->modifiers() & Qt::ShiftModifier ? ShiftKeyStep : KeyStep;
        QPoint move;
        switch (event->key()) {
        case Qt::Key_Escape:
            finish();
            Q_EMIT cancelled();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            take();
            return;
        case Qt::Key_Left:
            move = {-step, 0};
            break;
        case Qt::Key_Right:
            move = {step, 0};
            break;
        case Qt::Key_Up:
            move = {0, -step};
            break;
        case Qt::Key_Down:
            move = {0, step};
            break;
        default:
            return;
        }
        QPoint from = platform::X11PointerPosition();
        if (from.x() < 0)
            from = m_hotSpot;
        // The server's own move, so that the pointer shows where the pick is; the motion it reports
        // comes back through mouseMoveEvent at the same pixel.
        if (platform::X11WarpPointer(from + move))
            follow(platform::X11PointerPosition());
    });
}

bool TMagnifier::event(QEvent *event)
{
    // A modal window shown during the pick takes the input away from this window, while the grab keeps
    // it from every other program: the pick gives way.
    if (event->type() == QEvent::WindowBlocked && m_active) {
        platform::Guard([this]() { fail(BlockedMessage()); });
    }
    return QWidget::event(event);
}

bool TMagnifier::eventFilter(QObject *watched, QEvent *event)
{
    // The window's state says exposed by the time its expose event comes.
    if (event->type() == QEvent::Expose && watched == windowHandle() && m_active && !m_holding &&
        windowHandle()->isExposed())
        platform::Guard([this]() { takeInput(); });
    return QWidget::eventFilter(watched, event);
}

void TMagnifier::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Hidden by anything but its own end (its window closed with another): the grab goes with it.
    if (m_active) {
        finish();
        Q_EMIT cancelled();
    }
}

void TMagnifier::take()
{
    const TColor color = centreColor();
    const bool known = !m_pixels.isNull();
    finish();
    if (known)
        Q_EMIT picked(color);
    else
        Q_EMIT failed(QStringLiteral("The screen's pixels could not be read."));
}

void TMagnifier::finish()
{
    if (!m_active)
        return;
    m_active = false;
    m_holding = false;
    if (QWindow *window = windowHandle()) {
        window->setKeyboardGrabEnabled(false);
        window->setMouseGrabEnabled(false);
    }
    hide();
    platform::X11Sync();
}

} // namespace widgets
