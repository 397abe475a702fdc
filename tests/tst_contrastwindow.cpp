// The pages' Contrast windows: opened from the preview's menu and by the key, in the program's own main
// window; their rows against WCAG 2's and APCA's formulas through a random walk of the page's colours, undo
// and redo included; and a fix as one step of the page's undo that reaches its target, or says it cannot.
#include "color/contrast.h"
#include "controls/rgbslider.h"
#include "controls/vlslider.h"
#include "pages/contrastwindow.h"
#include "pages/htmlpage.h"
#include "pages/rgbpage.h"
#include "platform/application.h"
#include "platform/colors.h"
#include "support/fakeservices.h"
#include "support/mainformparts.h"
#include "support/rgbpagefixture.h"
#include "support/seeds.h"
#include "widgets/radiogroup.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <optional>

using pages::TContrastWindow;

namespace {

QSlider *trackBar(TRGBSlider *group, int channel)
{
    TvlSlider *sliders[] = {group->RedSlider(), group->GreenSlider(), group->BlueSlider()};
    return sliders[channel]->findChild<QSlider *>(QStringLiteral("trackbar"));
}

void clickButton(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// The line a row should speak, from the formulas alone: the thresholds are WCAG 2's own.
QString expectedLine(const QString &name, TColor text, TColor background, std::optional<color::TextSize> size)
{
    const double ratio = color::ContrastRatio(text, background);
    const double lc = color::ApcaContrast(text, background);
    QString wcag;
    QString level = QStringLiteral("non-text");
    double needed = 15;
    if (size) {
        const bool large = size->points >= 18 || (size->bold && size->points >= 14);
        const double aa = large ? 3 : 4.5;
        const double aaa = large ? 4.5 : 7;
        wcag = ratio < aa    ? QStringLiteral("fails AA")
               : ratio < aaa ? QStringLiteral("passes AA, fails AAA")
                             : QStringLiteral("passes AA and AAA");
        level = color::ApcaLevelName(color::ApcaLevelFor(*size));
        needed = color::ApcaLevelLc(color::ApcaLevelFor(*size));
    } else {
        wcag = ratio < 3 ? QStringLiteral("fails 3 to 1") : QStringLiteral("passes 3 to 1");
    }
    return QStringLiteral("%1: %2 to 1, %3; APCA %4, %5 %6")
        .arg(name, color::FormatRatio(ratio), wcag, QString::number(int(std::trunc(lc))),
             std::abs(lc) >= needed ? QStringLiteral("passes") : QStringLiteral("fails"), level);
}

QWidget *rowOf(TContrastWindow *window, int row)
{
    return window->findChild<QWidget *>(QStringLiteral("contrast_row%1").arg(row));
}

// What a screen reader is given for each row.
QStringList spokenRows(TContrastWindow *window)
{
    QStringList lines;
    for (int row = 0; row < window->rowCount(); ++row) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(rowOf(window, row));
        lines << (accessible ? accessible->text(QAccessible::Name) : QStringLiteral("(nothing)"));
    }
    return lines;
}

QPushButton *fixButton(TContrastWindow *window, int row, color::FixMove move)
{
    return window->findChild<QPushButton *>(
        (move == color::FixMove::Text ? QStringLiteral("fix_text%1") : QStringLiteral("fix_background%1"))
            .arg(row));
}

TContrastWindow *contrastWindowOf(QWidget *mainWindow, const QString &page)
{
    for (TContrastWindow *window : mainWindow->findChildren<TContrastWindow *>()) {
        if (window->windowTitle().endsWith(page))
            return window;
    }
    return nullptr;
}

// Right-clicks the preview and chooses the item by the mouse, as a user does.
void chooseFromPreviewMenu(QWidget *preview, const char *menuName)
{
    const QPoint place(4, 4);
    QContextMenuEvent click(QContextMenuEvent::Mouse, place, preview->mapToGlobal(place));
    QApplication::sendEvent(preview, &click);
    auto *menu = preview->window()->findChild<QMenu *>(QLatin1String(menuName));
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QAction *contrast = menu->actions().constLast();
    QCOMPARE(contrast->text(), QStringLiteral("Contrast\u2026"));
    // After the copy items and the undo items, apart from them.
    const QList<QAction *> items = menu->actions();
    QVERIFY(items.at(items.size() - 2)->isSeparator());
    QCOMPARE(items.at(items.size() - 3)->objectName(), QStringLiteral("Redo"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(contrast).center());
    QTRY_VERIFY(!menu->isVisible());
}

QAction *pageAction(QWidget *page, const char *name)
{
    return page->findChild<QAction *>(QLatin1String(name));
}

TColor shown(TColor color)
{
    const QColor drawn = platform::ToQColor(color);
    return TColor::fromRgb(drawn.red(), drawn.green(), drawn.blue());
}

// The RGB page's rows as the page's groups and lines say they should read.
QStringList expectedRgbRows(RgbPageFixture &ui)
{
    const TColor text = ui.text_group->RGB();
    const TColor rectangle = ui.rect_group->RGB();
    const TColor ellipse = ui.elli_group->RGB();
    const color::TextSize upper{double(ui.rgbopt_box->LineState(0).points), false};
    const color::TextSize lower{double(ui.rgbopt_box->LineState(1).points), false};
    return {expectedLine(QStringLiteral("Upper line on Rectangle"), text, rectangle, upper),
            expectedLine(QStringLiteral("Upper line on Ellipse"), text, ellipse, upper),
            expectedLine(QStringLiteral("Lower line on Rectangle"), text, rectangle, lower),
            expectedLine(QStringLiteral("Lower line on Ellipse"), text, ellipse, lower),
            expectedLine(QStringLiteral("Ellipse on Rectangle"), ellipse, rectangle, std::nullopt)};
}

// The HTML page's rows from its state; its labels are Arial 10 pt bold.
QStringList expectedHtmlRows(const pages::HtmlPageState &state)
{
    const auto tag = [&](color::HtmlTag which) { return state.tags.at(std::size_t(which)); };
    const TColor background = tag(color::HtmlTag::Background);
    const color::TextSize label{10, true};
    const QString fontName = tag(color::HtmlTag::FontTag).isSystemColor()
                                 ? QStringLiteral("Font Tag on Background (window text colour)")
                                 : QStringLiteral("Font Tag on Background");
    return {expectedLine(QStringLiteral("Body Text on Background"), tag(color::HtmlTag::BodyText), background,
                         label),
            expectedLine(QStringLiteral("Link on Background"), tag(color::HtmlTag::Link), background, label),
            expectedLine(QStringLiteral("Active Link on Background"), tag(color::HtmlTag::ActiveLink),
                         background, label),
            expectedLine(QStringLiteral("Visited Link on Background"), tag(color::HtmlTag::VisitedLink),
                         background, label),
            expectedLine(fontName, shown(tag(color::HtmlTag::FontTag)), background, label),
            expectedLine(QStringLiteral("Link against Body Text"), tag(color::HtmlTag::Link),
                         tag(color::HtmlTag::BodyText), std::nullopt)};
}

// The RGB page alone, shown and active, with its Contrast window opened by the page's key.
struct RgbWithWindow
{
    RgbWithWindow()
    {
        ui.page.show();
        ui.page.activateWindow();
        if (!QTest::qWaitForWindowActive(&ui.page))
            qWarning("the page did not become active");
        QTest::keyClick(ui.rectangle, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        window = contrastWindowOf(&ui.page, QStringLiteral("RGB"));
        if (window && !QTest::qWaitForWindowExposed(window))
            qWarning("the Contrast window was not exposed");
        QCoreApplication::processEvents();
        // The history, and its actions, start with the page's first showing.
        undo = pageAction(&ui.page, "Undo");
        redo = pageAction(&ui.page, "Redo");
    }

    RgbPageFixture ui;
    TContrastWindow *window = nullptr;
    QAction *undo = nullptr;
    QAction *redo = nullptr;
};

// The whole window on its HTML page, with that page's Contrast window opened by the page's key.
struct HtmlWithWindow
{
    HtmlWithWindow()
    {
        form.show();
        form.activateWindow();
        active = QTest::qWaitForWindowActive(&form);
        form.mm_HTML()->trigger();
        page = static_cast<THtmlPage *>(form.ts_HTML());
        QTest::keyClick(page, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        window = contrastWindowOf(&form, QStringLiteral("HTML Tags"));
        exposed = window && QTest::qWaitForWindowExposed(window);
        QCoreApplication::processEvents();
    }

    TestMainForm form;
    THtmlPage *page = nullptr;
    TContrastWindow *window = nullptr;
    bool active = false;
    bool exposed = false;
};

void chooseTarget(TContrastWindow *window, int index)
{
    auto *box = window->findChild<QComboBox *>(QStringLiteral("contrast_target"));
    QVERIFY(box);
    // By the keys, from the top: a closed box moves its choice with the arrows.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), index);
}

} // namespace

class tst_ContrastWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void opensFromThePreviewMenuAndItsKey_data();
    void opensFromThePreviewMenuAndItsKey();
    void takesInputWhileTheMainWindowIsModal();
    void liveChangesLeaveTheMainWindowActive();
    void rgbRowsFollowAWalkWithUndoAndRedo_data()
    {
        addSeedRows("HUEMILL_CONTRAST_SEED", {1, 20270102, 99991});
    }
    void rgbRowsFollowAWalkWithUndoAndRedo();
    void htmlRowsFollowAWalkWithUndoAndRedo_data()
    {
        addSeedRows("HUEMILL_CONTRAST_SEED", {1, 20270102, 99991});
    }
    void htmlRowsFollowAWalkWithUndoAndRedo();
    void theDesktopsTextColorIsJudgedAsDrawn();
    void shownFiguresAreTheCommandLines_data();
    void shownFiguresAreTheCommandLines();
    void rowsSpeakOneLineEach_data();
    void rowsSpeakOneLineEach();
    void rgbFixIsOneStepThatPasses_data();
    void rgbFixIsOneStepThatPasses();
    void htmlFixSetsItsTagAndUndoPutsItBack_data();
    void htmlFixSetsItsTagAndUndoPutsItBack();
    void aFixThatCannotOrNeedNotChangeSaysSo_data();
    void aFixThatCannotOrNeedNotChangeSaysSo();
    void placesBesideTheMainWindow_data();
    void placesBesideTheMainWindow();

private:
    FakeServices *m_fake = nullptr;
    QTemporaryDir m_dir;
};

void tst_ContrastWindow::init()
{
    QVERIFY(m_dir.isValid());
    m_fake = installFakeServices();
    m_fake->exePath = QFile::encodeName(m_dir.filePath(QStringLiteral("huemill")));
}

void tst_ContrastWindow::opensFromThePreviewMenuAndItsKey_data()
{
    QTest::addColumn<bool>("html");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("rows");
    QTest::newRow("RGB page, preview menu") << false << false << 5;
    QTest::newRow("RGB page, key") << false << true << 5;
    QTest::newRow("HTML page, preview menu") << true << false << 6;
    QTest::newRow("HTML page, key") << true << true << 6;
}

void tst_ContrastWindow::opensFromThePreviewMenuAndItsKey()
{
    QFETCH(bool, html);
    QFETCH(bool, byKey);
    QFETCH(int, rows);
    TestMainForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    if (html)
        form.mm_HTML()->trigger();
    QWidget *page = html ? form.ts_HTML() : form.ts_RGB();
    QVERIFY(page && page->isVisible());
    QWidget *preview =
        page->findChild<QWidget *>(html ? QStringLiteral("pnl_bkgrnd") : QStringLiteral("rectangle"));
    const QString name = html ? QStringLiteral("HTML Tags") : QStringLiteral("RGB");
    QVERIFY(!contrastWindowOf(&form, name));
    QAction *item = pageAction(page, "ShowContrast");
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));

