// A stand-in for the desktop portal's Screenshot interface on the session bus, answering PickColor as told:
//   stand_in_portal color R G B    status 0 with the colour (three doubles 0..1)
//   stand_in_portal cancel | fail  status 1 | 2
//   stand_in_portal silent         never answers the call itself
//   stand_in_portal old            version 1, which has no PickColor
// It prints "ready" once the portal's name is its own.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>
#include <cstdio>

class Screenshot : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)

public:
    explicit Screenshot(const QStringList &mode) : m_mode(mode) {}
    uint version() const { return m_mode.value(0) == QLatin1String("old") ? 1 : 2; }

public Q_SLOTS:
    QDBusObjectPath PickColor(const QString &, const QVariantMap &options, const QDBusMessage &message)
    {
        const QString how = m_mode.value(0);
        if (how == QLatin1String("old")) {
            QDBusConnection::sessionBus().send(
                message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method")));
            return {};
        }
        if (how == QLatin1String("silent")) {
            message.setDelayedReply(true);
            m_unanswered.append(message);
            return {};
        }
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        // The answer comes after the call's reply, as the user's pick would.
        QTimer::singleShot(0, this, [this, path, how]() {
            QDBusMessage response = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            QVariantMap results;
            uint status = 2;
            if (how == QLatin1String("color")) {
                status = 0;
                QDBusArgument colour;
                colour.beginStructure();
                colour << m_mode.value(1).toDouble() << m_mode.value(2).toDouble()
                       << m_mode.value(3).toDouble();
                colour.endStructure();
                results.insert(QStringLiteral("color"), QVariant::fromValue(colour));
            } else if (how == QLatin1String("cancel")) {
                status = 1;
            }
            response << status << results;
            QDBusConnection::sessionBus().send(response);
        });
        return QDBusObjectPath(path);
    }

private:
    QStringList m_mode;
    QList<QDBusMessage> m_unanswered;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Screenshot screenshot(app.arguments().mid(1));
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &screenshot,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "stand_in_portal: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "stand_in_portal.moc"
