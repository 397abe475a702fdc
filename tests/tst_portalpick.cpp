// The pick through the desktop portal, on a private session bus under a headless Wayland compositor: a
// stand-in portal answers PickColor with a colour, with cancel, with failure, not at all, or is not there,
// and the picker, the pages' group menus and huemill-color pick are checked against each.
#include "color/notation.h"
#include "color/safepalette.h"
#include "controls/groupmenu.h"
#include "controls/rgbslider.h"
#include "controls/vlslider.h"
#include "pages/htmlpage.h"
#include "pages/pagehistory.h"
#include "picker/screenpicker.h"
#include "platform/portalpicker.h"
#include "support/fakeservices.h"
#include "support/rgbpagefixture.h"
#include "widgets/radiogroup.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

// How long a wait for the stand-in's answer may take: a sanitized stand-in and program sharing two busy cores
// have been seen to take five seconds and more for one exchange.
constexpr int StandInAnswers = 30000;

// The stand-in for one case; gone with its process, and the portal's name with it.
class StandIn
{
public:
    explicit StandIn(const QStringList &mode)
    {
        if (mode.isEmpty())
            return;
        m_process.start(QStringLiteral(STAND_IN_PORTAL), mode);
        m_ready = m_process.waitForReadyRead(10000) && m_process.readLine().trimmed() == "ready";
    }
    ~StandIn()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool ready(bool present) const
    {
        const QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
        const auto owned = [bus]() {
            return bus->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop")).value();
        };
        if (present)
            return m_ready && owned();
        // The bus frees the name of the case before a moment after that case's stand-in has ended.
        return QTest::qWaitFor([&]() { return !owned(); }, 10000);
    }

private:
    QProcess m_process;
    bool m_ready = false;
};

enum class Outcome
{
    Picked,
    Cancelled,
    Failed
};

} // namespace

class tst_PortalPick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void portalAnswers_data();
    void portalAnswers();
    void nextPickStartsAgain_data();
    void nextPickStartsAgain();
    void availability_data();
    void availability();
    void aPortalThatComesOrGoesIsSeenAtTheNextOpening();
    void rightClickOnTheBoxOpensTheMenu();
    void groupTakesThePickAsTyped();
    void htmlPickGoesToTheSelectedTag();
    void pickIsOneUndoStep();
    void commandLinePick_data();
    void commandLinePick();

private:
    FakeServices *m_services = nullptr;
};

void tst_PortalPick::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run on a private session bus");
    m_services = installFakeServices();
}