    const auto open = [&]() {
        if (byKey)
            QTest::keyClick(preview, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        else
            chooseFromPreviewMenu(preview, html ? "pm_html" : "pm_panel");
    };
    open();
    TContrastWindow *window = contrastWindowOf(&form, name);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowType(), Qt::Tool);
    QCOMPARE(window->parentWidget(), &form);
    QCOMPARE(window->windowTitle(), QStringLiteral("Contrast \u2013 ") + name);
    QCOMPARE(window->rowCount(), rows);
    QVERIFY(!window->isModal());
    QCOMPARE(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Window);
    // The other page's window is not built by this one.
    QVERIFY(!contrastWindowOf(&form, html ? QStringLiteral("RGB") : QStringLiteral("HTML Tags")));

    // Closing hides it; opening again shows the same window, not a new one.
    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    open();
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(form.findChildren<TContrastWindow *>().size(), 1);
}

void tst_ContrastWindow::takesInputWhileTheMainWindowIsModal()
{
    // After the splash the main window is shown modally: its tool window must not be blocked.
    TestMainForm form;
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *text = form.findChild<TRGBSlider *>(QStringLiteral("text_group"));
    auto *rectangle = form.findChild<TRGBSlider *>(QStringLiteral("rect_group"));
    text->setRGB(TColor::fromRgb(0x80, 0x80, 0x80));
    rectangle->setRGB(TColor::fromRgb(0x30, 0x40, 0xA0));
    QTest::keyClick(form.ts_RGB(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    TContrastWindow *window = contrastWindowOf(&form, QStringLiteral("RGB"));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(QApplication::activeModalWidget(), &form);
    // Through the window system, where modality blocks what it blocks.
    QPushButton *fix = fixButton(window, 0, color::FixMove::Text);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, fix->mapTo(window, fix->rect().center()));
    QCoreApplication::processEvents();
    QVERIFY(color::PassesTarget(text->RGB(), rectangle->RGB(), color::ContrastTarget::Aa, {20, false}));
}

void tst_ContrastWindow::liveChangesLeaveTheMainWindowActive()
{
    TestMainForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.ts_RGB(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    TContrastWindow *window = contrastWindowOf(&form, QStringLiteral("RGB"));
    QVERIFY(window);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    // The key goes back to the main window, and the slider moves from there.
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    auto *ellipse = form.findChild<TRGBSlider *>(QStringLiteral("elli_group"));
    QSlider *red = trackBar(ellipse, 0);
    auto *rectangle = form.findChild<TRGBSlider *>(QStringLiteral("rect_group"));
    red->setFocus();
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(red, i % 5 ? Qt::Key_PageUp : Qt::Key_Home);
        QCoreApplication::processEvents();
        QTRY_COMPARE(spokenRows(window).constLast(),
                     expectedLine(QStringLiteral("Ellipse on Rectangle"), ellipse->RGB(), rectangle->RGB(),
                                  std::nullopt));
        QCOMPARE(QApplication::activeWindow(), &form);
        QCOMPARE(QApplication::focusWidget(), red);
    }
    QVERIFY(window->isVisible());
}

void tst_ContrastWindow::rgbRowsFollowAWalkWithUndoAndRedo()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const auto pick = [&](int n) { return int(random.bounded(n)); };
    RgbWithWindow ui;
    QVERIFY(ui.window);
    TRGBSlider *groups[] = {ui.ui.rect_group, ui.ui.elli_group, ui.ui.text_group};
    QComboBox *sizes[] = {ui.ui.uptxt_size, ui.ui.lwrtxt_size};
    QTRY_COMPARE(spokenRows(ui.window), expectedRgbRows(ui.ui));
    for (int step = 0; step < 80; ++step) {
        QString what;
        switch (pick(6)) {
        case 0:
        case 1: {
            static const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                           Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
            TRGBSlider *group = groups[pick(3)];
            group->setGrouped(pick(3) == 0 ? cbChecked : cbUnchecked);
            QTest::keyClick(trackBar(group, pick(3)), keys[pick(6)]);
            what = QStringLiteral("a key on ") + group->objectName();
            break;
        }
        case 2: {
            QComboBox *size = sizes[pick(2)];
            size->setCurrentIndex(pick(size->count()));
            what = QStringLiteral("a size from ") + size->objectName();
            break;
        }
        case 3:
            clickButton(pick(2) ? ui.ui.rgb_randomize1 : ui.ui.rgb_browsafe1);
            what = QStringLiteral("a button");
            break;
        case 4:
            ui.undo->trigger();
            what = QStringLiteral("undo");
            break;
        default:
            ui.redo->trigger();
            what = QStringLiteral("redo");
            break;
        }
        const auto where = qScopeGuard([&]() {
            if (QTest::currentTestFailed())
                qWarning("step %d, after %s", step, qPrintable(what));
        });
        QTRY_COMPARE(spokenRows(ui.window), expectedRgbRows(ui.ui));
    }
}

