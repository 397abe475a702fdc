// The X11 pick on a real X server, driven by the server's own pointer and keys (xdotool): a window paints
// single device pixels of distinct colours and a one-pixel checkerboard, and each is picked exactly, at the
// pixel ratio the run is given (1, or 2 through QT_SCALE_FACTOR). After every pick another client of the
// server must be able to take the pointer: a grab left behind freezes the whole desktop.
#include "support/fakeservices.h"
#include "support/rgbpagefixture.h"

#include "app/mainform.h"
#include "app/splash.h"
#include "color/notation.h"
#include "picker/screenpicker.h"
#include "platform/colors.h"
#include "platform/screenpixels.h"
#include "widgets/magnifier.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

constexpr int PatternWidth = 16;
constexpr int PatternHeight = 6;

// Rows 0 and 1: a colour of its own for each pixel; below, a one-pixel checkerboard.
QRgb patternPixel(int x, int y)
{
    if (y < 2)
        return qRgb(x * 16 + 3, 40 + y * 150, 250 - x * 13);
    return (x + y) % 2 ? qRgb(0x10, 0xC0, 0x20) : qRgb(0xE0, 0x30, 0x70);
}

// Paints the pattern one device pixel to one pattern pixel, whatever the ratio.
class PatternWindow : public QWidget
{
public:
    PatternWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const qreal ratio = devicePixelRatioF();
        QImage image(qCeil(width() * ratio), qCeil(height() * ratio), QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 0; y < PatternHeight; ++y) {
            for (int x = 0; x < PatternWidth; ++x)
                image.setPixel(x + 1, y + 1, patternPixel(x, y));
        }
        image.setDevicePixelRatio(ratio);
        QPainter painter(this);
        painter.drawImage(0, 0, image);
    }
};

QString hexOf(QRgb rgb)
{
    return color::FormatColor(langHTML, TColor::fromRgb(qRed(rgb), qGreen(rgb), qBlue(rgb)));
}

TColor colorOf(QRgb rgb)
{
    return TColor::fromRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// The window's top-left corner on the root window, in device pixels, as the server places it.
QPoint deviceOrigin(QWidget *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    auto *reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, xcb_window_t(window->winId()), root, 0, 0),
        nullptr);
    if (!reply)
        return {-1, -1};
    const QPoint origin(reply->dst_x, reply->dst_y);
    std::free(reply);
    return origin;
}

bool xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool movePointer(const QPoint &device)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(device.x()), QString::number(device.y())});
}

// What any other program on the desktop tries: to take the pointer and the keyboard, on a connection of
// its own.
bool otherClientCanGrab()
{
    xcb_connection_t *other = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(other)) {
        xcb_disconnect(other);
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    auto *pointer = xcb_grab_pointer_reply(other,
                                           xcb_grab_pointer(other, 0, root, XCB_EVENT_MASK_BUTTON_PRESS,
                                                            XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                                            XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
                                           nullptr);
    auto *keyboard = xcb_grab_keyboard_reply(
        other, xcb_grab_keyboard(other, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    const bool took = pointer && pointer->status == XCB_GRAB_STATUS_SUCCESS && keyboard &&
                      keyboard->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(pointer);
    std::free(keyboard);
    xcb_ungrab_pointer(other, XCB_CURRENT_TIME);
    xcb_ungrab_keyboard(other, XCB_CURRENT_TIME);
    xcb_disconnect(other);
    return took;
}

widgets::TMagnifier *shownMagnifier()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *magnifier = qobject_cast<widgets::TMagnifier *>(widget);
        if (magnifier && magnifier->isVisible())
            return magnifier;
    }
    return nullptr;
}

} // namespace

class tst_ScreenPickerX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void picksEachDevicePixelExactly();
    void magnifierShowsTheFramedPixel();
    void pickSetsTheGroupAsTyped();
    void cancelLeavesEveryColor_data();
    void cancelLeavesEveryColor();
    void commandLinePick_data();
    void commandLinePick();
    void pickAsTheProgramStarts_data();
    void pickAsTheProgramStarts();
    void modalWindowDuringThePickEndsIt();
    void inputHeldElsewhereEndsThePick();

