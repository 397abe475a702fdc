#include "platform/services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QTime>
#include <QUrl>

#include <climits>
#include <unistd.h>

#ifdef HUEMILL_HAVE_XCB
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {
std::unique_ptr<Services> &current()
{
    static std::unique_ptr<Services> instance = std::make_unique<DesktopServices>();
    return instance;
}
} // namespace

Services &services()
{
    return *current();
}

void installServices(std::unique_ptr<Services> replacement)
{
    current() = std::move(replacement);
}

namespace {
QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

// The toolkit never leaves a window title empty: it falls back to the application's name. On X11 the
// window manager shows the legacy title when the modern one is absent, and that one stays as set.
void showUntitled(QWidget *window)
{
#ifdef HUEMILL_HAVE_XCB
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Other platforms may offer an X connection of their own, without managed windows on it.
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    xcb_connection_t *connection = x11->connection();
    if (!connection)
        return;
    static constexpr char name[] = "_NET_WM_NAME";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return;
    xcb_delete_property(connection, xcb_window_t(window->winId()), atom->atom);
    std::free(atom);
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}
} // namespace

MessageResult DesktopServices::showMessage(const MessageRequest &request)
{
    QMessageBox box(boxIcon(request.icon), request.caption, request.text,
                    request.buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                                : QMessageBox::Ok);
    // Messages quote what the user typed; never let it be read as markup.
    box.setTextFormat(Qt::PlainText);
    if (request.caption.isEmpty())
        showUntitled(&box);
    return box.exec() == QMessageBox::Ok ? MessageResult::Ok : MessageResult::Cancel;
}

void DesktopServices::shellOpen(const QString &target)
{
    // Tolerant: the mail links carry blanks in their query, which the opener receives percent-encoded.
    const QUrl url(target, QUrl::TolerantMode);
    // Only what the program itself hands over is opened: web pages and mail links, nothing local.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                           scheme != QLatin1String("mailto")))
        return;
    QDesktopServices::openUrl(url);
}

QByteArray DesktopServices::executablePath()
{
    // Qt's own answer is text: a name that is not valid UTF-8 would come back empty or changed.
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length > 0 && size_t(length) < sizeof path)
        return QByteArray(path, length);
    return QFile::encodeName(QCoreApplication::applicationFilePath());
}

std::uint32_t DesktopServices::timeOfDaySeed()
{
    return std::uint32_t(QTime::currentTime().msecsSinceStartOfDay());
}

} // namespace platform