void tst_ContrastWindow::htmlRowsFollowAWalkWithUndoAndRedo()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const auto pick = [&](int n) { return int(random.bounded(n)); };
    HtmlWithWindow html;
    QVERIFY(html.active);
    QVERIFY(html.window);
    QVERIFY(html.exposed);
    THtmlPage *page = html.page;
    TContrastWindow *window = html.window;
    auto *group = page->findChild<TRGBSlider *>(QStringLiteral("html_group"));
    auto *tags = page->findChild<widgets::TRadioGroup *>(QStringLiteral("rg_html"));
    QAction *undo = pageAction(page, "Undo");
    QAction *redo = pageAction(page, "Redo");
    // From the start, where the font tag is the desktop's window text colour.
    QTRY_COMPARE(spokenRows(window), expectedHtmlRows(page->State()));
    QVERIFY(spokenRows(window).at(4).contains(QLatin1String("(window text colour)")));
    for (int step = 0; step < 80; ++step) {
        switch (pick(6)) {
        case 0:
            clickButton(tags->button(pick(color::HtmlTagCount)));
            break;
        case 1:
        case 2: {
            static const Qt::Key keys[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            QTest::keyClick(trackBar(group, pick(3)), keys[pick(4)]);
            break;
        }
        case 3:
            clickButton(page->findChild<QAbstractButton *>(pick(2) ? QStringLiteral("html_randomize")
                                                                   : QStringLiteral("html_browsafe")));
            break;
        case 4:
            undo->trigger();
            break;
        default:
            redo->trigger();
            break;
        }
        QCoreApplication::processEvents();
        QTRY_COMPARE(spokenRows(window), expectedHtmlRows(page->State()));
    }
}