private:
    // Inside the main window's modal loop: opens the rectangle's menu with the mouse, picks with the
    // gesture from the start pixel, and checks what the group holds and that the pointer is free again.
    void driveThePick(Tmain_form &main, const QStringList &gesture, QPoint start, QPoint taken,
                      bool overABox);
    // Starts a pick and waits until it holds the pointer.
    widgets::TMagnifier *startPick(widgets::ScreenPicker &picker);
    QPoint patternAt(int x, int y) const { return m_origin + QPoint(x + 1, y + 1); }

    PatternWindow *m_pattern = nullptr;
    QPoint m_origin;
};

void tst_ScreenPickerX11::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(platform::HaveX11Pixels());
    installFakeServices();
    m_pattern = new PatternWindow;
    // On the right half of the root window, away from the pages and where the magnifier first shows.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    m_pattern->setGeometry(QRect(screen.center() + QPoint(screen.width() / 4, 0), QSize(20, 10)));
    m_pattern->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pattern));
    m_origin = deviceOrigin(m_pattern);
    QVERIFY(m_origin.x() >= 0);
    // The server shows what the window painted, device pixel for device pixel.
    QTRY_COMPARE(hexOf(platform::X11ScreenPixels(patternAt(3, 1), 1).pixel(0, 0)), hexOf(patternPixel(3, 1)));
}

void tst_ScreenPickerX11::cleanupTestCase()
{
    delete m_pattern;
}

widgets::TMagnifier *tst_ScreenPickerX11::startPick(widgets::ScreenPicker &picker)
{
    picker.pick(langHTML);
    widgets::TMagnifier *magnifier = picker.magnifier();
    if (!magnifier)
        return nullptr;
    if (!QTest::qWaitFor([&]() { return magnifier->holdsPointer(); }))
        return nullptr;
    return magnifier;
}

void tst_ScreenPickerX11::picksEachDevicePixelExactly()
{
    widgets::ScreenPicker picker;
    QSignalSpy picked(&picker, &widgets::ScreenPicker::picked);
    QSignalSpy failed(&picker, &widgets::ScreenPicker::failed);
    for (int y = 0; y < PatternHeight; ++y) {
        for (int x = 0; x < PatternWidth; ++x) {
            // Neighbours differ in every row, so a pick off by one device pixel shows.
            widgets::TMagnifier *magnifier = startPick(picker);
            QVERIFY(magnifier);
            QVERIFY(movePointer(patternAt(x, y)));
            QTRY_COMPARE(magnifier->hotSpot(), patternAt(x, y));
            QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
            QTRY_COMPARE(picked.size(), 1);
            QCOMPARE(picked.takeFirst().at(0).value<TColor>(), colorOf(patternPixel(x, y)));
            QTRY_VERIFY(!picker.isPicking());
            QVERIFY(otherClientCanGrab());
        }
    }
    QCOMPARE(failed.size(), 0);
}

void tst_ScreenPickerX11::magnifierShowsTheFramedPixel()
{
    widgets::ScreenPicker picker;
    widgets::TMagnifier *magnifier = startPick(picker);
    QVERIFY(magnifier);
    const QPoint spot = patternAt(5, 3);
    QVERIFY(movePointer(spot));
    QTRY_COMPARE(magnifier->hotSpot(), spot);
    QCOMPARE(magnifier->centreText(), hexOf(patternPixel(5, 3)));
    QTRY_VERIFY(shownMagnifier() == magnifier);
    // What the window shows: every cell in its pixel's colour, the framed one in the middle.
    const QImage shown = magnifier->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    for (const QPoint cell : {QPoint(0, 0), QPoint(-1, 0), QPoint(1, 0), QPoint(0, -2), QPoint(0, 1)}) {
        const QPoint middle((widgets::TMagnifier::Reach + cell.x()) * widgets::TMagnifier::Zoom + 1 + 4,
                            (widgets::TMagnifier::Reach + cell.y()) * widgets::TMagnifier::Zoom + 1 + 4);
        QCOMPARE(hexOf(shown.pixel((QPointF(middle) * ratio).toPoint())),
                 hexOf(patternPixel(5 + cell.x(), 3 + cell.y())));
    }
    // And the server shows it there: the framed cell's middle on the root window.
    const int middle = widgets::TMagnifier::Reach * widgets::TMagnifier::Zoom + 1 + 4;
    QTRY_COMPARE(hexOf(platform::X11ScreenPixels(deviceOrigin(magnifier) + QPointF(middle, middle).toPoint() *
                                                                               magnifier->devicePixelRatioF(),
                                                 1)
                           .pixel(0, 0)),
                 hexOf(patternPixel(5, 3)));
    // A picture of the screen for a look by eye.
    if (const char *file = std::getenv("HUEMILL_PICK_SCREENSHOT"))
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(file));
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    QTRY_VERIFY(!picker.isPicking());
    QVERIFY(otherClientCanGrab());
}

