// The About page: its logo, version, date and credits as laid out, and the link that asks before it opens
// the maker's home page.
#include "help/aboutpage.h"
#include "help/buildsettings.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "support/fakeservices.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

namespace {

const QString Home = QString::fromUtf8(help::configured::WebSiteAddress);

struct AboutPageFixture
{
    AboutPageFixture()
    {
        page.resize(510, 390);
        page.show();
    }

    template<typename T> T *find(const char *name)
    {
        auto *found = page.findChild<T *>(QLatin1String(name));
        if (!found)
            throw std::logic_error(name);
        return found;
    }

    TAboutPage page;
    widgets::Label *about_www = find<widgets::Label>("about_www");
};

// Stands in for the browser behind the real desktop services.
class Browser : public QObject
{
    Q_OBJECT

public:
    QStringList opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened << url.toString(); }
};

} // namespace

class tst_AboutPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void controlsLieWhereLaidOut_data();
    void controlsLieWhereLaidOut();
    void logoVersionAndDateReadAsGiven();
    void creditsAreCentredLinesThatTakeNoFocus();
    void linkShowsTheHomePageAsAHandCursorLink();
    void linkAsksFirstAndOpensOnlyOnOk_data();
    void linkAsksFirstAndOpensOnlyOnOk();
    void realBoxIsModalAndItsAnswerDecides_data();
    void realBoxIsModalAndItsAnswerDecides();

private:
    FakeServices *m_fake = nullptr;
};

void tst_AboutPage::init()
{
    m_fake = installFakeServices();
}

void tst_AboutPage::controlsLieWhereLaidOut_data()
{
    QTest::addColumn<QRect>("place");
    QTest::newRow("Panel4") << QRect(40, 40, 200, 130);
    QTest::newRow("lbl_r") << QRect(30, 5, 35, 56);
    QTest::newRow("lbl_g") << QRect(76, 5, 37, 56);
    QTest::newRow("lbl_b") << QRect(124, 5, 35, 56);
    QTest::newRow("lbl_pro") << QRect(4, 58, 188, 64);
    QTest::newRow("about_thanks") << QRect(260, 40, 200, 160);
    QTest::newRow("about_logo_frame") << QRect(323, 210, 74, 73);
    QTest::newRow("about_logo") << QRect(327, 214, 65, 65);
    QTest::newRow("about_www") << QRect(41, 289, 420, 40);
    QTest::newRow("about_strip_top") << QRect(20, 15, 462, 5);
    QTest::newRow("about_strip_left") << QRect(20, 15, 5, 330);
    QTest::newRow("about_strip_bottom") << QRect(20, 345, 462, 5);
    QTest::newRow("about_strip_right") << QRect(477, 15, 5, 330);
}

void tst_AboutPage::controlsLieWhereLaidOut()
{
    QFETCH(QRect, place);
    AboutPageFixture ui;
    QWidget *control = ui.find<QWidget>(QTest::currentDataTag());
    QCOMPARE(control->geometry(), place);
    QVERIFY(control->isVisible());
}

