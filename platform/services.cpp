#include "platform/services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QTime>
#include <QUrl>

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
} // namespace

MessageResult DesktopServices::showMessage(const MessageRequest &request)
{
    QMessageBox box(boxIcon(request.icon), request.caption, request.text,
                    request.buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                                : QMessageBox::Ok);
    // Messages quote what the user typed; never let it be read as markup.
    box.setTextFormat(Qt::PlainText);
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

QString DesktopServices::executablePath()
{
    return QCoreApplication::applicationFilePath();
}

std::uint32_t DesktopServices::timeOfDaySeed()
{
    return std::uint32_t(QTime::currentTime().msecsSinceStartOfDay());
}

} // namespace platform
