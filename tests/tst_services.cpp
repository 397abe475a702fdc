// The desktop's services as the program uses them: the real message box, and which addresses reach the
// desktop's opener.
#include "platform/application.h"
#include "platform/services.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#ifdef HUEMILL_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace {

// Stands in for the browser and the mail program: every address the opener hands on is kept.
class Opener : public QObject
{
    Q_OBJECT

public:
    // Filled in the order of the calls and kept across rows, because the one Opener serves the
    // whole run; a test that reads it clears it first.
    QList<QUrl> opened;

public Q_SLOTS:
    // QDesktopServices calls this by the name "open" given in initTestCase(), so it has to stay a
    // slot that takes one QUrl; a rename here needs the same change there.
    void open(const QUrl &url) { opened.append(url); }
};

// Acts on the real box once its modal loop runs, and keeps what the box showed.
struct BoxSeen
{
    // The defaults stand when no box was found: an empty title and text, no buttons and modal
    // false, so the checks after the call fail instead of passing on leftovers.
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool modal = false;
};

// Call this before showMessage(), which blocks: the zero timer can only fire once the box's own
// event loop runs. seen is held by reference and must outlive that loop, while act is copied into
// the timer's callback.
void whenBoxIsUp(BoxSeen &seen, const std::function<void(QMessageBox *)> &act)
{
    QTimer::singleShot(0, [&seen, act]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // With no message box on top, act is not run and seen keeps its defaults.
        if (!box)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.modal = box->isModal();
        // Button texts may carry a mnemonic mark, so "&OK" is kept as "OK". The order of the
        // buttons follows the desktop's layout, hence the sort below: the expected lists are
        // alphabetical.
        for (QAbstractButton *button : box->buttons())
            seen.buttons << button->text().remove(QLatin1Char('&'));
        seen.buttons.sort();
        // Comes last because act closes the box; everything in seen has to be read before that.
        act(box);
    });
}

#ifdef HUEMILL_HAVE_XCB
// A window's title as the X server holds it for the window manager; "(none)" when it is not set.
QString x11Title(QWidget *window, const char *property)
{
    // Yields an interface only on the xcb platform, so the caller checks the platform name first.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11->connection();
    // The 1 asks for an existing atom only. A name the server has never seen gives atom 0, the
    // property request then fails without a reply, and the result is "(none)".
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(qstrlen(property)), property), nullptr);
    if (!atom)
        return QStringLiteral("(none)");
    // Deletes nothing, takes any type and reads at most 1024 four-byte units, that is 4096 bytes.
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, xcb_window_t(window->winId()), atom->atom,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                               nullptr);
    std::free(atom);
    // An absent property has type XCB_NONE and stays "(none)"; one that is set but empty becomes
    // "". The untitled row depends on that difference. The value has no terminating NUL, so its
    // length is passed along.
    QString title = QStringLiteral("(none)");
    if (reply && reply->type != XCB_NONE)
        title = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply)),
                                  xcb_get_property_value_length(reply));
    std::free(reply);
    return title;
}
#endif

} // namespace

class tst_Services : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void shellOpenHandsOnWebAndMailAddressesOnly_data();
    void shellOpenHandsOnWebAndMailAddressesOnly();
    void boxShowsWhatIsAskedAndReturnsTheButton_data();
    void boxShowsWhatIsAskedAndReturnsTheButton();
    void windowManagerShowsTheBoxTitleAsAsked_data();
    void windowManagerShowsTheBoxTitleAsAsked();

private:
    Opener m_opener;
    platform::DesktopServices m_desktop;
};