void tst_PortalPick::portalAnswers_data()
{
    QTest::addColumn<QStringList>("mode");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("message");
    const TColor none = TColor::fromRgb(0, 0, 0);
    // 0.2 x 255 = 51, 0.5 x 255 = 127.5 rounds up, 1 is the top.
    QTest::newRow("colour") << QStringList{"color", "0.2", "0.5", "1"} << Outcome::Picked
                            << TColor::fromRgb(51, 128, 255) << QString();
    QTest::newRow("colour beyond 0..1") << QStringList{"color", "-0.5", "0.0019", "7"} << Outcome::Picked
                                        << TColor::fromRgb(0, 0, 255) << QString();
    QTest::newRow("cancel") << QStringList{"cancel"} << Outcome::Cancelled << none << QString();
    QTest::newRow("failure") << QStringList{"fail"} << Outcome::Failed << none
                             << "The desktop portal could not pick a colour.";
    QTest::newRow("no answer") << QStringList{"silent"} << Outcome::Failed << none
                               << "The desktop portal did not answer.";
    QTest::newRow("no PickColor") << QStringList{"old"} << Outcome::Failed << none
                                  << "The desktop portal cannot pick colours from the screen.";
    QTest::newRow("absent") << QStringList{} << Outcome::Failed << none
                            << "No desktop portal is running to pick a colour from the screen.";
    QTest::newRow("answer before the handle")
        << QStringList{"hasty"} << Outcome::Picked << TColor::fromRgb(51, 128, 255) << QString();
    QTest::newRow("handle of its own")
        << QStringList{"own-handle"} << Outcome::Picked << TColor::fromRgb(51, 128, 255) << QString();
    // Taken before the reply that names its path, as Qt may take a signal before a reply sent ahead of it.
    QTest::newRow("answer on a handle of its own before the handle")
        << QStringList{"own-handle-hasty"} << Outcome::Picked << TColor::fromRgb(51, 128, 255) << QString();
    QTest::newRow("handle of its own, answer on the named path")
        << QStringList{"own-handle-predicted"} << Outcome::Picked << TColor::fromRgb(51, 128, 255)
        << QString();
    // Broken answers, each found waiting for ever: NaN, 0.4, 0.6 was once taken as #006699.
    const QString notFinite =
        QStringLiteral("The desktop portal gave a colour channel that is not a finite number.");
    QTest::newRow("NaN channel") << QStringList{"color", "nan", "0.4", "0.6"} << Outcome::Failed << none
                                 << notFinite;
    QTest::newRow("infinite channel")
        << QStringList{"color", "0.1", "0.4", "inf"} << Outcome::Failed << none << notFinite;
    QTest::newRow("portal gone after the handle") << QStringList{"exit"} << Outcome::Failed << none
                                                  << "The desktop portal stopped before the pick was done.";
    QTest::newRow("answer on a path never given") << QStringList{"elsewhere"} << Outcome::Failed << none
                                                  << "The desktop portal ended the pick without an answer.";
    const QString broken = QStringLiteral("The desktop portal gave a broken answer.");
    QTest::newRow("answer of signature u")
        << QStringList{"signature", "u"} << Outcome::Failed << none << broken;
    QTest::newRow("answer of signature sa{sv}")
        << QStringList{"signature", "sa{sv}"} << Outcome::Failed << none << broken;
    QTest::newRow("answer without arguments")
        << QStringList{"signature", "none"} << Outcome::Failed << none << broken;
}

void tst_PortalPick::portalAnswers()
{
    QFETCH(QStringList, mode);
    QFETCH(Outcome, outcome);
    QFETCH(TColor, color);
    QFETCH(QString, message);
    StandIn portal(mode);
    QVERIFY(portal.ready(!mode.isEmpty()));
    widgets::ScreenPicker picker;
    // Only the portal that never answers waits out the limit; the others keep the program's own, so that a
    // slow answer on a busy machine is not taken for none.
    const bool silent = mode == QStringList{QStringLiteral("silent")};
    if (silent)
        picker.portal()->setCallTimeout(1000);
    QSignalSpy picked(&picker, &widgets::ScreenPicker::picked);
    QSignalSpy cancelled(&picker, &widgets::ScreenPicker::cancelled);
    QSignalSpy failed(&picker, &widgets::ScreenPicker::failed);
    QElapsedTimer clock;
    clock.start();
    picker.pick(langHTML);
    QTRY_COMPARE_WITH_TIMEOUT(picked.size() + cancelled.size() + failed.size(), 1, StandInAnswers);
    // A portal that never answers costs the call's limit, not the program's far longer one.
    if (silent)
        QVERIFY(clock.elapsed() < picker.portal()->callTimeout() + 9000);
    QVERIFY(!picker.isPicking());
    switch (outcome) {
    case Outcome::Picked:
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.at(0).at(0).value<TColor>(), color);
        break;
    case Outcome::Cancelled:
        QCOMPARE(cancelled.size(), 1);
        break;
    case Outcome::Failed:
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), message);
        break;
    }
}

void tst_PortalPick::nextPickStartsAgain_data()
{
    portalAnswers_data();
}