void tst_ContrastWindow::theDesktopsTextColorIsJudgedAsDrawn()
{
    HtmlWithWindow html;
    QVERIFY(html.active);
    QVERIFY(html.window);
    QVERIFY(html.exposed);
    THtmlPage *page = html.page;
    TContrastWindow *window = html.window;
    QVERIFY(page->State().tags.at(std::size_t(color::HtmlTag::FontTag)).isSystemColor());
    // A dark scheme's light window text, on the page's white background.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    QApplication::setPalette(dark);
    const auto restore = qScopeGuard([&]() { QApplication::setPalette(before); });
    const QString expected = expectedLine(QStringLiteral("Font Tag on Background (window text colour)"),
                                          TColor::fromRgb(0xEE, 0xEE, 0xEE),
                                          TColor::fromRgb(0xFF, 0xFF, 0xFF), color::TextSize{10, true});
    QVERIFY(expected.contains(QLatin1String("fails AA")));
    QTRY_COMPARE(spokenRows(window).at(4), expected);
}

// The row shows Lc to tenths as huemill-color contrast --apca prints it; the spoken line has it whole, cut.
void tst_ContrastWindow::shownFiguresAreTheCommandLines_data()
{
    QTest::addColumn<TColor>("text");
    QTest::addColumn<TColor>("background");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("lc");
    QTest::addColumn<QString>("spokenLc");
    QTest::newRow("white on #3A7BD5")
        << TColor::fromRgb(255, 255, 255) << TColor::fromRgb(0x3A, 0x7B, 0xD5) << "4.22:1"
        << "Lc -74.3"
        << "APCA -74,";
    QTest::newRow("#202122 on #3A7BD5")
        << TColor::fromRgb(0x20, 0x21, 0x22) << TColor::fromRgb(0x3A, 0x7B, 0xD5) << "3.82:1"
        << "Lc 32.4"
        << "APCA 32,";
    QTest::newRow("black on #757575")
        << TColor::fromRgb(0, 0, 0) << TColor::fromRgb(0x75, 0x75, 0x75) << "4.55:1"
        << "Lc 32.0"
        << "APCA 32,";
}

