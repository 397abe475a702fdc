/*
 * Asks the desktop portal over D-Bus for a colour from the screen without blocking.
 * checkAvailability reads the version of the Screenshot interface and answers through
 * availabilityKnown. pick starts listening and then sends PickColor; the reply to that call brings
 * only the path of the request, while the colour comes in a Response signal that reaches
 * onResponse. m_picking and m_requestPath hold the state of the one pick under way, and both are
 * cleared before its outcome is emitted.
 */
#include "platform/portalpicker.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString DesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
// PickColor came with version 2 of the Screenshot interface.
constexpr uint FirstPickingVersion = 2;

QString NoPortal()
{
    return QStringLiteral("No desktop portal is running to pick a colour from the screen.");
}

QString NoPickColor()
{
    return QStringLiteral("The desktop portal cannot pick colours from the screen.");
}

QString Unanswered()
{
    return QStringLiteral("The desktop portal did not answer.");
}

QString ReasonOf(const QDBusError &error)
{
    // Serves both calls: an unknown property from the version query and an unknown method from
    // PickColor alike mean that picking is not offered.
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::Disconnected:
        return NoPortal();
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return Unanswered();
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownProperty:
    case QDBusError::InvalidArgs:
        return NoPickColor();
    default:
        break;
    }
    return QStringLiteral("The desktop portal failed: %1").arg(error.message());
}

int Channel(double share)
{
    // Must come before the clamp, which lets NaN through to lround, where the result is
    // unspecified. Infinity gives 0 too, not 255.
    if (!std::isfinite(share))
        return 0;
    // Rounds to the nearest step: 0.5 gives 127.5 and so 128, and 1.2 is clamped to 255.
    return int(std::lround(std::clamp(share, 0.0, 1.0) * 255.0));
}

} // namespace

bool PortalColour(const QVariant &value, TColor *colour)
{
    if (!value.canConvert<QDBusArgument>())
        return false;
    const QDBusArgument argument = value.value<QDBusArgument>();
    // Verified before anything is extracted, so three doubles are there to read; on a refusal
    // *colour stays untouched.
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return false;
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    *colour = TColor::fromRgb(Channel(red), Channel(green), Channel(blue));
    return true;
}

PortalPicker::PortalPicker(QObject *parent) : PortalPicker(QDBusConnection::sessionBus(), parent) {}

PortalPicker::PortalPicker(const QDBusConnection &bus, QObject *parent) : QObject(parent), m_bus(bus) {}

PortalPicker::~PortalPicker()
{
    // A pick still under way ends without a signal, and the call watchers go with the picker as
    // its children.
    stopListening();
}

void PortalPicker::setCallTimeout(int milliseconds)
{
    // Applies to later calls and limits only the wait for a method's reply, not the time the user
    // takes to choose.
    m_timeout = milliseconds;
}

void PortalPicker::checkAvailability()
{
    if (!m_bus.isConnected()) {
        // Emitted before this method returns, so receivers must be connected before the call.
        Q_EMIT availabilityKnown(false, QStringLiteral("There is no session bus to reach a desktop portal."));
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        Service, DesktopPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << ScreenshotInterface << QStringLiteral("version");
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get, m_timeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isError()) {
            Q_EMIT availabilityKnown(false, ReasonOf(reply.error()));
            return;
        }
        bool number = false;
        const uint version = reply.value().variant().toUInt(&number);
        // A version that does not read as a number counts as too old.
        if (!number || version < FirstPickingVersion)
            Q_EMIT availabilityKnown(false, NoPickColor());
        else
            Q_EMIT availabilityKnown(true, QString());
    });
}

void PortalPicker::pick()
{
    // A second request during a pick is dropped without a signal; the first one's outcome still
    // comes.
    if (m_picking)
        return;
    if (!m_bus.isConnected()) {
        Q_EMIT failed(QStringLiteral("There is no session bus to reach a desktop portal."));
        return;
    }
    m_picking = true;
    // The portal names the request after our unique name and this token, so the answer can be awaited
    // before the call goes out and none slips past.
    const QString token = QStringLiteral("huemill%1").arg(QRandomGenerator::global()->generate());
    // A unique name of ":1.42" becomes "1_42", so with token "huemill7" the path ends in
    // "/request/1_42/huemill7".
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    listenAt(QStringLiteral("%1/request/%2/%3").arg(DesktopPath, sender, token));

    QDBusMessage call = QDBusMessage::createMethodCall(Service, DesktopPath, ScreenshotInterface,
                                                       QStringLiteral("PickColor"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *reply) {
        reply->deleteLater();
        // The Response signal may overtake this reply; the pick is then over, and listening again
        // would leave a subscription behind.
        if (!m_picking)
            return;
        const QDBusPendingReply<QDBusObjectPath> handle = *reply;
        if (handle.isError()) {
            finishWithFailure(ReasonOf(handle.error()));
            return;
        }
        // An older portal chooses the path itself.
        if (handle.value().path() != m_requestPath)
            listenAt(handle.value().path());
    });
}

void PortalPicker::onResponse(uint response, const QVariantMap &results)
{
    if (!m_picking)
        return;
    // Cleared before any signal goes out, so a receiver can call pick() again straight away.
    m_picking = false;
    stopListening();
    switch (response) {
    case 0: {
        TColor colour;
        // A missing "color" entry yields an invalid variant, which PortalColour refuses, so it
        // ends as a failure.
        if (PortalColour(results.value(QStringLiteral("color")), &colour))
            Q_EMIT picked(colour);
        else
            Q_EMIT failed(QStringLiteral("The desktop portal gave no colour."));
        return;
    }
    case 1:
        Q_EMIT cancelled();
        return;
    default:
        break;
    }
    Q_EMIT failed(QStringLiteral("The desktop portal could not pick a colour."));
}

void PortalPicker::listenAt(const QString &path)
{
    // Only one path is listened to at a time; the old subscription goes before its path is
    // overwritten, since disconnecting needs that path.
    stopListening();
    m_requestPath = path;
    m_bus.connect(Service, m_requestPath, RequestInterface, QStringLiteral("Response"), this,
                  SLOT(onResponse(uint, QVariantMap)));
}

void PortalPicker::stopListening()
{
    // An empty path means that nothing is subscribed, so repeated calls do nothing.
    if (m_requestPath.isEmpty())
        return;
    m_bus.disconnect(Service, m_requestPath, RequestInterface, QStringLiteral("Response"), this,
                     SLOT(onResponse(uint, QVariantMap)));
    m_requestPath.clear();
}

void PortalPicker::finishWithFailure(const QString &message)
{
    // Keeps the order of onResponse: state first, signal last.
    m_picking = false;
    stopListening();
    Q_EMIT failed(message);
}

} // namespace platform