void tst_ScreenPickerX11::pickSetsTheGroupAsTyped()
{
    RgbPageFixture fixture;
    fixture.page.move(QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(20, 20));
    fixture.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.page));
    auto *box = fixture.find<QGroupBox>("rectangle_gb");
    auto *group = fixture.find<TRGBSlider>("rect_group");
    auto *rectangle = fixture.find<widgets::TPanel>("rectangle");
    // A coupled group still takes the picked colour itself.
    group->setGrouped(cbChecked);
    group->setRGB(TColor::fromRgb(0x80, 0x80, 0x80));
    QAction *pick = box->findChild<QAction *>(QStringLiteral("pick_from_screen"));
    QVERIFY(pick);
    pick->trigger();
    widgets::TMagnifier *magnifier = nullptr;
    QTRY_VERIFY((magnifier = shownMagnifier()) && magnifier->holdsPointer());
    QVERIFY(movePointer(patternAt(2, 0)));
    QTRY_COMPARE(magnifier->hotSpot(), patternAt(2, 0));
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    const TColor expected = colorOf(patternPixel(2, 0));
    QTRY_COMPARE(group->RGB(), expected);
    QCOMPARE(group->Grouped(), cbChecked);
    QCOMPARE(rectangle->toolTip(), hexOf(patternPixel(2, 0)));
    QCOMPARE(rectangle->Color(), QColor(patternPixel(2, 0)));
}

void tst_ScreenPickerX11::cancelLeavesEveryColor_data()
{
    QTest::addColumn<QStringList>("gesture");
    QTest::newRow("Escape") << QStringList{QStringLiteral("key"), QStringLiteral("Escape")};
    QTest::newRow("right click") << QStringList{QStringLiteral("click"), QStringLiteral("3")};
}

void tst_ScreenPickerX11::cancelLeavesEveryColor()
{
    QFETCH(QStringList, gesture);
    RgbPageFixture fixture;
    fixture.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.page));
    QList<TRGBSlider *> groups;
    QList<TColor> before;
    int changes = 0;
    for (const char *name : {"rect_group", "elli_group", "text_group"}) {
        TRGBSlider *group = fixture.find<TRGBSlider>(name);
        const TNotifyEvent handler = group->OnChange();
        group->setOnChange([handler, &changes](QObject *sender) {
            ++changes;
            handler(sender);
        });
        groups.append(group);
        before.append(group->RGB());
    }
    fixture.find<QGroupBox>("text_gb")->findChild<QAction *>(QStringLiteral("pick_from_screen"))->trigger();
    widgets::TMagnifier *magnifier = nullptr;
    QTRY_VERIFY((magnifier = shownMagnifier()) && magnifier->holdsPointer());
    QVERIFY(movePointer(patternAt(4, 1)));
    QTRY_COMPARE(magnifier->hotSpot(), patternAt(4, 1));
    QVERIFY(xdotool(gesture));
    QTRY_VERIFY(!shownMagnifier());
    QVERIFY(otherClientCanGrab());
    QCOMPARE(changes, 0);
    for (int i = 0; i < groups.size(); ++i)
        QCOMPARE(groups.at(i)->RGB(), before.at(i));
}

void tst_ScreenPickerX11::commandLinePick_data()
{
    QTest::addColumn<QStringList>("gesture");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::newRow("click") << QStringList{QStringLiteral("click"), QStringLiteral("1")} << 0
                           << "0x" + hexOf(patternPixel(9, 1)).mid(1) + "\n";
    QTest::newRow("Escape") << QStringList{QStringLiteral("key"), QStringLiteral("Escape")} << 1 << QString();
}