void tst_ContrastWindow::shownFiguresAreTheCommandLines()
{
    QFETCH(TColor, text);
    QFETCH(TColor, background);
    QFETCH(QString, ratio);
    QFETCH(QString, lc);
    QFETCH(QString, spokenLc);
    const pages::ContrastReading reading = pages::ReadContrast(
        {QStringLiteral("Text on Background"), text, background, color::TextSize{12, false}, {}});
    QCOMPARE(reading.ratio, ratio);
    QCOMPARE(reading.lc, lc);
    QVERIFY2(reading.spoken.contains(spokenLc), qPrintable(reading.spoken));
}

void tst_ContrastWindow::rowsSpeakOneLineEach_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ellipse");
    QTest::addColumn<QString>("rectangle");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("described");
    // APCA-W3's published figures: black on white is Lc 106.04, white on black Lc -107.88.
    QTest::newRow("black on white")
        << "#000000"
        << "#000000"
        << "#FFFFFF"
        << "20" << 4 << "Ellipse on Rectangle: 21.00 to 1, passes 3 to 1; APCA 106, passes non-text"
        << "no text";
    QTest::newRow("white on black")
        << "#000000"
        << "#FFFFFF"
        << "#000000"
        << "20" << 4 << "Ellipse on Rectangle: 21.00 to 1, passes 3 to 1; APCA -107, passes non-text"
        << "no text";
    QTest::newRow("the same colour")
        << "#000000"
        << "#777777"
        << "#777777"
        << "20" << 4 << "Ellipse on Rectangle: 1.00 to 1, fails 3 to 1; APCA 0, fails non-text"
        << "no text";
    // 4.499 to 1: cut to 4.49, and short of AA's 4.5.
    QTest::newRow("a ratio just under AA")
        << "#252525"
        << "#FFFFFF"
        << "#8B8B8B"
        << "12" << 0 << "Upper line on Rectangle: 4.49 to 1, fails AA; APCA 38, fails body text"
        << "12 pt";
    QTest::newRow("large text at 3 to 1")
        << "#FFFFFF"
        << "#000000"
        << "#8B8B8B"
        << "20" << 0
        << "Upper line on Rectangle: 3.40 to 1, passes AA, fails AAA; APCA -67, passes content text"
        << "20 pt, large";
}