// The window's picks of one group share one picker: whatever the portal did, the next pick asks again.
void tst_PortalPick::nextPickStartsAgain()
{
    QFETCH(QStringList, mode);
    QFETCH(Outcome, outcome);
    QFETCH(TColor, color);
    QFETCH(QString, message);
    StandIn portal(mode);
    QVERIFY(portal.ready(!mode.isEmpty()));
    platform::PortalPicker picker;
    if (mode == QStringList{QStringLiteral("silent")})
        picker.setCallTimeout(1000);
    QStringList answers;
    connect(&picker, &platform::PortalPicker::picked, this,
            [&](TColor picked) { answers.append(color::FormatColor(langHTML, picked)); });
    connect(&picker, &platform::PortalPicker::cancelled, this,
            [&]() { answers.append(QStringLiteral("cancelled")); });
    connect(&picker, &platform::PortalPicker::failed, this,
            [&](const QString &reason) { answers.append(reason); });
    QString expected = message;
    if (outcome == Outcome::Picked)
        expected = color::FormatColor(langHTML, color);
    else if (outcome == Outcome::Cancelled)
        expected = QStringLiteral("cancelled");
    for (int round = 1; round <= 2; ++round) {
        picker.pick();
        QVERIFY(picker.isPicking());
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), round, StandInAnswers);
        QVERIFY(!picker.isPicking());
        QCOMPARE(answers.last(), expected);
        // The stand-in that left is gone for the second pick too.
        if (mode == QStringList{QStringLiteral("exit")})
            expected = QStringLiteral("No desktop portal is running to pick a colour from the screen.");
    }
}

void tst_PortalPick::availability_data()
{
    QTest::addColumn<QStringList>("mode");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("hint");
    QTest::newRow("PickColor") << QStringList{"cancel"} << true
                               << "Take the colour of any pixel on the screen";
    QTest::newRow("no PickColor") << QStringList{"old"} << false
                                  << "The desktop portal cannot pick colours from the screen.";
    QTest::newRow("absent") << QStringList{} << false
                            << "No desktop portal is running to pick a colour from the screen.";
    QTest::newRow("version 3") << QStringList{"version", "u", "3"} << true
                               << "Take the colour of any pixel on the screen";
    // Only D-Bus's unsigned integer is a version; these were once read as 2 and more.
    const QString tooOld = QStringLiteral("The desktop portal cannot pick colours from the screen.");
    QTest::newRow("version as a string") << QStringList{"version", "s", "2"} << false << tooOld;
    QTest::newRow("version as a negative int32") << QStringList{"version", "i", "-1"} << false << tooOld;
    QTest::newRow("version as a double") << QStringList{"version", "d", "2.9"} << false << tooOld;
}

