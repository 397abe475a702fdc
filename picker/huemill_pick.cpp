// Picks one colour from the screen for huemill-color: "#RRGGBB" on the output and status 0, status 1 when
// the user gives up, status 2 with one line on the error stream when there is no way to pick.
//   huemill-pick [NOTATION]   the magnifier names the pixel in that notation's index (0 = HTML)
#include "colour/notation.h"
#include "platform/application.h"
#include "widgets/screenpicker.h"

#include <QApplication>
#include <cstdio>

namespace {

void finish(int status, const QString &text, FILE *stream)
{
    if (!text.isEmpty()) {
        std::fputs(text.toUtf8().constData(), stream);
        std::fputc('\n', stream);
        std::fflush(stream);
    }
    QCoreApplication::exit(status);
}

} // namespace

int main(int argc, char **argv)
{
    // With no display at all only the portal is left, and it needs no window.
    const bool display =
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!display && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int index = QCoreApplication::arguments().value(1).toInt();
    const TLanguage notation = colour::IsLanguage(index) ? TLanguage(index) : langHTML;

    widgets::ScreenPicker picker;
    QObject::connect(
        &picker, &widgets::ScreenPicker::availabilityKnown, &app, [&](bool available, const QString &reason) {
            if (available) {
                picker.pick(notation);
                return;
            }
            const bool shown = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                               QGuiApplication::platformName() != QLatin1String("minimal");
            finish(2,
                   shown ? reason
                         : QStringLiteral("no X display and no desktop portal to pick a colour from"),
                   stderr);
        });
    QObject::connect(&picker, &widgets::ScreenPicker::picked, &app,
                     [](TColor colour) { finish(0, colour::FormatColor(langHTML, colour), stdout); });
    QObject::connect(&picker, &widgets::ScreenPicker::cancelled, &app, []() { finish(1, {}, stdout); });
    QObject::connect(&picker, &widgets::ScreenPicker::failed, &app,
                     [](const QString &message) { finish(2, message, stderr); });
    picker.checkAvailability();
    return QApplication::exec();
}
