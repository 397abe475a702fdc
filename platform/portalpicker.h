// The desktop portal's colour pick (org.freedesktop.portal.Screenshot.PickColor) on the session bus, for
// sessions where a program may not read the screen itself, as on Wayland.
#pragma once

#include "color/tcolor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QList>
#include <QObject>
#include <QVariantMap>
#include <functional>

class QDBusMessage;
class QDBusServiceWatcher;

namespace platform {

class PortalPicker : public QObject
{
    Q_OBJECT

public:
    explicit PortalPicker(QObject *parent = nullptr);
    explicit PortalPicker(const QDBusConnection &bus, QObject *parent = nullptr);
    ~PortalPicker() override;

    // How long a method call may wait for the portal's reply; the user's pick itself has no limit.
    void setCallTimeout(int milliseconds);
    int callTimeout() const { return m_timeout; }

    // Asks whether the portal offers PickColor; answers through availabilityKnown.
    void checkAvailability();
    // Asks the portal for a colour; answers once through picked, cancelled or failed, and ends when the
    // portal can no longer answer (its owner left the bus, or it dropped the request unanswered).
    void pick();
    bool isPicking() const { return m_picking; }

Q_SIGNALS:
    void availabilityKnown(bool available, const QString &reason);
    void picked(TColor color);
    void cancelled();
    void failed(const QString &message);

private Q_SLOTS:
    void onResponse(const QDBusMessage &message);

private:
    void onOwnerChanged(const QString &oldOwner);
    void checkRequestLives();
    void answer(uint response, const QVariantMap &results);
    void finish();
    void finishWithFailure(const QString &message);
    void confirmOwnerStays();
    void callDuringPick(const QDBusMessage &call, std::function<void(const QDBusPendingCall &)> answered);

    QDBusConnection m_bus;
    // The bus's own limit: the portal is started on demand by the bus, and on a busy or freshly started
    // desktop its first answer can take seconds. A check that gave up sooner would leave the pick disabled.
    int m_timeout = 25000;
    bool m_picking = false;
    // Tells a late reply to an earlier pick from one to this pick.
    quint64 m_pickNumber = 0;
    bool m_listening = false;
    // The documented request path, and the handle the portal gave, which an older portal chooses itself.
    QString m_predictedPath;
    QString m_handle;
    // The portal's unique name that took the request: the request ends with it.
    QString m_owner;
    // An answer from the portal on a path of no request of ours, seen before the handle came.
    // Answers heard before the handle came, on paths not predicted: one may be the handle's own. Any
    // program on the bus can send them, so only the first few are kept.
    static constexpr qsizetype MaxStrayAnswers = 8;
    QList<QDBusMessage> m_strayAnswers;
    QDBusServiceWatcher *m_ownerWatch = nullptr;
};

// The colour of a portal's answer: three finite doubles 0..1 in a structure, rounded to 0..255. Otherwise
// the reason the answer holds no colour, and the colour is left as it was.
QString ReadPortalColor(const QVariant &value, TColor *color);

} // namespace platform
