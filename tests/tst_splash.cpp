// The splash window's timed logo sequence and its hand-over to the main window.
#include "app/splash.h"
#include "platform/application.h"
#include "support/fakeservices.h"
#include "support/named.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QTest>
#include <QTimer>

namespace {

// The splash with its parts reached by object name, as the page tests reach a page's controls.
class TestSplash : public Tsplash_form
{
public:
    QTimer *Timer1() const { return named<QTimer>(*this, "Timer1"); }
    widgets::TPanel *Panel1() const { return named<widgets::TPanel>(*this, "Panel1"); }
    widgets::Label *lbl_r() const { return named<widgets::Label>(*this, "lbl_r"); }
    widgets::Label *lbl_g() const { return named<widgets::Label>(*this, "lbl_g"); }
    widgets::Label *lbl_b() const { return named<widgets::Label>(*this, "lbl_b"); }
    widgets::Label *lbl_pro() const { return named<widgets::Label>(*this, "lbl_pro"); }
    widgets::Label *lbl_co() const { return named<widgets::Label>(*this, "lbl_co"); }
};

} // namespace

class tst_Splash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { installFakeServices(); }

    void startsAsAWhiteBevelledPanelTickingFromItsFirstShow();
    void ticks_data();
    void ticks();
    void handOverShowsTheMainWindowModallyAndClosesAfterIt();
    void handOverWaitsForAMainWindow();

private:
    static void tick(TestSplash &splash, int times)
    {
        for (int i = 0; i < times; ++i)
            splash.Timer1Timer(splash.Timer1());
    }
};

void tst_Splash::startsAsAWhiteBevelledPanelTickingFromItsFirstShow()
{
    TestSplash splash;
    QCOMPARE(splash.size(), QSize(320, 200));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash.windowTitle(), QStringLiteral("Huemill"));
    QCOMPARE(splash.Timer1()->interval(), 300);
    // Ticks that came while the windows are still being made could hand over to no window.
    QVERIFY(!splash.Timer1()->isActive());
    QCoreApplication::processEvents();
    QCOMPARE(splash.TickCount(), 0);
    splash.show();
    QVERIFY(splash.Timer1()->isActive());
    QCOMPARE(splash.TickCount(), 0);
    QCOMPARE(splash.Panel1()->geometry(), QRect(0, 0, 320, 200));
    QCOMPARE(splash.Panel1()->Color(), QColor(Qt::white));
    for (QWidget *label : {static_cast<QWidget *>(splash.lbl_r()), static_cast<QWidget *>(splash.lbl_g()),
                           static_cast<QWidget *>(splash.lbl_b()), static_cast<QWidget *>(splash.lbl_pro()),
                           static_cast<QWidget *>(splash.lbl_co())})
        QVERIFY(label->isHidden());
    QCOMPARE(splash.lbl_pro()->text(), QStringLiteral("H U E"));
    QCOMPARE(splash.lbl_g()->palette().color(QPalette::WindowText), QColor(0, 128, 0));
}

void tst_Splash::ticks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("visible"); // r g b p(ro) c(o)
    QTest::addColumn<int>("letterTop");
    QTest::newRow("tick 1: nothing yet") << 1 << "" << 46;
    QTest::newRow("tick 2: R") << 2 << "r" << 46;
    QTest::newRow("tick 3: G") << 3 << "rg" << 46;
    QTest::newRow("tick 4: B") << 4 << "rgb" << 46;
    QTest::newRow("tick 5: nothing new") << 5 << "rgb" << 46;
    QTest::newRow("tick 6: letters move up, band and maker line") << 6 << "rgbpc" << 5;
    QTest::newRow("tick 8: letters stay up") << 8 << "rgbpc" << 5;
}

void tst_Splash::ticks()
{
    QFETCH(int, ticks);
    QFETCH(QString, visible);
    QFETCH(int, letterTop);
    TestSplash splash;
    splash.show();

    tick(splash, ticks);

    QCOMPARE(splash.TickCount(), ticks);
    QCOMPARE(splash.lbl_r()->isVisible(), visible.contains(QLatin1Char('r')));
    QCOMPARE(splash.lbl_g()->isVisible(), visible.contains(QLatin1Char('g')));
    QCOMPARE(splash.lbl_b()->isVisible(), visible.contains(QLatin1Char('b')));
    QCOMPARE(splash.lbl_pro()->isVisible(), visible.contains(QLatin1Char('p')));
    QCOMPARE(splash.lbl_co()->isVisible(), visible.contains(QLatin1Char('c')));
    QCOMPARE(splash.lbl_r()->geometry(), QRect(50, letterTop, 58, 89));
    QCOMPARE(splash.lbl_g()->geometry(), QRect(126, letterTop, 62, 89));
    QCOMPARE(splash.lbl_b()->geometry(), QRect(210, letterTop, 53, 89));
    QVERIFY(splash.Timer1()->isActive());
    QVERIFY(splash.isVisible());
}

void tst_Splash::handOverShowsTheMainWindowModallyAndClosesAfterIt()
{
    QWidget mainForm;
    TestSplash splash;
    splash.setMainForm(&mainForm);
    splash.show();
    tick(splash, 8);

    bool mainShown = false, mainModal = false, splashHidden = false, timerStopped = false;
    bool logoGone = false, windowGone = false;
    QTimer::singleShot(0, &mainForm, [&]() {
        mainShown = mainForm.isVisible();
        mainModal = mainForm.isWindow() && mainForm.windowModality() == Qt::ApplicationModal;
        splashHidden = !splash.isVisible();
        timerStopped = !splash.Timer1()->isActive();
        // Held for the session, hidden: nothing of the logo left, nor a window among the application's.
        logoGone = splash.findChildren<QWidget *>().isEmpty();
        windowGone = !splash.windowHandle();
        mainForm.close();
    });
    tick(splash, 1); // returns only once the main window has been closed

    QVERIFY(mainShown);
    QVERIFY(mainModal);
    QVERIFY(splashHidden);
    QVERIFY(timerStopped);
    QVERIFY(logoGone);
    QVERIFY(windowGone);
    QVERIFY(!mainForm.isVisible());
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.Timer1()->isActive());
    // Once closed it never comes back, whatever ticks might still arrive.
    tick(splash, 3);
    QVERIFY(!splash.isVisible());
    QVERIFY(!mainForm.isVisible());
}

void tst_Splash::handOverWaitsForAMainWindow()
{
    TestSplash splash;
    splash.show();
    tick(splash, 12);
    // Without a main window the splash stays, still ticking, rather than close and leave nothing.
    QVERIFY(splash.isVisible());
    QVERIFY(splash.Timer1()->isActive());
    QCOMPARE(splash.TickCount(), 8);

    QWidget mainForm;
    splash.setMainForm(&mainForm);
    bool mainShown = false;
    QTimer::singleShot(0, &mainForm, [&]() {
        mainShown = mainForm.isVisible();
        mainForm.close();
    });
    tick(splash, 1);
    QVERIFY(mainShown);
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.Timer1()->isActive());
}

int main(int argc, char **argv)
{
    platform::TApplication app(argc, argv);
    tst_Splash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_splash.moc"
