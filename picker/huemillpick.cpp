// Picks one colour from the screen for huemill-color: "picked #RRGGBB" on the output and status 0,
// "cancelled" and status 1 when the user gives up, "failed REASON" and status 2 when there is no way to pick;
// the reason in the command line's style, for huemill-color to pass on.
// The output's word is what counts: a sanitizer or a crash also ends a process with a status, but never with
// that word.
//   huemill-pick [NOTATION]   the magnifier names the pixel in that notation's index (0 = HTML)
#include "color/notation.h"
#include "picker/screenpicker.h"
#include "platform/application.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {

void say(const QString &text, FILE *stream)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

void finish(int status, const QString &answer)
{
    say(answer, stdout);
    QCoreApplication::exit(status);
}

// The window's reasons are sentences; a command's message starts lower-case and has no full stop.
QString CommandLineStyle(QString reason)
{
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    // "X display" and other names keep their capital.
    if (reason.size() > 1 && reason.at(1).isLower())
        reason[0] = reason.at(0).toLower();
    return reason;
}

void fail(const QString &reason)
{
    finish(2, QStringLiteral("failed ") + CommandLineStyle(reason));
}

} // namespace

int main(int argc, char **argv)
{
    // Qt's type registry must outlive its D-Bus thread, which still delivers messages while the process
    // ends: made first, it is destroyed last, and no late message makes Qt warn on the error output.
    qRegisterMetaType<TColor>();
    // With no display at all only the portal is left, and it needs no window.
    const bool display =
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!display && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int index = QCoreApplication::arguments().value(1).toInt();
    const TLanguage notation = color::IsLanguage(index) ? TLanguage(index) : langHTML;

    widgets::ScreenPicker picker;
    QObject::connect(
        &picker, &widgets::ScreenPicker::availabilityKnown, &app, [&](bool available, const QString &reason) {
            if (available) {
                picker.pick(notation);
                return;
            }
            // Without a display only the portal could pick, and its reason is what the user needs.
            const bool shown = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                               QGuiApplication::platformName() != QLatin1String("minimal");
            fail(shown ? reason : QStringLiteral("no X display, and ") + CommandLineStyle(reason));
        });
    QObject::connect(&picker, &widgets::ScreenPicker::picked, &app, [](TColor color) {
        finish(0, QStringLiteral("picked ") + color::FormatColor(langHTML, color));
    });
    QObject::connect(&picker, &widgets::ScreenPicker::cancelled, &app,
                     []() { finish(1, QStringLiteral("cancelled")); });
    QObject::connect(&picker, &widgets::ScreenPicker::failed, &app,
                     [](const QString &message) { fail(message); });
    // From the event loop: without a session bus the answer comes at once, and an exit asked for before the
    // loop runs would be lost, leaving the pick waiting for ever.
    QTimer::singleShot(0, &picker, &widgets::ScreenPicker::checkAvailability);
    return QApplication::exec();
}