void tst_AboutPage::logoVersionAndDateReadAsGiven()
{
    AboutPageFixture ui;
    QCOMPARE(ui.page.objectName(), QStringLiteral("ts_about"));
    QCOMPARE(ui.page.accessibleName(), QStringLiteral("About"));

    auto *logo = ui.find<widgets::TPanel>("Panel4");
    QCOMPARE(logo->Color(), QColor(Qt::white));
    QCOMPARE(logo->BevelOuter(), widgets::Bevel::Raised);
    QCOMPARE(logo->BevelInner(), widgets::Bevel::Raised);
    QCOMPARE(logo->BevelWidth(), 2);
    QVERIFY(logo->SingleBorder());
    QVERIFY(logo->Caption().isEmpty());

    const struct
    {
        const char *name;
        const char *text;
        QColor color;
    } letters[] = {{"lbl_r", "R", Qt::red}, {"lbl_g", "G", QColor(0, 128, 0)}, {"lbl_b", "B", Qt::blue}};
    for (const auto &letter : letters) {
        auto *label = ui.find<widgets::Label>(letter.name);
        QCOMPARE(label->parentWidget(), logo);
        QCOMPARE(label->text(), QLatin1String(letter.text));
        QCOMPARE(label->palette().color(QPalette::WindowText), letter.color);
        QVERIFY(label->font().bold());
        QVERIFY(!label->autoFillBackground());
    }
    auto *band = ui.find<widgets::Label>("lbl_pro");
    QCOMPARE(band->text(), QStringLiteral("H U E"));
    QCOMPARE(band->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(band->palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(band->autoFillBackground());
    QCOMPARE(band->minimumSize(), band->maximumSize());
    auto *maker = ui.find<widgets::Label>("lbl_co");
    QVERIFY(!maker->text().isEmpty());
    QCOMPARE(maker->pos(), QPoint(28, 109));
    QCOMPARE(maker->height(), 13);
    QCOMPARE(maker->palette().color(QPalette::Window), QColor(Qt::black));
    // The maker line lies inside the black band and shows whole.
    QVERIFY(band->geometry().contains(maker->geometry()));
    QVERIFY(maker->width() >= maker->sizeHint().width());

    auto *version = ui.find<widgets::Label>("about_version");
    QCOMPARE(version->text(), QStringLiteral("Version 1.0.1"));
    QVERIFY(version->font().bold());
    QCOMPARE(version->pos(), QPoint(40, 175));
    auto *date = ui.find<widgets::Label>("about_date");
    QCOMPARE(date->pos(), QPoint(173, 175));
    const QRegularExpression form(
        QStringLiteral("^(January|February|March|April|May|June|July|August|"
                       "September|October|November|December) ([1-9]|[12][0-9]|3[01]), "
                       "[0-9]{4}$"));
    QVERIFY2(form.match(date->text()).hasMatch(), qPrintable(date->text()));
    // The date shows whole, clear of the credits beside it.
    QVERIFY(date->width() >= date->sizeHint().width());
    QVERIFY(date->geometry().right() < ui.find<QWidget>("about_thanks")->x());
}

void tst_AboutPage::creditsAreCentredLinesThatTakeNoFocus()
{
    AboutPageFixture ui;
    auto *credits = ui.find<QTextEdit>("about_thanks");
    const QStringList lines = credits->toPlainText().split(QLatin1Char('\n'));
    QVERIFY(lines.size() >= 7);
    QCOMPARE(lines.at(0), QStringLiteral("Thank-you for using Huemill."));
    QCOMPARE(lines.at(1), QString());
    QCOMPARE(lines.at(2), QStringLiteral("Programmers: "));
    const qsizetype thanks = lines.indexOf(QStringLiteral("Thanks to:"));
    QVERIFY(thanks > 4);
    QCOMPARE(lines.at(thanks - 1), QString());
    QVERIFY(lines.mid(3, thanks - 4).contains(QStringLiteral("Velloran Labs team")));
    QVERIFY(lines.size() > thanks + 1);
    for (QTextBlock block = credits->document()->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    QVERIFY(credits->isReadOnly());
    QVERIFY(!credits->isEnabled());
    QCOMPARE(credits->focusPolicy(), Qt::NoFocus);
    // Disabled, yet not greyed out.
    QCOMPARE(credits->palette().color(QPalette::Disabled, QPalette::Text),
             credits->palette().color(QPalette::Active, QPalette::Text));
    QTest::mouseDClick(credits->viewport(), Qt::LeftButton, {}, QPoint(100, 8));
    QTest::mouseRelease(credits->viewport(), Qt::LeftButton, {}, QPoint(100, 8));
    QVERIFY(!credits->textCursor().hasSelection());
}

void tst_AboutPage::linkShowsTheHomePageAsAHandCursorLink()
{
    AboutPageFixture ui;
    QCOMPARE(ui.about_www->text(), Home);
    QCOMPARE(ui.about_www->toolTip(), QStringLiteral("Click to connect to our website!"));
    QCOMPARE(ui.about_www->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(ui.about_www->font().underline());
    QCOMPARE(ui.about_www->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(ui.about_www->palette().color(QPalette::Window), QColor(Qt::red));
    QVERIFY(ui.about_www->autoFillBackground());
    QCOMPARE(ui.about_www->alignment(), Qt::AlignCenter);
    QCOMPARE(ui.about_www->minimumSize(), QSize(420, 40));
    QCOMPARE(ui.about_www->maximumSize(), QSize(420, 40));
    QVERIFY(m_fake->messages.isEmpty());
}

void tst_AboutPage::linkAsksFirstAndOpensOnlyOnOk_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QStringList>("opened");
    const int ok = int(platform::MessageResult::Ok);
    const int cancel = int(platform::MessageResult::Cancel);
    QTest::newRow("OK") << ok << false << QStringList{Home};
    QTest::newRow("Cancel") << cancel << false << QStringList();
    QTest::newRow("OK, clicked with Enter") << ok << true << QStringList{Home};
}

void tst_AboutPage::linkAsksFirstAndOpensOnlyOnOk()
{
    QFETCH(int, answer);
    QFETCH(bool, byKey);
    QFETCH(QStringList, opened);
    AboutPageFixture ui;
    QStringList openedWhileAsking;
    m_fake->answer = [this, answer, &openedWhileAsking](const platform::MessageRequest &) {
        openedWhileAsking = m_fake->opened;
        return platform::MessageResult(answer);
    };
    if (byKey) {
        ui.page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ui.page));
        // The link is reached with Tab, as the only control on the page that takes the focus.
        QTest::keyClick(&ui.page, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui.about_www);
        QTest::keyClick(ui.about_www, Qt::Key_Return);
    } else {
        QTest::mouseClick(ui.about_www, Qt::LeftButton);
    }

    QCOMPARE(m_fake->messages.size(), 1);
    const platform::MessageRequest box = m_fake->messages.first();
    QCOMPARE(box.text, QStringLiteral("Connect to website?"));
    QCOMPARE(box.caption, QString());
    QCOMPARE(box.icon, platform::MessageIcon::None);
    QCOMPARE(box.buttons, platform::MessageButtons::OkCancel);
    QVERIFY(openedWhileAsking.isEmpty());
    QCOMPARE(m_fake->opened, opened);
}

void tst_AboutPage::realBoxIsModalAndItsAnswerDecides_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("OK") << "OK" << QStringList{Home};
    QTest::newRow("Cancel") << "Cancel" << QStringList();
    QTest::newRow("closed with Escape") << "Escape" << QStringList();
}

void tst_AboutPage::realBoxIsModalAndItsAnswerDecides()
{
    QFETCH(QString, press);
    QFETCH(QStringList, opened);
    platform::installServices(std::make_unique<platform::DesktopServices>());
    Browser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    AboutPageFixture ui;

    bool boxWasUp = false;
    bool pageBlocked = false;
    int boxes = 0;
    QPointer<QMessageBox> first;
    // Watches for the box while its modal loop runs; one click asks once.
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == first)
            return;
        if (++boxes > 1) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        first = box;
        boxWasUp = box->text() == QLatin1String("Connect to website?") &&
                   box->icon() == QMessageBox::NoIcon && box->windowTitle().isEmpty();
        // While it is open the program's other windows take no input, and nothing has been opened yet.
        pageBlocked = box->windowModality() == Qt::ApplicationModal && browser.opened.isEmpty();
        if (press == QLatin1String("Escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(press == QLatin1String("OK") ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    });
    watcher.start();
    QTest::mouseClick(ui.about_www, Qt::LeftButton);

    watcher.stop();
    QVERIFY(boxWasUp);
    QVERIFY(pageBlocked);
    QCOMPARE(boxes, 1);
    QCOMPARE(browser.opened, opened);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

int main(int argc, char **argv)
{
    platform::TApplication app(argc, argv);
    platform::InstallFontSubstitutions();
    tst_AboutPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_aboutpage.moc"