void tst_PortalPick::availability()
{
    QFETCH(QStringList, mode);
    QFETCH(bool, available);
    QFETCH(QString, hint);
    StandIn portal(mode);
    QVERIFY(portal.ready(!mode.isEmpty()));
    RgbPageFixture fixture;
    QMenu *menu = controls::GroupMenu(*fixture.find<TRGBSlider>("elli_group"));
    QStringList items;
    for (const QAction *item : menu->actions())
        items.append(item->text());
    QCOMPARE(items, (QStringList{"Paste Color", "Copy Color", "Copy As", "Pick from Screen"}));
    QAction *pick = menu->actions().last();
    // Asked when the menu first shows, not at start.
    QCOMPARE(pick->toolTip(), QStringLiteral("Take the colour of any pixel on the screen"));
    menu->popup(QPoint(10, 10));
    QTRY_COMPARE_WITH_TIMEOUT(pick->toolTip(), hint, StandInAnswers);
    QCOMPARE(pick->isEnabled(), available);
    QCOMPARE(pick->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    // The reason is in the item's own text, where the keyboard's user and a screen reader find it.
    QAccessibleInterface *item =
        QAccessible::queryAccessibleInterface(menu)->child(menu->actions().size() - 1);
    QVERIFY(item);
    QCOMPARE(item->text(QAccessible::Name), pick->text());
    if (available) {
        QCOMPARE(pick->text(), QStringLiteral("Pick from Screen"));
    } else {
        QVERIFY2(pick->text().startsWith(QStringLiteral("Pick from Screen (")), qPrintable(pick->text()));
        QVERIFY2(pick->text().contains(hint.mid(1, hint.size() - 2)), qPrintable(pick->text()));
    }
    menu->hide();
}

void tst_PortalPick::aPortalThatComesOrGoesIsSeenAtTheNextOpening()
{
    RgbPageFixture fixture;
    QMenu *menu = controls::GroupMenu(*fixture.find<TRGBSlider>("elli_group"));
    QAction *pick = menu->actions().last();
    menu->popup(QPoint(10, 10));
    QTRY_COMPARE_WITH_TIMEOUT(
        pick->toolTip(), QStringLiteral("No desktop portal is running to pick a colour from the screen."),
        StandInAnswers);
    QVERIFY(!pick->isEnabled());
    menu->hide();
    {
        StandIn portal({"cancel"});
        QVERIFY(portal.ready(true));
        menu->popup(QPoint(10, 10));
        QTRY_VERIFY_WITH_TIMEOUT(pick->isEnabled(), StandInAnswers);
        QCOMPARE(pick->toolTip(), QStringLiteral("Take the colour of any pixel on the screen"));
        QCOMPARE(pick->text(), QStringLiteral("Pick from Screen"));
        menu->hide();
    }
    // And a portal gone since is seen at the next opening: the item does not stay enabled to fail.
    StandIn gone({});
    QVERIFY(gone.ready(false));
    menu->popup(QPoint(10, 10));
    QTRY_VERIFY_WITH_TIMEOUT(!pick->isEnabled(), StandInAnswers);
    QVERIFY2(pick->text().startsWith(QStringLiteral("Pick from Screen (")), qPrintable(pick->text()));
    menu->hide();
}

void tst_PortalPick::rightClickOnTheBoxOpensTheMenu()
{
    RgbPageFixture fixture;
    fixture.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.page));
    auto *box = fixture.find<QGroupBox>("rectangle_gb");
    auto *group = fixture.find<TRGBSlider>("rect_group");
    const auto rightClick = [](QWidget *on) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), on->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(on, &event);
    };
    const auto groupMenu = [group]() {
        return group->findChild<QMenu *>(QStringLiteral("group_menu"), Qt::FindDirectChildrenOnly);
    };
    // The hex box is an entry box: its own editing menu, not the group's.
    rightClick(group->findChild<QLineEdit *>(QStringLiteral("hex_string")));
    QVERIFY(!groupMenu() || !groupMenu()->isVisible());
    // A channel, and the box's own frame around the group, both reach the group's menu.
    for (QWidget *place : {static_cast<QWidget *>(group->RedSlider()), static_cast<QWidget *>(box)}) {
        rightClick(place);
        QTRY_VERIFY(groupMenu() && groupMenu()->isVisible());
        groupMenu()->hide();
    }
}

