// The main window's shell: frame, pages, menu navigation and web items, Ctrl+X and the splash menu item.
#include "controls/rgbslider.h"
#include "controls/vlslider.h"
#include "help/aboutpage.h"
#include "help/buildsettings.h"
#include "help/helppage.h"
#include "pages/htmlpage.h"
#include "pages/rgbpage.h"
#include "platform/application.h"
#include "platform/random.h"
#include "support/draws.h"
#include "support/fakeservices.h"
#include "support/files.h"
#include "support/mainformparts.h"
#include "support/widgetsnapshot.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <cerrno>

class tst_MainForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void startsOnTheRgbPageWithTheMenuAsLaidOut();
    void creationSeedsOnceThenColorsTheGroupsInOrder();
    void creationGivesTheHtmlPageItsCssLines();
    void creationOpensTheHelpOnItsRgbSheetWithTheRgbNodeExpanded();
    void pageShownFirstLaterIsThePageBuiltWithTheWindow_data();
    void textOptionsOpenedLateKeepTheirPlaceInTheTabOrder_data();
    void textOptionsOpenedLateKeepTheirPlaceInTheTabOrder();
    void pageShownFirstLaterIsThePageBuiltWithTheWindow();
    void webMenuItemsOpenTheirPagesAtOnce_data();
    void webMenuItemsOpenTheirPagesAtOnce();
    void windowIsFixedAndFramed();
    void windowIconIsThePicturedIconAtEverySize();
    void labelsOnTheButtonFaceKeepTheirOwnTextColor();
    void aSchemeChangeRepaintsTheButtonFaceAndKeepsTheFixedColors();
    void navigation_data();
    void navigation();
    void ctrlXClosesFromAnyPageWhileATextBoxHasFocus_data();
    void ctrlXClosesFromAnyPageWhileATextBoxHasFocus();
    void splashItemFollowsAndRewritesTheSettingsFile();
    void splashItemWithoutAFileOnlyFlipsTheMark();
    void failingRewriteIsShownAndKeepsTheFileAndTheNewMark();
    void failingCreationStepIsShownAndTheWindowStillComesUp();

private:
    FakeServices *m_fake = nullptr;
    QTemporaryDir m_dir;
    QString m_ini;
};

void tst_MainForm::init()
{
    QVERIFY(m_dir.isValid());
    m_fake = installFakeServices();
    m_fake->exePath = QFile::encodeName(m_dir.filePath(QStringLiteral("huemill")));
    m_ini = m_dir.filePath(QStringLiteral("huemill.ini"));
    QFile::remove(m_ini);
    platform::TApplication::instance()->setTitle(QStringLiteral("Huemill"));
}

void tst_MainForm::startsOnTheRgbPageWithTheMenuAsLaidOut()
{
    TestMainForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Huemill"));
    QCOMPARE(form.ts_Control()->currentWidget(), form.ts_RGB());
    QVERIFY(!form.mm_RGB()->isEnabled());
    QVERIFY(form.mm_HTML()->isEnabled());

    const QList<QAction *> bar = form.menuBar()->actions();
    QStringList captions;
    for (QAction *action : bar)
        captions << action->text();
    QCOMPARE(captions, QStringList({" ", "&File", "&RGB", "HTML &Tags", "&Help"}));
    QVERIFY(form.mm_blank()->isEnabled());
    QVERIFY(!form.mm_blank()->menu());

    QStringList file;
    for (QAction *action : form.File1()->actions())
        file << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(file, QStringList({"Splash Screen", "-", "E&xit"}));
    QVERIFY(form.SplashScreen1()->isCheckable());
    QVERIFY(form.SplashScreen1()->isChecked());
    QCOMPARE(form.File1()->defaultAction(), form.SplashScreen1());
    QCOMPARE(form.Exit1()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));

    QStringList help;
    for (QAction *action : form.Help1()->actions())
        help << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(help,
             QStringList({"&Contents", "-", "Velloran Labs Webpage", "Huemill Webpage", "-", "&About..."}));
    QCOMPARE(form.settingsPath(), QFile::encodeName(m_ini));
}