void tst_ScreenPickerX11::commandLinePick()
{
    QFETCH(QStringList, gesture);
    QFETCH(int, status);
    QFETCH(QString, output);
    QProcess tool;
    tool.start(QStringLiteral(HUEMILL_COLOR), {QStringLiteral("pick"), QStringLiteral("java")});
    QVERIFY(tool.waitForStarted());
    // The pick holds the pointer a moment after it starts; until then the gesture lands elsewhere. The
    // events processed between two tries may already have seen the tool end, and waitForFinished() answers
    // false for a process that has ended, so its state is asked first.
    const bool ended = QTest::qWaitFor(
        [&]() {
            if (tool.state() == QProcess::NotRunning)
                return true;
            movePointer(patternAt(9, 1));
            xdotool(gesture);
            return tool.waitForFinished(100);
        },
        60000);
    QVERIFY2(ended, qPrintable(QString::fromUtf8(tool.readAllStandardError())));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(tool.readAllStandardOutput()), output);
    QCOMPARE(tool.exitCode(), status);
    QVERIFY(otherClientCanGrab());
}

void tst_ScreenPickerX11::pickAsTheProgramStarts_data()
{
    QTest::addColumn<QStringList>("gesture");
    QTest::addColumn<QPoint>("start");
    // The pattern pixel the group ends holding; (-1, -1) for a pick given up.
    QTest::addColumn<QPoint>("taken");
    QTest::addColumn<bool>("overABox");
    const QString key = QStringLiteral("key");
    QTest::newRow("after the splash, a click")
        << QStringList{QStringLiteral("click"), QStringLiteral("1")} << QPoint(2, 0) << QPoint(2, 0) << false;
    QTest::newRow("after the splash, arrow keys and Enter")
        << QStringList{key, QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Down"),
                       QStringLiteral("Return")}
        << QPoint(2, 0) << QPoint(4, 1) << false;
    QTest::newRow("after the splash, Shift+Right and Space")
        << QStringList{key, QStringLiteral("shift+Right"), QStringLiteral("Left"), QStringLiteral("space")}
        << QPoint(2, 3) << QPoint(11, 3) << false;
    QTest::newRow("after the splash, Escape")
        << QStringList{key, QStringLiteral("Escape")} << QPoint(2, 0) << QPoint(-1, -1) << false;
    QTest::newRow("after the splash, a right click")
        << QStringList{QStringLiteral("click"), QStringLiteral("3")} << QPoint(2, 0) << QPoint(-1, -1)
        << false;
    QTest::newRow("over a message box, a click")
        << QStringList{QStringLiteral("click"), QStringLiteral("1")} << QPoint(3, 1) << QPoint(3, 1) << true;
}

// The program's own start: the splash, then its hand-over, which shows the main window modally.
void tst_ScreenPickerX11::pickAsTheProgramStarts()
{
    QFETCH(QStringList, gesture);
    QFETCH(QPoint, start);
    QFETCH(QPoint, taken);
    QFETCH(bool, overABox);
    Tsplash_form splash;
    Tmain_form main;
    splash.setMainForm(&main);
    bool driven = false;
    bool ended = false;
    // Runs inside the modal loop that the hand-over enters, and closes the window to leave it.
    QTimer driver;
    driver.setInterval(20);
    connect(&driver, &QTimer::timeout, this, [&]() {
        if (driven || !main.isVisible() || !QGuiApplication::modalWindow())
            return;
        driven = true;
        driver.stop();
        driveThePick(main, gesture, start, taken, overABox);
        ended = true;
        main.close();
    });
    driver.start();
    splash.show();
    QTRY_VERIFY_WITH_TIMEOUT(ended && !splash.isVisible(), 60000);
    QVERIFY(!shownMagnifier());
    QVERIFY(otherClientCanGrab());
}