void tst_ContrastWindow::rowsSpeakOneLineEach()
{
    QFETCH(QString, text);
    QFETCH(QString, ellipse);
    QFETCH(QString, rectangle);
    QFETCH(QString, size);
    QFETCH(int, row);
    QFETCH(QString, line);
    QFETCH(QString, described);
    RgbWithWindow ui;
    QVERIFY(ui.window);
    const auto colorOf = [](const QString &hex) {
        return TColor::fromRgb(hex.mid(1, 2).toInt(nullptr, 16), hex.mid(3, 2).toInt(nullptr, 16),
                               hex.mid(5, 2).toInt(nullptr, 16));
    };
    ui.ui.text_group->setRGBUncoupled(colorOf(text));
    ui.ui.elli_group->setRGBUncoupled(colorOf(ellipse));
    ui.ui.rect_group->setRGBUncoupled(colorOf(rectangle));
    ui.ui.uptxt_size->setCurrentText(size);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(rowOf(ui.window, row));
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QTRY_COMPARE(accessible->text(QAccessible::Name), line);
    QCOMPARE(accessible->text(QAccessible::Description), described);
    // Its cells are painted, not children: the reader meets the pair once, and a text pair's two buttons.
    QCOMPARE(accessible->childCount(), row == 4 ? 0 : 2);
}

void tst_ContrastWindow::rgbFixIsOneStepThatPasses_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("text");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("size");
    // A grey text on a blue rectangle and a pink ellipse, both lines at the size given.
    QTest::newRow("text on the rectangle, AA") << 0 << true << 0 << "12";
    QTest::newRow("rectangle behind the upper line, AA") << 0 << false << 0 << "12";
    QTest::newRow("ellipse behind the lower line, AAA") << 3 << false << 1 << "20";
    QTest::newRow("text on the rectangle, APCA body text") << 0 << true << 2 << "12";
    QTest::newRow("ellipse behind the upper line, AA") << 1 << false << 0 << "12";
    QTest::newRow("text on the rectangle, APCA large text") << 2 << true << 3 << "20";
}