void tst_MainForm::creationSeedsOnceThenColorsTheGroupsInOrder()
{
    for (const std::uint32_t seed : {12345u, 777u}) {
        m_fake->seed = seed;
        // The time of day seeds the generator, 1000 draws are thrown away, then each group takes three.
        platform::RandSeed(seed);
        for (int i = 0; i < 1000; ++i)
            platform::Random(100);
        const QStringList draws = NextGroupDraws();
        platform::RandSeed(seed ^ 0x5A5A5A5Au); // whatever the generator held before, creation reseeds it
        TestMainForm form;
        QStringList colors;
        for (const char *name : {"rect_group", "elli_group", "text_group"}) {
            auto *group = form.findChild<TRGBSlider *>(QLatin1String(name));
            QVERIFY(group);
            colors << QStringLiteral("%1 %2 %3").arg(group->Red()).arg(group->Green()).arg(group->Blue());
        }
        QCOMPARE(colors, draws);
        QVERIFY(m_fake->messages.isEmpty());
    }
}

void tst_MainForm::creationGivesTheHtmlPageItsCssLines()
{
    TestMainForm form;
    form.mm_HTML()->trigger();
    QVERIFY(form.ts_HTML());
    auto *memo = form.ts_HTML()->findChild<QPlainTextEdit *>(QStringLiteral("re_stylebody"));
    QVERIFY(memo);
    QCOMPARE(memo->toPlainText(), QStringLiteral("Body { background-color: #FFFFFF;  color: #000000; }\n"
                                                 "A:link { color: #0000FF }\n"
                                                 "A:active { color: #00FF00 }\n"
                                                 "A:visited { color: #FF00FF }"));
    auto *bodyTag = form.ts_HTML()->findChild<QLineEdit *>(QStringLiteral("re_body1"));
    QVERIFY(bodyTag);
    QCOMPARE(bodyTag->text(), QStringLiteral(R"(<body bgcolor="#FFFFFF"  text="#000000"   link="#0000FF"  )"
                                             R"(alink="#00FF00" vlink="#FF00FF">)"));
    QCOMPARE(form.ts_Control()->indexOf(form.ts_HTML()), 1);
    QVERIFY(m_fake->messages.isEmpty());
}

void tst_MainForm::creationOpensTheHelpOnItsRgbSheetWithTheRgbNodeExpanded()
{
    TestMainForm form;
    // Opened in another order than the menu's, the pages still lie in the menu's order.
    form.About1()->trigger();
    form.Contents1()->trigger();
    QVERIFY(form.ts_help() && form.ts_about());
    QCOMPARE(form.ts_Control()->indexOf(form.ts_help()), 1);
    QCOMPARE(form.ts_Control()->indexOf(form.ts_about()), 2);
    form.mm_HTML()->trigger();
    QCOMPARE(form.ts_Control()->indexOf(form.ts_help()), 2);
    QCOMPARE(form.ts_Control()->indexOf(form.ts_about()), 3);
    auto *sheets = form.ts_help()->findChild<QTabWidget *>(QStringLiteral("help_pagecontrol"));
    auto *tree = form.ts_help()->findChild<QTreeWidget *>(QStringLiteral("Help_Tree"));
    QVERIFY(sheets && tree);
    QCOMPARE(sheets->currentWidget()->objectName(), QStringLiteral("hlp_RGB"));
    QVERIFY(tree->topLevelItem(0)->isExpanded());
    for (int i = 1; i < tree->topLevelItemCount(); ++i)
        QVERIFY(!tree->topLevelItem(i)->isExpanded());
    QVERIFY(tree->selectedItems().isEmpty());

    // The sheet last chosen is still there after a visit to another page.
    form.show();
    form.Contents1()->trigger();
    QTreeWidgetItem *license = tree->topLevelItem(3);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(license).center());
    QCOMPARE(sheets->currentWidget()->objectName(), QStringLiteral("hlp_license"));
    form.mm_HTML()->trigger();
    form.Contents1()->trigger();
    QCOMPARE(form.ts_Control()->currentWidget(), form.ts_help());
    QCOMPARE(sheets->currentWidget()->objectName(), QStringLiteral("hlp_license"));
    QVERIFY(m_fake->messages.isEmpty());
}

void tst_MainForm::pageShownFirstLaterIsThePageBuiltWithTheWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("HTML") << "mm_HTML";
    QTest::newRow("Help") << "Contents1";
    QTest::newRow("About") << "About1";
}