void tst_ScreenPickerX11::driveThePick(Tmain_form &main, const QStringList &gesture, QPoint start,
                                       QPoint taken, bool overABox)
{
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Centred, the window would cover the pattern at a ratio of 2.
    const QPoint corner = QGuiApplication::primaryScreen()->geometry().topLeft();
    main.move(corner);
    QTRY_COMPARE(main.pos(), corner);
    auto *box = main.findChild<QGroupBox *>(QStringLiteral("rectangle_gb"));
    auto *group = main.findChild<TRGBSlider *>(QStringLiteral("rect_group"));
    QVERIFY(box && group);
    const TColor before = group->RGB();
    // A refused paste's box, say, that is still open when the pick starts.
    QMessageBox message(QMessageBox::Information, QStringLiteral("Huemill"), QStringLiteral("Open"));
    if (overABox) {
        message.setWindowModality(Qt::ApplicationModal);
        message.show();
        QVERIFY(QTest::qWaitForWindowExposed(&message));
        box->findChild<QAction *>(QStringLiteral("pick_from_screen"))->trigger();
    } else {
        // The menu from a right click on the box's frame, and its last item chosen with the keys.
        QVERIFY(movePointer(platform::DeviceFromLogical(box->mapToGlobal(QPoint(box->width() - 4, 8)))));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
        QTRY_VERIFY(QApplication::activePopupWidget());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Return")}));
    }
    widgets::TMagnifier *magnifier = nullptr;
    QTRY_VERIFY((magnifier = shownMagnifier()) && magnifier->holdsPointer());
    QVERIFY(movePointer(patternAt(start.x(), start.y())));
    QTRY_COMPARE(magnifier->hotSpot(), patternAt(start.x(), start.y()));
    QVERIFY(xdotool(gesture));
    QTRY_VERIFY(!shownMagnifier());
    QVERIFY(otherClientCanGrab());
    if (taken.x() < 0)
        QCOMPARE(group->RGB(), before);
    else
        QTRY_COMPARE(hexOf(platform::ToQColor(group->RGB()).rgb()),
                     hexOf(patternPixel(taken.x(), taken.y())));
    // The program answers again: its own buttons take clicks.
    if (overABox)
        message.close();
}

// A modal window that opens while the pick runs takes its input away: the pick ends and frees the pointer.
void tst_ScreenPickerX11::modalWindowDuringThePickEndsIt()
{
    widgets::ScreenPicker picker;
    QSignalSpy failed(&picker, &widgets::ScreenPicker::failed);
    QVERIFY(startPick(picker));
    QMessageBox message(QMessageBox::Information, QStringLiteral("Huemill"), QStringLiteral("Open"));
    message.setWindowModality(Qt::ApplicationModal);
    message.show();
    QTRY_COMPARE(failed.size(), 1);
    QVERIFY(!picker.isPicking());
    QVERIFY(!shownMagnifier());
    QVERIFY(otherClientCanGrab());
    message.close();
    // And the next pick starts as usual.
    QVERIFY(startPick(picker));
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    QTRY_VERIFY(!picker.isPicking());
    QVERIFY(otherClientCanGrab());
}

// Another program holding the keyboard when the magnifier comes on the screen ends the pick with the reason,
// and leaves the pointer free. (The pointer itself is no test of it: Qt reports its grab of the pointer as
// taken whenever the server answers, whatever the answer says.)
void tst_ScreenPickerX11::inputHeldElsewhereEndsThePick()
{
    xcb_connection_t *other = xcb_connect(nullptr, nullptr);
    const auto disconnect = qScopeGuard([other]() { xcb_disconnect(other); });
    QVERIFY(!xcb_connection_has_error(other));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    auto *held = xcb_grab_keyboard_reply(
        other, xcb_grab_keyboard(other, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    const bool holds = held && held->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(held);
    QVERIFY(holds);

    widgets::ScreenPicker picker;
    QSignalSpy failed(&picker, &widgets::ScreenPicker::failed);
    QSignalSpy picked(&picker, &widgets::ScreenPicker::picked);
    picker.pick(langHTML);
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toString(),
             QStringLiteral("Another program holds the pointer; the colour could not be picked."));
    QVERIFY(!picker.isPicking());
    QVERIFY(!shownMagnifier());
    QCOMPARE(picked.size(), 0);
    xcb_ungrab_keyboard(other, XCB_CURRENT_TIME);
    xcb_flush(other);
    QVERIFY(otherClientCanGrab());

    // Once that program lets go, a pick holds the pointer and the keyboard as usual.
    QVERIFY(startPick(picker));
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    QTRY_VERIFY(!picker.isPicking());
    QCOMPARE(failed.size(), 1);
}

QTEST_MAIN(tst_ScreenPickerX11)
#include "tst_screenpicker_x11.moc"