void tst_ContrastWindow::rgbFixIsOneStepThatPasses()
{
    QFETCH(int, row);
    QFETCH(bool, text);
    QFETCH(int, target);
    QFETCH(QString, size);
    RgbWithWindow ui;
    QVERIFY(ui.window);
    ui.ui.text_group->setRGBUncoupled(TColor::fromRgb(0x88, 0x88, 0x88));
    ui.ui.rect_group->setRGBUncoupled(TColor::fromRgb(0x22, 0x44, 0xAA));
    ui.ui.elli_group->setRGBUncoupled(TColor::fromRgb(0xEE, 0x99, 0xAA));
    ui.ui.uptxt_size->setCurrentText(size);
    ui.ui.lwrtxt_size->setCurrentText(size);
    QCoreApplication::processEvents();
    chooseTarget(ui.window, target);
    const pages::RgbPageState before = ui.ui.page.State();
    TRGBSlider *moved = text ? ui.ui.text_group : row % 2 == 0 ? ui.ui.rect_group : ui.ui.elli_group;
    TRGBSlider *ground = row % 2 == 0 ? ui.ui.rect_group : ui.ui.elli_group;
    const color::ContrastTarget targets[] = {color::ContrastTarget::Aa, color::ContrastTarget::Aaa,
                                             color::ContrastTarget::ApcaBody,
                                             color::ContrastTarget::ApcaLarge};
    const color::TextSize line{double(ui.ui.rgbopt_box->LineState(row / 2).points), false};
    QVERIFY(!color::PassesTarget(ui.ui.text_group->RGB(), ground->RGB(), targets[target], line));
    const std::optional<TColor> expected =
        color::FixContrast(ui.ui.text_group->RGB(), ground->RGB(), targets[target],
                           text ? color::FixMove::Text : color::FixMove::Background, line);
    QVERIFY(expected);

    QSignalSpy changes(moved, &TRGBSlider::actionStarted);
    clickButton(fixButton(ui.window, row, text ? color::FixMove::Text : color::FixMove::Background));
    QCoreApplication::processEvents();
    QCOMPARE(moved->RGB(), *expected);
    QVERIFY(color::PassesTarget(ui.ui.text_group->RGB(), ground->RGB(), targets[target], line));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(ui.undo->text(),
             text ? QStringLiteral("Undo Fix Text Color") : QStringLiteral("Undo Fix Background Color"));
    QTRY_COMPARE(spokenRows(ui.window), expectedRgbRows(ui.ui));
    const pages::RgbPageState after = ui.ui.page.State();

    // One step: a single undo puts the page back as it was, a redo as the fix left it.
    ui.undo->trigger();
    QCoreApplication::processEvents();
    QVERIFY(ui.ui.page.State() == before);
    QTRY_COMPARE(spokenRows(ui.window), expectedRgbRows(ui.ui));
    ui.redo->trigger();
    QCoreApplication::processEvents();
    QVERIFY(ui.ui.page.State() == after);
    // Undone from the Contrast window itself, by the page's key.
    ui.window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), ui.window);
    QTest::keyClick(fixButton(ui.window, row, color::FixMove::Text), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QVERIFY(ui.ui.page.State() == before);
}

void tst_ContrastWindow::htmlFixSetsItsTagAndUndoPutsItBack_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("text");
    QTest::addColumn<int>("fixedTag");
    using color::HtmlTag;
    QTest::newRow("link, its tag selected") << int(HtmlTag::Link) << 1 << true << int(HtmlTag::Link);
    QTest::newRow("link, the background selected")
        << int(HtmlTag::Background) << 1 << true << int(HtmlTag::Link);
    QTest::newRow("background under the body text, the body text selected")
        << int(HtmlTag::BodyText) << 0 << false << int(HtmlTag::Background);
    QTest::newRow("font tag in the window text colour")
        << int(HtmlTag::Link) << 4 << true << int(HtmlTag::FontTag);
}

void tst_ContrastWindow::htmlFixSetsItsTagAndUndoPutsItBack()
{
    QFETCH(int, selected);
    QFETCH(int, row);
    QFETCH(bool, text);
    QFETCH(int, fixedTag);
    TestMainForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.mm_HTML()->trigger();
    auto *page = static_cast<THtmlPage *>(form.ts_HTML());
    auto *group = page->findChild<TRGBSlider *>(QStringLiteral("html_group"));
    auto *tags = page->findChild<widgets::TRadioGroup *>(QStringLiteral("rg_html"));
    // A dark grey background that the start's blue link and black font tag fail on, and a grey body text.
    clickButton(tags->button(int(color::HtmlTag::Background)));
    group->applyColor(TColor::fromRgb(0x40, 0x40, 0x48), QStringLiteral("Paste Color"));
    clickButton(tags->button(int(color::HtmlTag::BodyText)));
    group->applyColor(TColor::fromRgb(0x70, 0x70, 0x70), QStringLiteral("Paste Color"));
    clickButton(tags->button(selected));
    QCoreApplication::processEvents();
    QTest::keyClick(page, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    TContrastWindow *window = contrastWindowOf(&form, QStringLiteral("HTML Tags"));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    chooseTarget(window, 0);
    QCoreApplication::processEvents();
    const pages::HtmlPageState before = page->State();
    const TColor groupBefore = group->RGB();
    QVERIFY(!spokenRows(window).at(row).contains(QLatin1String("passes AA")));

    clickButton(fixButton(window, row, text ? color::FixMove::Text : color::FixMove::Background));
    QCoreApplication::processEvents();
    const pages::HtmlPageState after = page->State();
    QVERIFY(after.tags.at(std::size_t(fixedTag)) != before.tags.at(std::size_t(fixedTag)));
    QVERIFY(!after.tags.at(std::size_t(fixedTag)).isSystemColor());
    for (int tag = 0; tag < color::HtmlTagCount; ++tag) {
        if (tag != fixedTag)
            QCOMPARE(after.tags.at(std::size_t(tag)), before.tags.at(std::size_t(tag)));
    }
    QVERIFY(spokenRows(window).at(row).contains(QLatin1String("passes AA")));
    QTRY_COMPARE(spokenRows(window), expectedHtmlRows(after));
    // The group edits the selected tag, and shows it still.
    QCOMPARE(after.selectedTag, selected);
    QCOMPARE(group->RGB(), selected == fixedTag ? after.tags.at(std::size_t(fixedTag)) : groupBefore);
    // The texts follow the colour that changed.
    QVERIFY(pages::ShownTextOf(after, color::HtmlText::BodyTag) !=
                pages::ShownTextOf(before, color::HtmlText::BodyTag) ||
            fixedTag == int(color::HtmlTag::FontTag));
    QAction *undo = pageAction(page, "Undo");
    QCOMPARE(undo->text(),
             text ? QStringLiteral("Undo Fix Text Color") : QStringLiteral("Undo Fix Background Color"));
    undo->trigger();
    QCoreApplication::processEvents();
    QVERIFY(page->State() == before);
    QCOMPARE(group->RGB(), groupBefore);
    QTRY_COMPARE(spokenRows(window), expectedHtmlRows(before));
}

void tst_ContrastWindow::aFixThatCannotOrNeedNotChangeSaysSo_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said");
    // On mid grey neither black nor white reaches 7:1: no lightness of the text passes AAA.
    QTest::newRow("no lightness passes") << 1 << "#777777"
                                         << "No lightness passes";
    QTest::newRow("passes already") << 0 << "#000000"
                                    << "Passes already";
}