void tst_PortalPick::groupTakesThePickAsTyped()
{
    RgbPageFixture fixture;
    auto *group = fixture.find<TRGBSlider>("text_group");
    auto *line = fixture.find<widgets::Label>("text1");
    QAction *pick =
        fixture.find<QGroupBox>("text_gb")->findChild<QAction *>(QStringLiteral("pick_from_screen"));
    group->setRGB(TColor::fromRgb(10, 20, 30));
    int changes = 0;
    const TNotifyEvent handler = group->OnChange();
    group->setOnChange([&](QObject *sender) {
        ++changes;
        handler(sender);
    });
    const int boxes = int(m_services->messages.size());
    {
        StandIn portal({"cancel"});
        QVERIFY(portal.ready(true));
        pick->trigger();
        auto *picker = group->findChild<widgets::ScreenPicker *>();
        QVERIFY(picker && picker->isPicking());
        QTRY_VERIFY_WITH_TIMEOUT(!picker->isPicking(), StandInAnswers);
        QCOMPARE(changes, 0);
        QCOMPARE(group->RGB(), TColor::fromRgb(10, 20, 30));
    }
    {
        StandIn portal({"fail"});
        QVERIFY(portal.ready(true));
        QVERIFY(pick->isEnabled());
        pick->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(int(m_services->messages.size()), boxes + 1, StandInAnswers);
        const platform::MessageRequest box = m_services->messages.last();
        QCOMPARE(box.caption, QStringLiteral("Huemill"));
        QCOMPARE(box.text, QStringLiteral("The desktop portal could not pick a colour."));
        QCOMPARE(box.icon, platform::MessageIcon::Error);
        QCOMPARE(changes, 0);
        QCOMPARE(group->RGB(), TColor::fromRgb(10, 20, 30));
    }
    {
        StandIn portal({"color", "1", "0.4", "0"});
        QVERIFY(portal.ready(true));
        QVERIFY(pick->isEnabled());
        pick->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(group->RGB(), TColor::fromRgb(255, 102, 0), StandInAnswers);
        QVERIFY(changes > 0);
        QCOMPARE(line->toolTip(), QStringLiteral("#FF6600"));
        QCOMPARE(line->palette().color(line->foregroundRole()), QColor(255, 102, 0));
    }
}

void tst_PortalPick::htmlPickGoesToTheSelectedTag()
{
    color::TSafePalette palette;
    color::InitSafePalette(palette);
    THtmlPage page(palette);
    page.InitStyleBody();
    page.InitTagState();
    auto *tags = page.findChild<widgets::TRadioGroup *>(QStringLiteral("rg_html"));
    auto *body = page.findChild<QLineEdit *>(QStringLiteral("re_body1"));
    QVERIFY(tags && body);
    tags->setItemIndex(int(color::HtmlTag::Link));
    StandIn portal({"color", "0", "0.6", "0.2"});
    QVERIFY(portal.ready(true));
    page.findChild<QGroupBox *>(QStringLiteral("color_box"))
        ->findChild<QAction *>(QStringLiteral("pick_from_screen"))
        ->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(body->text().contains(QStringLiteral("link=\"#009933\"")), StandInAnswers);
    QVERIFY(body->text().contains(QStringLiteral("bgcolor=\"#FFFFFF\"")));
}