void tst_MainForm::pageShownFirstLaterIsThePageBuiltWithTheWindow()
{
    QFETCH(QString, item);
    TestMainForm form;
    // Nothing of the page is there before it is shown.
    QVERIFY(!form.findChild<THtmlPage *>() && !form.findChild<THelpPage *>() &&
            !form.findChild<TAboutPage *>());
    // The same page made beside the window's, as the window is made, with the creation steps in their order.
    QWidget *reference = nullptr;
    if (item == QLatin1String("mm_HTML")) {
        auto *page = new THtmlPage(form.safePalette(), form.ts_Control());
        page->InitStyleBody();
        page->InitTagState();
        reference = page;
    } else if (item == QLatin1String("Contents1")) {
        auto *page = new THelpPage(form.ts_Control());
        page->ShowFirstSheet();
        page->ExpandFirstNode();
        reference = page;
    } else {
        reference = new TAboutPage(form.ts_Control());
    }
    form.ts_Control()->addWidget(reference);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The user works on the RGB page first, then rests the pointer on the frame.
    QTest::mouseClick(form.ts_RGB()->findChild<QPushButton *>(QStringLiteral("rgb_randomize1")),
                      Qt::LeftButton);
    QTest::mouseMove(&form, form.centralWidget()->mapTo(&form, QPoint(2, 402)));

    // Each page recorded as the user first sees it: once the events its showing posted are handled.
    form.ts_Control()->setCurrentWidget(reference);
    QCoreApplication::processEvents();
    const QStringList expected = widgetSnapshot(reference);
    const QImage expectedPicture = reference->grab().toImage();
    form.findChild<QAction *>(item)->trigger();
    QWidget *shown = form.ts_Control()->currentWidget();
    QVERIFY(shown != reference);
    QCOMPARE(shown->objectName(), reference->objectName());
    QCoreApplication::processEvents();
    const QStringList actual = widgetSnapshot(shown);
    QVERIFY2(actual == expected, qPrintable(firstDifference(actual, expected)));
    QCOMPARE(shown->grab().toImage(), expectedPicture);
    QVERIFY(m_fake->messages.isEmpty());
}

void tst_MainForm::textOptionsOpenedLateKeepTheirPlaceInTheTabOrder_data()
{
    QTest::addColumn<QStringList>("visits");
    QTest::newRow("first thing") << QStringList{};
    QTest::newRow("after the other pages were built")
        << QStringList{"mm_HTML", "Contents1", "About1", "mm_RGB"};
}

void tst_MainForm::textOptionsOpenedLateKeepTheirPlaceInTheTabOrder()
{
    QFETCH(QStringList, visits);
    TestMainForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (const QString &name : visits)
        form.findChild<QAction *>(name)->trigger();
    QTest::mouseClick(form.ts_RGB()->findChild<QPushButton *>(QStringLiteral("rgb_options1")),
                      Qt::LeftButton);
    auto *options = form.ts_RGB()->findChild<QGroupBox *>(QStringLiteral("rgbopt_box"));
    QVERIFY(options && options->isVisible());
    // The panel is the page's last stop, as it was laid out last: Tab from its last control wraps to the
    // page's first, and Shift+Tab from there comes back to it.
    auto *hexType = form.ts_RGB()->findChild<QComboBox *>(QStringLiteral("HexType_dropdown"));
    auto *lastAlignment = options->findChild<QWidget *>(QStringLiteral("lwrtxt_align"));
    auto *firstEdit = options->findChild<QLineEdit *>(QStringLiteral("uptxt_edit"));
    QVERIFY(hexType && lastAlignment && firstEdit);
    firstEdit->setFocus();
    for (int stop = 0; stop < 7; ++stop)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(lastAlignment->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(hexType == QApplication::focusWidget() || hexType->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(lastAlignment->isAncestorOf(QApplication::focusWidget()));
    // Backwards from the panel's first control lies the text slider group, which the panel does not cover.
    firstEdit->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    auto *textGroup = form.ts_RGB()->findChild<QWidget *>(QStringLiteral("text_group"));
    QVERIFY(textGroup->isAncestorOf(QApplication::focusWidget()));
}

void tst_MainForm::webMenuItemsOpenTheirPagesAtOnce_data()
{
    const QString home = QString::fromUtf8(help::configured::WebSiteAddress);
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("address");
    QTest::newRow("maker's home page") << "VelloranLabsWebpage1" << home;
    QTest::newRow("product's page") << "HuemillWebpage1" << home + "/huemill/huemill.html";
}

void tst_MainForm::webMenuItemsOpenTheirPagesAtOnce()
{
    QFETCH(QString, item);
    QFETCH(QString, address);
    TestMainForm form;
    form.show();
    auto *action = form.Help1()->findChild<QAction *>(item);
    QVERIFY(action && action->isEnabled());
    // Chosen from the open Help menu, as a user does.
    form.Help1()->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(form.Help1()));
    QTest::mouseClick(form.Help1(), Qt::LeftButton, {}, form.Help1()->actionGeometry(action).center());
    QCOMPARE(m_fake->opened, QStringList{address});
    // No question first, and the shown page stays.
    QVERIFY(m_fake->messages.isEmpty());
    QCOMPARE(form.ts_Control()->currentWidget(), form.ts_RGB());
}

void tst_MainForm::windowIsFixedAndFramed()
{
    TestMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.width(), 525);
    QCOMPARE(form.centralWidget()->size(), QSize(525, 405));
    QCOMPARE(form.height(), 405 + form.menuBar()->height());
    QCOMPARE(form.ts_Control()->geometry(), QRect(6, 7, 510, 390));
    QCOMPARE(form.frame_top()->geometry(), QRect(1, 0, 520, 5));
    QCOMPARE(form.frame_bottom()->geometry(), QRect(1, 400, 520, 5));
    QCOMPARE(form.frame_left()->geometry(), QRect(1, 0, 5, 405));
    QCOMPARE(form.frame_right()->geometry(), QRect(520, 0, 5, 405));
    const QSize before = form.size();
    form.resize(800, 600);
    QCOMPARE(form.size(), before);
}