void tst_ContrastWindow::aFixThatCannotOrNeedNotChangeSaysSo()
{
    QFETCH(int, target);
    QFETCH(QString, text);
    QFETCH(QString, said);
    RgbWithWindow ui;
    QVERIFY(ui.window);
    ui.ui.text_group->setRGBUncoupled(TColor::fromRgb(text.mid(1, 2).toInt(nullptr, 16),
                                                      text.mid(3, 2).toInt(nullptr, 16),
                                                      text.mid(5, 2).toInt(nullptr, 16)));
    ui.ui.rect_group->setRGBUncoupled(TColor::fromRgb(0x77, 0x77, 0x77));
    ui.ui.uptxt_size->setCurrentText(QStringLiteral("12"));
    QCoreApplication::processEvents();
    chooseTarget(ui.window, target);
    const pages::RgbPageState before = ui.ui.page.State();
    const QString undoText = ui.undo->text();
    QPushButton *button = fixButton(ui.window, 0, color::FixMove::Text);
    clickButton(button);
    QCoreApplication::processEvents();
    QCOMPARE(button->text(), said);
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), said);
    QVERIFY(ui.ui.page.State() == before);
    QCOMPARE(ui.undo->text(), undoText);
    // The button is itself again once the pair changes.
    QTest::keyClick(trackBar(ui.ui.rect_group, 0), Qt::Key_Right);
    QTRY_COMPARE(button->text(), QStringLiteral("Fix Text"));
}

void tst_ContrastWindow::placesBesideTheMainWindow_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("place");
    // On a screen of 1920 by 1080.
    QTest::newRow("room on the right") << QRect(100, 50, 520, 420) << QSize(600, 300) << QPoint(628, 50);
    QTest::newRow("room on the left only") << QRect(1300, 50, 520, 420) << QSize(600, 300) << QPoint(692, 50);
    QTest::newRow("room on neither side") << QRect(700, 50, 520, 420) << QSize(700, 300) << QPoint(1220, 50);
    QTest::newRow("room on neither side, more on the left")
        << QRect(1000, 50, 520, 420) << QSize(1100, 300) << QPoint(0, 50);
    QTest::newRow("kept on the screen below")
        << QRect(100, 900, 520, 420) << QSize(600, 300) << QPoint(628, 780);
}

void tst_ContrastWindow::placesBesideTheMainWindow()
{
    QFETCH(QRect, main);
    QFETCH(QSize, size);
    QFETCH(QPoint, place);
    QCOMPARE(pages::PlaceBeside(main, size, QRect(0, 0, 1920, 1080)), place);
}

int main(int argc, char **argv)
{
    platform::TApplication app(argc, argv);
    tst_ContrastWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_contrastwindow.moc"