void tst_Services::initTestCase()
{
    // With a title set, a box that borrowed it in place of an empty caption would be caught by the
    // untitled rows.
    platform::TApplication::instance()->setTitle(QStringLiteral("Huemill"));
    // The schemes that must be refused are registered too: if one were handed on, it would land in
    // m_opener and fail its row rather than start a real program.
    for (const char *scheme : {"http", "https", "mailto", "file", "ftp", "javascript"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_opener, "open");
}

void tst_Services::cleanupTestCase()
{
    // The handlers are registered for the whole process, while m_opener lives only as long as this
    // test object.
    for (const char *scheme : {"http", "https", "mailto", "file", "ftp", "javascript"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void tst_Services::shellOpenHandsOnWebAndMailAddressesOnly_data()
{
    QTest::addColumn<QString>("target");
    // What the browser or mail program receives, decoded; empty when nothing is opened.
    QTest::addColumn<QString>("reaches");
    const QString mail =
        "mailto:support@velloranlabs.example?Subject=Comment message&Body=Hello Huemill Developers,";
    QTest::newRow("home page") << "https://www.velloranlabs.example"
                               << "https://www.velloranlabs.example";
    QTest::newRow("plain http page") << "http://www.velloranlabs.example/huemill/huemill.html"
                                     << "http://www.velloranlabs.example/huemill/huemill.html";
    QTest::newRow("mail link with blanks and a comma") << mail << mail;
    // QUrl lower-cases the scheme, so the address arrives as "mailto:" although the target was
    // written in capitals.
    QTest::newRow("scheme in capitals") << "MAILTO:support@velloranlabs.example"
                                        << "mailto:support@velloranlabs.example";
    QTest::newRow("local file") << "file:///etc/passwd" << QString();
    QTest::newRow("bare path") << "/usr/bin/xterm" << QString();
    QTest::newRow("other scheme") << "ftp://ftp.velloranlabs.example" << QString();
    QTest::newRow("script") << "javascript:alert(1)" << QString();
    QTest::newRow("empty") << "" << QString();
}

void tst_Services::shellOpenHandsOnWebAndMailAddressesOnly()
{
    QFETCH(QString, target);
    QFETCH(QString, reaches);
    m_opener.opened.clear();
    m_desktop.shellOpen(target);
    QStringList received;
    // toString() decodes %20 to a blank again, so the mail link compares equal to its plain
    // spelling in the table.
    for (const QUrl &url : m_opener.opened)
        received << url.toString();
    // The whole list is compared: a refused target must leave it empty, and an accepted one must
    // be opened exactly once.
    QCOMPARE(received, reaches.isEmpty() ? QStringList() : QStringList{reaches});
}

void tst_Services::boxShowsWhatIsAskedAndReturnsTheButton_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("iconShown");
    QTest::addColumn<QStringList>("buttonsShown");
    QTest::addColumn<int>("result");
    const int ok = int(platform::MessageResult::Ok);
    const int cancel = int(platform::MessageResult::Cancel);
    const int okCancel = int(platform::MessageButtons::OkCancel);
    // In the sorted order that whenBoxIsUp() leaves in seen.buttons.
    const QStringList both{"Cancel", "OK"};
    QTest::newRow("no icon, OK") << int(platform::MessageIcon::None) << okCancel << "OK"
                                 << int(QMessageBox::NoIcon) << both << ok;
    QTest::newRow("no icon, Cancel") << int(platform::MessageIcon::None) << okCancel << "Cancel"
                                     << int(QMessageBox::NoIcon) << both << cancel;
    // Escape is a key here, not a button's text; leaving the box that way has to count as Cancel.
    QTest::newRow("no icon, closed with Escape") << int(platform::MessageIcon::None) << okCancel << "Escape"
                                                 << int(QMessageBox::NoIcon) << both << cancel;
    QTest::newRow("error, OK only") << int(platform::MessageIcon::Error) << int(platform::MessageButtons::Ok)
                                    << "OK" << int(QMessageBox::Critical) << QStringList{"OK"} << ok;
    QTest::newRow("information") << int(platform::MessageIcon::Information)
                                 << int(platform::MessageButtons::Ok) << "OK" << int(QMessageBox::Information)
                                 << QStringList{"OK"} << ok;
}

void tst_Services::boxShowsWhatIsAskedAndReturnsTheButton()
{
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(QString, press);
    QFETCH(int, iconShown);
    QFETCH(QStringList, buttonsShown);
    QFETCH(int, result);
    BoxSeen seen;
    whenBoxIsUp(seen, [press](QMessageBox *box) {
        if (press == QLatin1String("Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        // The box outlives the loop even after the click, since showMessage() cannot return before
        // this callback does.
        for (QAbstractButton *button : box->buttons()) {
            if (button->text().remove(QLatin1Char('&')) == press)
                QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    // The empty caption must stay an empty title, and the tags must reach the box's text
    // unchanged.
    const platform::MessageRequest request{QString(), QStringLiteral("Connect to <b>website</b>?"),
                                           platform::MessageIcon(icon), platform::MessageButtons(buttons)};
    QCOMPARE(int(m_desktop.showMessage(request)), result);
    QCOMPARE(seen.text, QStringLiteral("Connect to <b>website</b>?"));
    QCOMPARE(seen.title, QString());
    QCOMPARE(int(seen.icon), iconShown);
    QCOMPARE(seen.buttons, buttonsShown);
    QVERIFY(seen.modal);
}

void tst_Services::windowManagerShowsTheBoxTitleAsAsked_data()
{
    QTest::addColumn<QString>("caption");
    // What the window manager reads: the modern title, then the legacy one it falls back to.
    QTest::addColumn<QString>("modern");
    QTest::addColumn<QString>("legacy");
    // An empty caption leaves the modern property unset but the legacy one present and empty.
    QTest::newRow("untitled") << ""
                              << "(none)"
                              << "";
    QTest::newRow("titled") << "Information"
                            << "Information"
                            << "Information";
    QTest::newRow("the application's title") << "Huemill"
                                             << "Huemill"
                                             << "Huemill";
}

void tst_Services::windowManagerShowsTheBoxTitleAsAsked()
{
#ifndef HUEMILL_HAVE_XCB
    QSKIP("built without xcb");
#else
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("only an X display has a window manager's title to read");
    QFETCH(QString, caption);
    QFETCH(QString, modern);
    QFETCH(QString, legacy);
    // Filled inside the callback, while the box still has a window on the server; after
    // showMessage() returns there may be none to ask.
    QString modernShown, legacyShown;
    BoxSeen seen;
    whenBoxIsUp(seen, [&](QMessageBox *box) {
        modernShown = x11Title(box, "_NET_WM_NAME");
        legacyShown = x11Title(box, "WM_NAME");
        QTest::keyClick(box, Qt::Key_Escape);
    });
    m_desktop.showMessage({caption, QStringLiteral("Connect to website?"), platform::MessageIcon::None,
                           platform::MessageButtons::OkCancel});
    QCOMPARE(modernShown, modern);
    QCOMPARE(legacyShown, legacy);
#endif
}

// Written out instead of QTEST_MAIN because initTestCase() needs a platform::TApplication
// instance. app is declared first, so it outlives the test and its members.
int main(int argc, char **argv)
{
    platform::TApplication app(argc, argv);
    tst_Services test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_services.moc"
