#include "platform/portalpicker.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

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

QString NoBus()
{
    return QStringLiteral("There is no session bus to reach a desktop portal.");
}

QString Broken()
{
    return QStringLiteral("The desktop portal gave a broken answer.");
}

QString Stopped()
{
    return QStringLiteral("The desktop portal stopped before the pick was done.");
}

QString Dropped()
{
    return QStringLiteral("The desktop portal ended the pick without an answer.");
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
    return int(std::lround(std::clamp(share, 0.0, 1.0) * 255.0));
}

} // namespace

QString ReadPortalColor(const QVariant &value, TColor *color)
{
    const QString none = QStringLiteral("The desktop portal gave no colour.");
    if (!value.canConvert<QDBusArgument>())
        return none;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return none;
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    if (!std::isfinite(red) || !std::isfinite(green) || !std::isfinite(blue))
        return QStringLiteral("The desktop portal gave a colour channel that is not a finite number.");
    *color = TColor::fromRgb(Channel(red), Channel(green), Channel(blue));
    return {};
}

PortalPicker::PortalPicker(QObject *parent) : PortalPicker(QDBusConnection::sessionBus(), parent) {}

PortalPicker::PortalPicker(const QDBusConnection &bus, QObject *parent) : QObject(parent), m_bus(bus) {}

PortalPicker::~PortalPicker()
{
    finish();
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
        Q_EMIT availabilityKnown(false, NoBus());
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
        // The interface's version is a D-Bus "u"; a string, a signed or a fractional number is no version.
        const QVariant version = reply.value().variant();
        if (version.metaType() != QMetaType::fromType<uint>() || version.toUInt() < FirstPickingVersion)
            Q_EMIT availabilityKnown(false, NoPickColor());
        else
            Q_EMIT availabilityKnown(true, QString());
    });
}

void PortalPicker::pick()
{
    if (m_picking)
        return;
    if (!m_bus.isConnected()) {
        Q_EMIT failed(NoBus());
        return;
    }
    m_picking = true;
    ++m_pickNumber;
    if (!m_ownerWatch) {
        m_ownerWatch =
            new QDBusServiceWatcher(Service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(
            m_ownerWatch, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &oldOwner, const QString &) { onOwnerChanged(oldOwner); });
    }
    // The portal names the request after our unique name and this token, so the answer can be awaited
    // before the call goes out and none slips past. Every path is heard, for an older portal's own handle.
    const QString token = QStringLiteral("huemill%1").arg(QRandomGenerator::global()->generate());
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    m_predictedPath = QStringLiteral("%1/request/%2/%3").arg(DesktopPath, sender, token);
    m_listening = m_bus.connect(Service, QString(), RequestInterface, QStringLiteral("Response"), this,
                                SLOT(onResponse(QDBusMessage)));

    QDBusMessage call = QDBusMessage::createMethodCall(Service, DesktopPath, ScreenshotInterface,
                                                       QStringLiteral("PickColor"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    callDuringPick(call, [this](const QDBusPendingCall &reply) {
        const QDBusPendingReply<QDBusObjectPath> handle = reply;
        if (handle.isError()) {
            finishWithFailure(ReasonOf(handle.error()));
            return;
        }
        m_handle = handle.value().path();
        m_owner = handle.reply().service();
        // An answer may be taken before the reply that names its path, though sent after it.
        const QList<QDBusMessage> strays = std::exchange(m_strayAnswers, {});
        for (const QDBusMessage &stray : strays) {
            if (stray.path() == m_handle) {
                onResponse(stray);
                return;
            }
        }
        confirmOwnerStays();
        if (!strays.isEmpty())
            checkRequestLives();
    });
}

// The answer is taken only while the pick that asked is still on: a late one of an earlier pick is dropped.
void PortalPicker::callDuringPick(const QDBusMessage &call,
                                  std::function<void(const QDBusPendingCall &)> answered)
{
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeout), this);
    const quint64 number = m_pickNumber;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, number, answered = std::move(answered)](QDBusPendingCallWatcher *reply) {
                reply->deleteLater();
                if (m_picking && number == m_pickNumber)
                    answered(*reply);
            });
}

// A portal that leaves as soon as it has given the handle may be gone before its leaving can be matched to
// it: the bus's answer comes after everything the portal sent, so an owner other than the one that answered
// means it left.
void PortalPicker::confirmOwnerStays()
{
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    ask << Service;
    callDuringPick(ask, [this](const QDBusPendingCall &reply) {
        const QDBusPendingReply<QString> owner = reply;
        const bool left = owner.isError() ? owner.error().name() ==
                                                QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")
                                          : owner.value() != m_owner;
        if (left)
            finishWithFailure(Stopped());
    });
}

void PortalPicker::onResponse(const QDBusMessage &message)
{
    if (!m_picking)
        return;
    if (message.path() != m_predictedPath && message.path() != m_handle) {
        // Another request's answer, or ours sent astray: ours is still worth waiting for while it lives.
        if (m_handle.isEmpty()) {
            if (m_strayAnswers.size() < MaxStrayAnswers)
                m_strayAnswers.append(message);
        } else
            checkRequestLives();
        return;
    }
    const QVariantList arguments = message.arguments();
    if (message.signature() != QLatin1String("ua{sv}")) {
        finishWithFailure(Broken());
        return;
    }
    answer(arguments.at(0).toUInt(), qdbus_cast<QVariantMap>(arguments.at(1)));
}

void PortalPicker::onOwnerChanged(const QString &oldOwner)
{
    // Before the handle came, the call's own error reply tells of a portal that left, and once it has come,
    // the bus's word on who holds the name.
    if (m_picking && !m_owner.isEmpty() && oldOwner == m_owner)
        finishWithFailure(Stopped());
}

// The portal keeps a request's object on the bus for as long as the request can still be answered.
void PortalPicker::checkRequestLives()
{
    QDBusMessage introspect = QDBusMessage::createMethodCall(
        m_owner, m_handle, QStringLiteral("org.freedesktop.DBus.Introspectable"),
        QStringLiteral("Introspect"));
    callDuringPick(introspect, [this](const QDBusPendingCall &call) {
        const QDBusPendingReply<QString> reply = call;
        bool gone = false;
        if (reply.isError()) {
            const QDBusError::ErrorType type = reply.error().type();
            gone = type == QDBusError::UnknownObject || type == QDBusError::UnknownMethod ||
                   type == QDBusError::UnknownInterface;
        } else {
            gone = !reply.value().contains(QStringLiteral("name=\"%1\"").arg(RequestInterface));
        }
        if (gone)
            finishWithFailure(Dropped());
    });
}

void PortalPicker::answer(uint response, const QVariantMap &results)
{
    finish();
    switch (response) {
    case 0: {
        TColor color;
        const QString problem = ReadPortalColor(results.value(QStringLiteral("color")), &color);
        if (problem.isEmpty())
            Q_EMIT picked(color);
        else
            Q_EMIT failed(problem);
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

void PortalPicker::finish()
{
    m_picking = false;
    if (m_listening)
        m_bus.disconnect(Service, QString(), RequestInterface, QStringLiteral("Response"), this,
                         SLOT(onResponse(QDBusMessage)));
    m_listening = false;
    m_predictedPath.clear();
    m_handle.clear();
    m_owner.clear();
    m_strayAnswers.clear();
}

void PortalPicker::finishWithFailure(const QString &message)
{
    finish();
    Q_EMIT failed(message);
}

} // namespace platform
