#include "app/startup.h"

#include "app/mainform.h"
#include "app/settings.h"
#include "app/splash.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/fonts.h"

#include <QGuiApplication>
#include <QThreadPool>
#include <memory>

int RunHuemill(platform::TApplication &app)
{
    platform::InstallFontSubstitutions();
    // Qt's painting splits a tall fill or line into slices for the shared thread pool, which would start up
    // to one thread per core, each holding a stack and an allocator's arena for half a minute. Huemill does
    // its work on one thread and paints small windows: one helper thread is plenty.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    app.setHintPause(250);
    app.setTitle(QStringLiteral("Huemill"));
    // Wayland compositors find the window's desktop entry, and so its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(HUEMILL_APP_ID));

    bool showSplash = true;
    try {
        showSplash = ReadSplashSetting();
    } catch (const std::exception &error) {
        app.ShowException(error);
        return 1;
    }

    std::unique_ptr<Tsplash_form> splashForm;
    if (showSplash)
        splashForm = std::make_unique<Tsplash_form>();
    auto mainForm = std::make_unique<Tmain_form>();
    // The splash and the message boxes wear the program's icon too, in task bars and title bars.
    app.setWindowIcon(mainForm->windowIcon());
    if (splashForm) {
        splashForm->setMainForm(mainForm.get());
        app.setMainForm(splashForm.get());
    } else {
        app.setMainForm(mainForm.get());
    }
    const int code = app.Run();
    app.setMainForm(nullptr);
    return code;
}