void tst_MainForm::windowIconIsThePicturedIconAtEverySize()
{
    TestMainForm form;
    const QIcon icon = form.windowIcon();
    for (int size : {16, 32, 48}) {
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        const QImage picture = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(picture.size(), QSize(size, size));
        // The tile is opaque in the middle and transparent beyond its rounded corners.
        QCOMPARE(qAlpha(picture.pixel(size / 2, size / 2)), 255);
        QVERIFY(qAlpha(picture.pixel(0, 0)) < 128);
    }
}

void tst_MainForm::labelsOnTheButtonFaceKeepTheirOwnTextColor()
{
    TestMainForm form;
    QCOMPARE(form.centralWidget()->palette().color(QPalette::Window),
             form.centralWidget()->palette().color(QPalette::Button));
    // The channel strips' readouts are white on their colours, not the button text colour.
    const QList<QLabel *> readouts = form.findChild<TRGBSlider *>(QStringLiteral("rect_group"))
                                         ->findChildren<QLabel *>(QStringLiteral("hex_readout"));
    QCOMPARE(readouts.size(), 3);
    for (QLabel *readout : readouts)
        QCOMPARE(readout->palette().color(readout->foregroundRole()), QColor(Qt::white));
}

void tst_MainForm::aSchemeChangeRepaintsTheButtonFaceAndKeepsTheFixedColors()
{
    TestMainForm form;
    auto *group = form.findChild<TRGBSlider *>(QStringLiteral("rect_group"));
    QVERIFY(group);
    const QColor red = group->RedSlider()->Color();
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x38));
    dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    const QPalette client = form.centralWidget()->palette();
    const QColor face = client.color(QPalette::Window), text = client.color(QPalette::WindowText);
    QApplication::setPalette(QApplication::style()->standardPalette());

    QCOMPARE(face, QColor(0x30, 0x30, 0x38));
    QCOMPARE(text, QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(group->Color(), QColor(0x30, 0x30, 0x38));
    QCOMPARE(group->RedSlider()->Color(), red);
    QVERIFY(red != face);
}

void tst_MainForm::navigation_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("rgbEnabled");
    QTest::addColumn<bool>("htmlEnabled");
    QTest::newRow("contents from the RGB page") << QStringList{"Contents1"} << "ts_help" << true << true;
    QTest::newRow("contents, then HTML") << QStringList{"Contents1", "mm_HTML"} << "ts_HTML" << true << false;
    QTest::newRow("HTML, then RGB") << QStringList{"mm_HTML", "mm_RGB"} << "ts_RGB" << false << true;
    QTest::newRow("about from HTML") << QStringList{"mm_HTML", "About1"} << "ts_about" << true << true;
    QTest::newRow("about twice changes nothing")
        << QStringList{"About1", "About1"} << "ts_about" << true << true;
    QTest::newRow("contents, about, RGB")
        << QStringList{"Contents1", "About1", "mm_RGB"} << "ts_RGB" << false << true;
}

void tst_MainForm::navigation()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, page);
    QFETCH(bool, rgbEnabled);
    QFETCH(bool, htmlEnabled);
    TestMainForm form;
    for (const QString &name : clicks) {
        auto *action = form.findChild<QAction *>(name);
        QVERIFY2(action, qPrintable(name));
        QVERIFY2(action->isEnabled(), qPrintable(name));
        action->trigger();
    }
    QCOMPARE(form.ts_Control()->currentWidget()->objectName(), page);
    QCOMPARE(form.mm_RGB()->isEnabled(), rgbEnabled);
    QCOMPARE(form.mm_HTML()->isEnabled(), htmlEnabled);
}

