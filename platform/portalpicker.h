// The desktop portal's colour pick (org.freedesktop.portal.Screenshot.PickColor) on the session bus, for
// sessions where a program may not read the screen itself, as on Wayland.
#pragma once

#include "colour/tcolor.h"

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

class QDBusPendingCallWatcher;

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
    // Asks the portal for a colour; answers once through picked, cancelled or failed.
    void pick();
    bool isPicking() const { return m_picking; }

Q_SIGNALS:
    void availabilityKnown(bool available, const QString &reason);
    void picked(TColor colour);
    void cancelled();
    void failed(const QString &message);

private Q_SLOTS:
    void onResponse(uint response, const QVariantMap &results);

private:
    void listenAt(const QString &path);
    void stopListening();
    void finishWithFailure(const QString &message);

    QDBusConnection m_bus;
    // The bus's own limit: the portal is started on demand by the bus, and on a busy or freshly started
    // desktop its first answer can take seconds. A check that gave up sooner would leave the pick disabled.
    int m_timeout = 25000;
    bool m_picking = false;
    QString m_requestPath;
};

// The colour of a portal's answer: three doubles 0..1 in a structure, rounded to 0..255. False when the
// value has another form.
bool PortalColour(const QVariant &value, TColor *colour);

} // namespace platform
