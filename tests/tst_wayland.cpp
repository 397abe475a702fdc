// The whole program on a Wayland compositor: the splash, then every page through the menu, then the exit.
// Run by tests/with_weston.sh, which starts a headless compositor for it.
#include "app/mainform.h"
#include "app/splash.h"
#include "app/startup.h"
#include "platform/application.h"
#include "support/fakeservices.h"
#include "support/named.h"
#include "support/windows.h"

#include <QAction>
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {
// How many distinct colours a picture holds: a page that was laid out and painted shows many.
int colorCount(const QImage &image)
{
    QSet<QRgb> colors;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            colors.insert(image.pixel(x, y));
    }
    return int(colors.size());
}
} // namespace

class tst_Wayland : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startsShowsEveryPageAndClosesWithZero();
};

void tst_Wayland::initTestCase()
{
    // Anything else would let the test pass without ever talking to a compositor.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void tst_Wayland::startsShowsEveryPageAndClosesWithZero()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeServices *fake = installFakeServices();
    fake->exePath = QFile::encodeName(dir.filePath(QStringLiteral("huemill")));
    QFile ini(dir.filePath(QStringLiteral("huemill.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("Splash: true\r\n");
    ini.close();

    bool splashExposed = false;
    QStringList shown;
    QString failure;
    QTimer::singleShot(0, [&]() {
        Tsplash_form *splash = findWindow<Tsplash_form>();
        splashExposed = splash && QTest::qWaitForWindowExposed(splash, 5000);
    });
    auto *walker = new QTimer;
    walker->setInterval(50);
    QObject::connect(walker, &QTimer::timeout, [&]() {
        Tmain_form *form = findWindow<Tmain_form>();
        if (!form || !form->isVisible())
            return;
        walker->stop();
        if (!QTest::qWaitForWindowExposed(form, 5000)) {
            failure = QStringLiteral("the main window was never exposed");
        } else {
            // By name, so the check holds whichever class each page has.
            const QList<QPair<QAction *, QString>> steps = {
                {named<QAction>(*form, "mm_HTML"), QStringLiteral("ts_HTML")},
                {named<QAction>(*form, "Contents1"), QStringLiteral("ts_help")},
                {named<QAction>(*form, "About1"), QStringLiteral("ts_about")},
                {named<QAction>(*form, "mm_RGB"), QStringLiteral("ts_RGB")}};
            for (const auto &[action, name] : steps) {
                action->trigger();
                QCoreApplication::processEvents();
                QWidget *page = named<QStackedWidget>(*form, "ts_Control")->currentWidget();
                if (!page || page->objectName() != name || !page->isVisible()) {
                    failure = name + QStringLiteral(" was not shown");
                    break;
                }
                shown.append(name);
            }
            // Back on the RGB page, the window renders its controls, not a blank.
            if (failure.isEmpty() && colorCount(form->grab().toImage()) < 20)
                failure = QStringLiteral("the RGB page painted nearly blank");
        }
        named<QAction>(*form, "Exit1")->trigger();
    });
    walker->start();
    const int code = RunHuemill(*platform::TApplication::instance());
    delete walker;

    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(code, 0);
    QVERIFY(splashExposed);
    QCOMPARE(shown, QStringList({QStringLiteral("ts_HTML"), QStringLiteral("ts_help"),
                                 QStringLiteral("ts_about"), QStringLiteral("ts_RGB")}));
    QVERIFY(fake->messages.isEmpty());
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(HUEMILL_APP_ID));
}

int main(int argc, char **argv)
{
    platform::TApplication app(argc, argv);
    tst_Wayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"