void tst_MainForm::ctrlXClosesFromAnyPageWhileATextBoxHasFocus_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("RGB page") << QString();
    QTest::newRow("HTML page") << "mm_HTML";
    QTest::newRow("Help page") << "Contents1";
    QTest::newRow("About page") << "About1";
}

void tst_MainForm::ctrlXClosesFromAnyPageWhileATextBoxHasFocus()
{
    QFETCH(QString, item);
    TestMainForm form;
    if (!item.isEmpty())
        form.findChild<QAction *>(item)->trigger();
    auto *edit = new QLineEdit(QStringLiteral("selected text"), form.ts_Control()->currentWidget());
    edit->setGeometry(10, 10, 100, 20);
    edit->show();
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    edit->selectAll();
    QVERIFY(edit->hasFocus());

    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);

    QVERIFY(!form.isVisible());
    QCOMPARE(edit->text(), QStringLiteral("selected text"));
}

void tst_MainForm::splashItemFollowsAndRewritesTheSettingsFile()
{
    writeBytes(m_ini, "Splash: false\r\nkeep 2\r\nkeep 3\r\nkeep 4\r\nline 5\r\n");
    TestMainForm form;
    QVERIFY(!form.SplashScreen1()->isChecked());

    form.SplashScreen1()->trigger();
    QVERIFY(form.SplashScreen1()->isChecked());
    QCOMPARE(readBytes(m_ini), QByteArray("Splash: true\r\nkeep 2\r\nkeep 3\r\nkeep 4\r\n"));

    form.SplashScreen1()->trigger();
    QVERIFY(!form.SplashScreen1()->isChecked());
    QCOMPARE(readBytes(m_ini), QByteArray("Splash: false\r\nkeep 2\r\nkeep 3\r\nkeep 4\r\n"));
    QVERIFY(m_fake->messages.isEmpty());
}

void tst_MainForm::splashItemWithoutAFileOnlyFlipsTheMark()
{
    TestMainForm form;
    QVERIFY(form.SplashScreen1()->isChecked());
    form.SplashScreen1()->trigger();
    QVERIFY(!form.SplashScreen1()->isChecked());
    QVERIFY(!QFile::exists(m_ini));
    QVERIFY(m_fake->messages.isEmpty());
}

void tst_MainForm::failingRewriteIsShownAndKeepsTheFileAndTheNewMark()
{
    const QByteArray before("Splash: true\r\nkeep 2\r\nkeep 3\r\nkeep 4\r\n");
    writeBytes(m_ini, before);
    TestMainForm form;
    QVERIFY(form.SplashScreen1()->isChecked());
    {
        // Too small for the new content: the write fails for root too.
        FileSizeLimit limit(8);
        form.SplashScreen1()->trigger();
    }
    QCOMPARE(m_fake->messages.size(), 1);
    QCOMPARE(m_fake->messages.first().caption, QStringLiteral("Huemill"));
    QCOMPARE(m_fake->messages.first().icon, platform::MessageIcon::Error);
    QCOMPARE(m_fake->messages.first().text, systemText(EFBIG) + QLatin1Char('.'));
    QVERIFY(!form.SplashScreen1()->isChecked());
    QCOMPARE(readBytes(m_ini), before);
    QCOMPARE(entries(m_dir.path()), QStringList{QStringLiteral("huemill.ini")});
}

void tst_MainForm::failingCreationStepIsShownAndTheWindowStillComesUp()
{
    // A directory where the settings file should be: it exists, but cannot be read as a file, even by root.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("huemill.ini")));
    TestMainForm form;
    QCOMPARE(m_fake->messages.size(), 1);
    const platform::MessageRequest box = m_fake->messages.first();
    QCOMPARE(box.caption, QStringLiteral("Huemill"));
    QCOMPARE(box.icon, platform::MessageIcon::Error);
    QCOMPARE(box.text, QStringLiteral("Is a directory."));
    // The steps before the failing one are done.
    QCOMPARE(form.ts_Control()->currentWidget(), form.ts_RGB());
    QCOMPARE(form.height(), 405 + form.menuBar()->sizeHint().height());
    QVERIFY(form.SplashScreen1()->isChecked());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QDir(m_dir.path()).rmdir(QStringLiteral("huemill.ini"));
}

int main(int argc, char **argv)
{
    platform::TApplication app(argc, argv);
    tst_MainForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainform.moc"
