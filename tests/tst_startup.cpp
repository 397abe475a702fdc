// The whole start-up run in-process: settings decision, windows, loop and exit code.
#include "app/mainform.h"
#include "app/splash.h"
#include "app/startup.h"
#include "platform/application.h"
#include "support/fakeservices.h"
#include "support/named.h"
#include "support/windows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
bool anyWindowVisible()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            return true;
    }
    return false;
}

// Looks for the main window every 50 ms while the program runs; once it shows, notes whether the splash
// is hidden and closes it by its close box. After 15 s without it, ends the loop so that a test can fail.
class MainWindowCloser
{
public:
    MainWindowCloser()
    {
        m_clock.start();
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            Tmain_form *form = findWindow<Tmain_form>();
            if (form && form->isVisible()) {
                m_timer.stop();
                shown = true;
                Tsplash_form *splash = findWindow<Tsplash_form>();
                splashHidden = splash && !splash->isVisible();
                form->close();
            } else if (m_clock.elapsed() > 15000) {
                m_timer.stop();
                gaveUp = true;
                platform::TApplication::instance()->quit();
            }
        });
        m_timer.start();
    }

    bool shown = false;
    bool splashHidden = false;
    bool gaveUp = false;

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
};
} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void withoutTheSplashTheMainWindowComesAtOnceAndExitEndsWithZero();
    void withTheSplashTheMainWindowComesAfterTheLogoAndClosingEndsWithZero();
    void failingStartupReadEndsWithOne();
    void creationErrorInARealBoxStillHandsOverToTheMainWindow();

private:
    FakeServices *m_fake = nullptr;
    QTemporaryDir m_dir;
};

void tst_Startup::init()
{
    QVERIFY(m_dir.isValid());
    m_fake = installFakeServices();
    m_fake->exePath = QFile::encodeName(m_dir.filePath(QStringLiteral("huemill")));
    QFile::remove(m_dir.filePath(QStringLiteral("huemill.ini")));
}

void tst_Startup::withoutTheSplashTheMainWindowComesAtOnceAndExitEndsWithZero()
{
    QFile ini(m_dir.filePath(QStringLiteral("huemill.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("Splash: false\r\n");
    ini.close();

    bool mainShownAtOnce = false, splashMade = true;
    QTimer::singleShot(0, [&]() {
        Tmain_form *form = findWindow<Tmain_form>();
        mainShownAtOnce = form && form->isVisible();
        splashMade = findWindow<Tsplash_form>() != nullptr;
        if (form)
            named<QAction>(*form, "Exit1")->trigger();
    });
    const int code = RunHuemill(*platform::TApplication::instance());

    QCOMPARE(code, 0);
    QVERIFY(mainShownAtOnce);
    QVERIFY(!splashMade);
    QVERIFY(!anyWindowVisible());
    QCOMPARE(platform::TApplication::instance()->applicationDisplayName(), QStringLiteral("Huemill"));
    QCOMPARE(platform::TApplication::instance()->HintPause(), 250);
    // Tooltips wake after the hint pause.
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);
    QVERIFY(m_fake->messages.isEmpty());
}

void tst_Startup::withTheSplashTheMainWindowComesAfterTheLogoAndClosingEndsWithZero()
{
    // No settings file: the splash plays its whole sequence in real time, once.
    bool splashFirst = false, mainHiddenMeanwhile = false, splashHasTheIcon = false;
    QTimer::singleShot(0, [&]() {
        Tsplash_form *splash = findWindow<Tsplash_form>();
        Tmain_form *form = findWindow<Tmain_form>();
        splashFirst = splash && splash->isVisible();
        mainHiddenMeanwhile = form && !form->isVisible();
        splashHasTheIcon = splash && splash->windowIcon().availableSizes().contains(QSize(16, 16));
    });
    const MainWindowCloser closer; // the close box, not the menu
    const int code = RunHuemill(*platform::TApplication::instance());

    QVERIFY(!closer.gaveUp);
    QCOMPARE(code, 0);
    QVERIFY(splashHasTheIcon);
    QVERIFY(splashFirst);
    QVERIFY(mainHiddenMeanwhile);
    QVERIFY(closer.splashHidden);
    QVERIFY(!anyWindowVisible());
}

void tst_Startup::failingStartupReadEndsWithOne()
{
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("huemill.ini")));
    const int code = RunHuemill(*platform::TApplication::instance());
    QDir(m_dir.path()).rmdir(QStringLiteral("huemill.ini"));

    QCOMPARE(code, 1);
    QCOMPARE(m_fake->messages.size(), 1);
    QCOMPARE(m_fake->messages.first().icon, platform::MessageIcon::Error);
    QCOMPARE(m_fake->messages.first().caption, QStringLiteral("Huemill"));
    QCOMPARE(m_fake->messages.first().text, QStringLiteral("Is a directory."));
    QVERIFY(!findWindow<Tmain_form>());
    QVERIFY(!anyWindowVisible());
}

void tst_Startup::creationErrorInARealBoxStillHandsOverToTheMainWindow()
{
    // The settings path becomes a directory between the start-up read and the menu item's reading.
    struct Services : FakeServices
    {
        QString dir;
        int pathCalls = 0;
        QByteArray executablePath() override
        {
            if (++pathCalls == 2)
                QDir(dir).mkdir(QStringLiteral("huemill.ini"));
            return exePath;
        }
    };
    auto owned = std::make_unique<Services>();
    Services *fake = owned.get();
    fake->exePath = QFile::encodeName(m_dir.filePath(QStringLiteral("huemill")));
    fake->dir = m_dir.path();
    // A real box is modal: its loop runs the program's timers, here for longer than the logo takes.
    fake->answer = [](const platform::MessageRequest &) {
        QEventLoop loop;
        QTimer::singleShot(3500, &loop, &QEventLoop::quit);
        loop.exec();
        return platform::MessageResult::Ok;
    };
    platform::installServices(std::move(owned));

    // Stuck with the splash and no main window, the closer gives up and the test fails.
    const MainWindowCloser closer;
    const int code = RunHuemill(*platform::TApplication::instance());
    QDir(m_dir.path()).rmdir(QStringLiteral("huemill.ini"));

    QVERIFY(!closer.gaveUp);
    QCOMPARE(code, 0);
    QCOMPARE(fake->messages.size(), 1);
    QCOMPARE(fake->messages.first().caption, QStringLiteral("Huemill"));
    QCOMPARE(fake->messages.first().text, QStringLiteral("Is a directory."));
    QVERIFY(closer.shown);
    QVERIFY(closer.splashHidden);
    QVERIFY(!anyWindowVisible());
}

int main(int argc, char **argv)
{
    platform::TApplication app(argc, argv);
    tst_Startup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
