// A stand-in for the desktop portal's Screenshot interface on the session bus, answering PickColor as told:
//   stand_in_portal color R G B      status 0 with the colour (three doubles 0..1, "nan" and "inf" too)
//   stand_in_portal cancel | fail    status 1 | 2
//   stand_in_portal silent           never answers the call itself
//   stand_in_portal old              version 1, which has no PickColor
//   stand_in_portal version T VALUE  the version as D-Bus type T (u, i, d or s); picks answer as cancel
//   stand_in_portal exit             returns the request's handle, then leaves the bus without an answer
//   stand_in_portal elsewhere        answers a colour on a request path it never gave, and drops the request
//   stand_in_portal own-handle       returns a handle of its own, as before the documented rule, answers
//                                    there
//   stand_in_portal own-handle-predicted   the same handle, but answers on the documented path
//   stand_in_portal own-handle-hasty a handle of its own, answered there before the call's reply
//   stand_in_portal signature SIG    answers on the request's path with arguments u, sa{sv} or none
//   stand_in_portal hasty            answers a colour before the call's reply, as a quick portal may
// While a request waits for its answer its Request object is on the bus at the handle, as the portal's is.
// It prints "ready" once the portal's name is its own.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTimer>
#include <cstdio>

namespace {

const QString RequestRoot = QStringLiteral("/org/freedesktop/portal/desktop/request/");

} // namespace

class Request : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public Q_SLOTS:
    void Close() { deleteLater(); }
};

class Screenshot : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(QVariant version READ version)

public:
    explicit Screenshot(const QStringList &mode) : m_mode(mode) {}
    QVariant version() const
    {
        const QString how = m_mode.value(0);
        if (how == QLatin1String("old"))
            return QVariant(uint(1));
        if (how != QLatin1String("version"))
            return QVariant(uint(2));
        const QString type = m_mode.value(1);
        const QString value = m_mode.value(2);
        if (type == QLatin1String("i"))
            return QVariant(value.toInt());
        if (type == QLatin1String("d"))
            return QVariant(value.toDouble());
        if (type == QLatin1String("s"))
            return QVariant(value);
        return QVariant(value.toUInt());
    }

public Q_SLOTS:
    QDBusObjectPath PickColor(const QString &, const QVariantMap &options, const QDBusMessage &message)
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        const QString how = m_mode.value(0);
        if (how == QLatin1String("old")) {
            bus.send(message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method")));
            return {};
        }
        if (how == QLatin1String("silent")) {
            message.setDelayedReply(true);
            m_unanswered.append(message);
            return {};
        }
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString predicted = RequestRoot + sender + QLatin1Char('/') +
                                  options.value(QStringLiteral("handle_token")).toString();
        QString handle = predicted;
        QString answerAt = predicted;
        if (how.startsWith(QLatin1String("own-handle"))) {
            handle = RequestRoot + sender + QStringLiteral("/own%1").arg(++m_requests);
            answerAt = how == QLatin1String("own-handle-predicted") ? predicted : handle;
        } else if (how == QLatin1String("elsewhere")) {
            answerAt = RequestRoot + sender + QStringLiteral("/elsewhere%1").arg(++m_requests);
        }
        if (how == QLatin1String("hasty") || how == QLatin1String("own-handle-hasty")) {
            QDBusMessage response = QDBusMessage::createSignal(
                answerAt, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            response.setArguments(arguments(how));
            bus.send(response);
            return QDBusObjectPath(handle);
        }
        auto *request = new Request;
        bus.registerObject(handle, request, QDBusConnection::ExportAllSlots);
        if (how == QLatin1String("exit")) {
            // Once the reply is out: a call to the bus returns only after everything sent before it.
            QTimer::singleShot(0, this, []() {
                QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("x.y"));
                QCoreApplication::exit(0);
            });
            return QDBusObjectPath(handle);
        }
        // The answer comes after the call's reply, as the user's pick would.
        QTimer::singleShot(0, request, [this, request, handle, answerAt, how]() {
            QDBusMessage response = QDBusMessage::createSignal(
                answerAt, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            if (how == QLatin1String("signature"))
                response.setArguments(wrongArguments(m_mode.value(1)));
            else
                response.setArguments(arguments(how));
            QDBusConnection::sessionBus().unregisterObject(handle);
            QDBusConnection::sessionBus().send(response);
            request->deleteLater();
        });
        return QDBusObjectPath(handle);
    }

private:
    QVariantList arguments(const QString &how) const
    {
        QVariantMap results;
        uint status = 2;
        if (how == QLatin1String("color") || how == QLatin1String("elsewhere") ||
            how == QLatin1String("hasty") || how.startsWith(QLatin1String("own-handle"))) {
            status = 0;
            const QStringList channels =
                how == QLatin1String("color") ? m_mode.mid(1) : QStringList{"0.2", "0.5", "1"};
            QDBusArgument color;
            color.beginStructure();
            color << channels.value(0).toDouble() << channels.value(1).toDouble()
                  << channels.value(2).toDouble();
            color.endStructure();
            results.insert(QStringLiteral("color"), QVariant::fromValue(color));
        } else if (how == QLatin1String("cancel") || how == QLatin1String("version")) {
            status = 1;
        }
        return {status, results};
    }
    static QVariantList wrongArguments(const QString &signature)
    {
        if (signature == QLatin1String("u"))
            return {uint(0)};
        if (signature == QLatin1String("sa{sv}"))
            return {QStringLiteral("0"), QVariantMap{}};
        return {};
    }

    QStringList m_mode;
    QList<QDBusMessage> m_unanswered;
    int m_requests = 0;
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

#include "standinportal.moc"