void tst_PortalPick::pickIsOneUndoStep()
{
    RgbPageFixture fixture;
    fixture.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.page));
    auto *group = fixture.find<TRGBSlider>("elli_group");
    auto *history = fixture.page.findChild<pages::THistory *>();
    QVERIFY(history);
    const TColor before = group->RGB();
    StandIn portal({"color", "0.6", "0.2", "0.8"});
    QVERIFY(portal.ready(true));
    // The user's click on the box, as before its menu opens; the pick's answer comes after it.
    auto *box = fixture.find<QGroupBox>("ellipse_gb");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(!history->canUndo());
    box->findChild<QAction *>(QStringLiteral("pick_from_screen"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(group->RGB(), TColor::fromRgb(153, 51, 204), StandInAnswers);
    QTRY_VERIFY(history->canUndo());
    // Named for what the user did, not for the group it changed.
    QCOMPARE(history->undoAction()->text(), QStringLiteral("Undo Pick from Screen"));
    history->undo();
    QCOMPARE(group->RGB(), before);
    // The three channels' changes were one step.
    QVERIFY(!history->canUndo());
    history->redo();
    QCOMPARE(group->RGB(), TColor::fromRgb(153, 51, 204));
}

void tst_PortalPick::commandLinePick_data()
{
    QTest::addColumn<QStringList>("mode");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    // What huemill-pick itself wrote to its error output, passed on before huemill-color's own message.
    QTest::addColumn<QString>("pickersError");
    QTest::newRow("html") << QStringList{"color", "0.2", "0.5", "1"} << QStringList{} << 0 << "#3380FF\n"
                          << QString() << QString();
    QTest::newRow("notation") << QStringList{"color", "0.2", "0.5", "1"} << QStringList{"c"} << 0
                              << "0xFF8033\n"
                              << QString() << QString();
    QTest::newRow("json") << QStringList{"color", "0.2", "0.5", "1"} << QStringList{"--json"} << 0
                          << "{\"input\":\"#3380FF\",\"html\":\"#3380FF\"}\n"
                          << QString() << QString();
    QTest::newRow("cancel") << QStringList{"cancel"} << QStringList{} << 1 << QString() << QString()
                            << QString();
    QTest::newRow("failure") << QStringList{"fail"} << QStringList{} << 2 << QString()
                             << "huemill-color: the desktop portal could not pick a colour\n"
                             << QString();
    QTest::newRow("absent")
        << QStringList{} << QStringList{} << 2 << QString()
        << "huemill-color: no desktop portal is running to pick a colour from the screen\n"
        << QString();
    QTest::newRow("portal gone after the handle")
        << QStringList{"exit"} << QStringList{} << 2 << QString()
        << "huemill-color: the desktop portal stopped before the pick was done\n"
        << QString();
    QTest::newRow("broken answer") << QStringList{"signature", "none"} << QStringList{} << 2 << QString()
                                   << "huemill-color: the desktop portal gave a broken answer\n"
                                   << QString();
    QTest::newRow("no display, no portal")
        << QStringList{} << QStringList{"--no-display"} << 2 << QString()
        << "huemill-color: no X display, and no desktop portal is running to pick a colour from the screen\n"
        << QString();
    // Known at once, before the picker's event loop runs: once it hung there for good.
    QTest::newRow("no display, no session bus")
        << QStringList{} << QStringList{"--no-display", "--no-bus"} << 2 << QString()
        << "huemill-color: no X display, and there is no session bus to reach a desktop portal\n"
        << QString();
    // A portal that answered is not "no desktop portal".
    QTest::newRow("no display, portal without PickColor")
        << QStringList{"old"} << QStringList{"--no-display"} << 2 << QString()
        << "huemill-color: no X display, and the desktop portal cannot pick colours from the screen\n"
        << QString();
    QTest::newRow("no display, portal picks")
        << QStringList{"color", "0.2", "0.5", "1"} << QStringList{"--no-display"} << 0 << "#3380FF\n"
        << QString() << QString();
    QTest::newRow("picker that cannot start")
        << QStringList{} << QStringList{"--picker-platform=none"} << 2 << QString()
        << "huemill-color: huemill-pick stopped without a colour\n"
        << "Qt platform plugin \"none\"";
}

void tst_PortalPick::commandLinePick()
{
    QFETCH(QStringList, mode);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QFETCH(QString, pickersError);
    StandIn portal(mode);
    QVERIFY(portal.ready(!mode.isEmpty()));
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const bool noBus = arguments.removeAll(QStringLiteral("--no-bus")) > 0;
    if (arguments.removeAll(QStringLiteral("--no-display"))) {
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        if (noBus)
            environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    }
    // huemill-color itself needs no platform plugin; only its picker does.
    if (arguments.removeAll(QStringLiteral("--picker-platform=none")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none"));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(HUEMILL_COLOR), QStringList{QStringLiteral("pick")} + arguments);
    QVERIFY(tool.waitForFinished(20000));
    const QString errors = QString::fromUtf8(tool.readAllStandardError());
    if (pickersError.isEmpty()) {
        QCOMPARE(errors, error);
    } else {
        QVERIFY2(errors.contains(pickersError), qPrintable(errors));
        QVERIFY2(errors.endsWith(error), qPrintable(errors));
    }
    QCOMPARE(QString::fromUtf8(tool.readAllStandardOutput()), output);
    QCOMPARE(tool.exitCode(), status);
}

QTEST_MAIN(tst_PortalPick)
#include "tst_portalpick.moc"
