// The Help page: the topic tree opening its sheets, the start state, the sheets' texts, the slider picture
// and the support sheet's mail bars.
#include "controls/rgbslider.h"
#include "help/buildsettings.h"
#include "help/helppage.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "support/fakeservices.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <utility>

namespace {

const QString Mail = QString::fromUtf8(help::configured::SupportMailAddress);

// The page as the window's creation leaves it, shown, with its controls found by name.
struct HelpPageFixture
{
    explicit HelpPageFixture(bool runSteps = true)
    {
        page.resize(510, 390);
        if (runSteps) {
            page.ShowFirstSheet();
            page.ExpandFirstNode();
        }
        page.show();
    }

    template<typename T> T *find(const QString &name)
    {
        auto *found = page.findChild<T *>(name);
        if (!found)
            throw std::logic_error(name.toStdString());
        return found;
    }

    QString shownSheet() const { return pages->currentWidget()->objectName(); }

    // The node at the end of a path such as "HTML Tags/Randomize".
    QTreeWidgetItem *node(const QString &path)
    {
        QTreeWidgetItem *item = nullptr;
        for (const QString &text : path.split(QLatin1Char('/'))) {
            QTreeWidgetItem *next = nullptr;
            const int count = item ? item->childCount() : tree->topLevelItemCount();
            for (int i = 0; i < count && !next; ++i) {
                QTreeWidgetItem *child = item ? item->child(i) : tree->topLevelItem(i);
                if (child->text(0) == text)
                    next = child;
            }
            if (!next)
                throw std::logic_error(path.toStdString());
            item = next;
        }
        return item;
    }

    // As a user does: opens the parent by its arrow if needed, then clicks the node's text.
    void click(const QString &path)
    {
        QTreeWidgetItem *item = node(path);
        if (QTreeWidgetItem *parent = item->parent(); parent && !parent->isExpanded()) {
            const QRect row = tree->visualItemRect(parent);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                              QPoint(row.left() - tree->indentation() / 2, row.center().y()));
        }
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }

    // As a user does: clicks the first node that opens the sheet, then reads the text box it holds.
    QPlainTextEdit *showSheet(const QString &sheet)
    {
        static const std::pair<const char *, const char *> nodes[] = {
            {"hlp_RGB", "RGB"},
            {"hlp_HVT", "RGB/Hex Value Type"},
            {"hlp_browser", "RGB/Browser Safe Colors"},
            {"hlp_randomize", "RGB/Randomize"},
            {"hlp_options", "RGB/Options"},
            {"hlp_shapes", "RGB/Rectangle, Ellipse, Text"},
            {"hlp_HTML", "HTML Tags"},
            {"hlp_Body", "HTML Tags/Body Tag"},
            {"hlp_font", "HTML Tags/Font Tag"},
            {"hlp_CSS", "HTML Tags/CSS"},
            {"hlp_sliders", "HTML Tags/Sliders"},
            {"hlp_support", "Support and Bug Reports"},
            {"hlp_license", "License"},
        };
        const auto node = std::find_if(std::begin(nodes), std::end(nodes), [&sheet](const auto &pair) {
            return sheet == QLatin1String(pair.first);
        });
        if (node == std::end(nodes))
            throw std::logic_error(sheet.toStdString());
        click(QString::fromLatin1(node->second));
        if (shownSheet() != sheet)
            throw std::logic_error("not shown: " + sheet.toStdString());
        const QList<QPlainTextEdit *> boxes = pages->currentWidget()->findChildren<QPlainTextEdit *>();
        return boxes.size() == 1 ? boxes.first() : nullptr;
    }

    THelpPage page;
    QTreeWidget *tree = find<QTreeWidget>(QStringLiteral("Help_Tree"));
    QTabWidget *pages = find<QTabWidget>(QStringLiteral("help_pagecontrol"));
};

QStringList linesOf(QPlainTextEdit *box)
{
    return box->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

class tst_HelpPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void startsOnTheRgbSheetWithOnlyTheRgbNodeOpen();
    void treeHoldsItsFifteenNodesAsLaidOut();
    void nodeUnderThePointerIsHighlighted();
    void clickOnANodeShowsItsSheet_data();
    void clickOnANodeShowsItsSheet();
    void enterOnANodeShowsItsSheet();
    void clickThatLeavesNoNodeSelectedKeepsTheSheet();
    void onlyTheShownSheetHoldsATextBox();
    void sheetShownAgainIsAsTheReaderLeftIt();
    void sheetsAreHeldInOrderWithTheirTitlesAndBoxes_data();
    void sheetsAreHeldInOrderWithTheirTitlesAndBoxes();
    void sheetTextIsTheGivenLinesExactly_data();
    void sheetTextIsTheGivenLinesExactly();
    void licenceNamesTheVersion();
    void textsFitTheirBoxesAndOnlyTheLicenceScrolls();
    void licenceSheetHoldsTheShippedLicence();
    void slidersPictureIsARealGroupShowingItsColor();
    void mailBarsHandTheirMailToTheShell_data();
    void mailBarsHandTheirMailToTheShell();

private:
    FakeServices *m_fake = nullptr;
};

void tst_HelpPage::init()
{
    m_fake = installFakeServices();
}

void tst_HelpPage::startsOnTheRgbSheetWithOnlyTheRgbNodeOpen()
{
    HelpPageFixture before(false);
    QVERIFY(!before.node(QStringLiteral("RGB"))->isExpanded());

    HelpPageFixture ui;
    QCOMPARE(ui.shownSheet(), QStringLiteral("hlp_RGB"));
    QVERIFY(ui.node(QStringLiteral("RGB"))->isExpanded());
    QVERIFY(!ui.node(QStringLiteral("HTML Tags"))->isExpanded());
    QVERIFY(ui.tree->selectedItems().isEmpty());

    // Back on the page after a click elsewhere, the first step brings the RGB sheet again.
    ui.click(QStringLiteral("License"));
    QCOMPARE(ui.shownSheet(), QStringLiteral("hlp_license"));
    ui.page.ShowFirstSheet();
    QCOMPARE(ui.shownSheet(), QStringLiteral("hlp_RGB"));
    QVERIFY(m_fake->opened.isEmpty());
}

void tst_HelpPage::treeHoldsItsFifteenNodesAsLaidOut()
{
    HelpPageFixture ui;
    QCOMPARE(ui.tree->geometry(), QRect(10, 10, 185, 300));
    QCOMPARE(ui.tree->indentation(), 15);
    QVERIFY(ui.tree->isHeaderHidden());
    QCOMPARE(ui.tree->selectionBehavior(), QAbstractItemView::SelectRows);
    QStringList nodes;
    for (QTreeWidgetItemIterator it(ui.tree); *it; ++it) {
        const QTreeWidgetItem *item = *it;
        nodes << (item->parent() ? QStringLiteral("  ") : QString()) + item->text(0);
        QVERIFY(item->icon(0).isNull());
        QVERIFY(!(item->flags() & Qt::ItemIsEditable));
    }
    QCOMPARE(nodes, QStringList({"RGB", "  Hex Value Type", "  Browser Safe Colors", "  Randomize",
                                 "  Options", "  Rectangle, Ellipse, Text", "HTML Tags",
                                 "  Browser Safe Colors", "  Randomize", "  Body Tag", "  Font Tag", "  CSS",
                                 "  Sliders", "Support and Bug Reports", "License"}));

    // Node texts cannot be edited, neither by F2 nor by a double click.
    QTreeWidgetItem *options = ui.node(QStringLiteral("RGB/Options"));
    ui.click(QStringLiteral("RGB/Options"));
    QTest::keyClick(ui.tree, Qt::Key_F2);
    // The double click's second press, then its release: the test library leaves the button down otherwise.
    const QPoint onOptions = ui.tree->visualItemRect(options).center();
    QTest::mouseDClick(ui.tree->viewport(), Qt::LeftButton, {}, onOptions);
    QTest::mouseRelease(ui.tree->viewport(), Qt::LeftButton, {}, onOptions);
    QVERIFY(!ui.tree->isPersistentEditorOpen(options));
    QVERIFY(!ui.tree->findChild<QLineEdit *>());
    QCOMPARE(options->text(0), QStringLiteral("Options"));
}

void tst_HelpPage::nodeUnderThePointerIsHighlighted()
{
    HelpPageFixture ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.page));
    const QRect license = ui.tree->visualItemRect(ui.node(QStringLiteral("License")));
    const QRect support = ui.tree->visualItemRect(ui.node(QStringLiteral("Support and Bug Reports")));
    const auto row = [&ui](const QRect &rect) { return ui.tree->viewport()->grab(rect).toImage(); };
    // In from outside the tree, as a pointer comes.
    QTest::mouseMove(&ui.page, QPoint(ui.page.width() - 5, ui.page.height() - 5));
    QTest::mouseMove(ui.tree->viewport(), support.center());
    const QImage plain = row(license);
    QTest::mouseMove(ui.tree->viewport(), license.center());
    QVERIFY2(row(license) != plain, "the node under the pointer looks as the others do");
    QTest::mouseMove(ui.tree->viewport(), support.center());
    QCOMPARE(row(license), plain);
    // Hovering shows; it neither selects nor opens a sheet.
    QVERIFY(ui.tree->selectedItems().isEmpty());
    QCOMPARE(ui.shownSheet(), QStringLiteral("hlp_RGB"));
}

void tst_HelpPage::clickOnANodeShowsItsSheet_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("0 RGB") << "RGB"
                           << "hlp_RGB";
    QTest::newRow("1 Hex Value Type") << "RGB/Hex Value Type"
                                      << "hlp_HVT";
    QTest::newRow("2 Browser Safe Colors under RGB") << "RGB/Browser Safe Colors"
                                                     << "hlp_browser";
    QTest::newRow("3 Randomize under RGB") << "RGB/Randomize"
                                           << "hlp_randomize";
    QTest::newRow("4 Options") << "RGB/Options"
                               << "hlp_options";
    QTest::newRow("5 Rectangle, Ellipse, Text") << "RGB/Rectangle, Ellipse, Text"
                                                << "hlp_shapes";
    QTest::newRow("6 HTML Tags") << "HTML Tags"
                                 << "hlp_HTML";
    QTest::newRow("7 Browser Safe Colors under HTML Tags") << "HTML Tags/Browser Safe Colors"
                                                           << "hlp_browser";
    QTest::newRow("8 Randomize under HTML Tags") << "HTML Tags/Randomize"
                                                 << "hlp_randomize";
    QTest::newRow("9 Body Tag") << "HTML Tags/Body Tag"
                                << "hlp_Body";
    QTest::newRow("10 Font Tag") << "HTML Tags/Font Tag"
                                 << "hlp_font";
    QTest::newRow("11 CSS") << "HTML Tags/CSS"
                            << "hlp_CSS";
    QTest::newRow("12 Sliders") << "HTML Tags/Sliders"
                                << "hlp_sliders";
    QTest::newRow("13 Support and Bug Reports") << "Support and Bug Reports"
                                                << "hlp_support";
    QTest::newRow("14 License") << "License"
                                << "hlp_license";
}

void tst_HelpPage::clickOnANodeShowsItsSheet()
{
    QFETCH(QString, node);
    QFETCH(QString, sheet);
    HelpPageFixture ui;
    // Start from a sheet other than the one expected, so that every row shows a change.
    const QString away = sheet == QLatin1String("hlp_license") ? QStringLiteral("Support and Bug Reports")
                                                               : QStringLiteral("License");
    ui.click(away);
    QVERIFY(ui.shownSheet() != sheet);

    ui.click(node);
    QCOMPARE(ui.tree->selectedItems(), QList<QTreeWidgetItem *>{ui.node(node)});
    QCOMPARE(ui.shownSheet(), sheet);
    QVERIFY(ui.pages->currentWidget()->isVisible());
}

void tst_HelpPage::enterOnANodeShowsItsSheet()
{
    HelpPageFixture ui;
    ui.click(QStringLiteral("RGB/Options"));
    ui.tree->setFocus();
    // Down to "Rectangle, Ellipse, Text", then "HTML Tags"; a click or Enter shows the sheet.
    QTest::keyClick(ui.tree, Qt::Key_Down);
    QTest::keyClick(ui.tree, Qt::Key_Down);
    QCOMPARE(ui.tree->selectedItems().first()->text(0), QStringLiteral("HTML Tags"));
    QTest::keyClick(ui.tree, Qt::Key_Return);
    QCOMPARE(ui.shownSheet(), QStringLiteral("hlp_HTML"));
}

void tst_HelpPage::clickThatLeavesNoNodeSelectedKeepsTheSheet()
{
    HelpPageFixture ui;
    const QPoint below(ui.tree->viewport()->width() / 2, ui.tree->viewport()->height() - 5);
    QVERIFY(!ui.tree->itemAt(below));
    // Nothing selected yet: the sheet shown at start stays.
    QTest::mouseClick(ui.tree->viewport(), Qt::LeftButton, {}, below);
    QCOMPARE(ui.shownSheet(), QStringLiteral("hlp_RGB"));

    ui.click(QStringLiteral("RGB/Options"));
    // Beside the nodes a click leaves no node selected, and the sheet shown stays.
    QTest::mouseClick(ui.tree->viewport(), Qt::LeftButton, {}, below);
    QVERIFY(ui.tree->selectedItems().isEmpty());
    QCOMPARE(ui.shownSheet(), QStringLiteral("hlp_options"));
}

void tst_HelpPage::onlyTheShownSheetHoldsATextBox()
{
    HelpPageFixture ui;
    const auto boxes = [&ui]() { return ui.page.findChildren<QPlainTextEdit *>(); };
    QCOMPARE(boxes().size(), 1);
    QCOMPARE(boxes().first()->parentWidget(), ui.pages->currentWidget());
    for (const QString &node : {QStringLiteral("License"), QStringLiteral("HTML Tags/Sliders"),
                                QStringLiteral("RGB/Options"), QStringLiteral("License")}) {
        ui.click(node);
        QCOMPARE(boxes().size(), 1);
        QCOMPARE(boxes().first()->parentWidget(), ui.pages->currentWidget());
        QVERIFY(boxes().first()->isVisible());
    }
}

// Away to another sheet and back, the licence shows the same lines with the same selection.
void tst_HelpPage::sheetShownAgainIsAsTheReaderLeftIt()
{
    HelpPageFixture ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.page));
    QPlainTextEdit *box = ui.showSheet(QStringLiteral("hlp_license"));
    QVERIFY(box);
    // A selection near the top, then the lines further down brought up by the scroll bar, without the cursor.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Down, Qt::ShiftModifier);
    QScrollBar *bar = box->verticalScrollBar();
    for (int click = 0; click < 10 && bar->value() < bar->maximum(); ++click)
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          QPoint(bar->width() / 2, bar->height() - bar->width() - 4));
    QCOMPARE(bar->value(), bar->maximum());
    const int scrolled = box->verticalScrollBar()->value();
    const QString selected = box->textCursor().selectedText();
    QVERIFY2(scrolled > 0, "the licence did not scroll");
    QVERIFY(!selected.isEmpty());
    // As the tree's click would leave it: the tree has the focus.
    ui.tree->setFocus();
    QCoreApplication::processEvents();
    const QImage left = box->grab().toImage();

    ui.click(QStringLiteral("Support and Bug Reports"));
    box = ui.showSheet(QStringLiteral("hlp_license"));
    QVERIFY(box);
    QCOMPARE(box->verticalScrollBar()->value(), scrolled);
    QCOMPARE(box->textCursor().selectedText(), selected);
    QCoreApplication::processEvents();
    QCOMPARE(box->grab().toImage(), left);
}

void tst_HelpPage::sheetsAreHeldInOrderWithTheirTitlesAndBoxes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("box");
    QTest::newRow("hlp_RGB") << 0 << "RGB" << QRect(10, 40, 255, 225);
    QTest::newRow("hlp_HVT") << 1 << "Hex Value Types" << QRect(11, 40, 255, 225);
    QTest::newRow("hlp_randomize") << 2 << "Randomize" << QRect(10, 40, 255, 225);
    QTest::newRow("hlp_options") << 3 << "Options" << QRect(10, 40, 255, 225);
    QTest::newRow("hlp_browser") << 4 << "Browser Safe Colors" << QRect(10, 40, 255, 238);
    QTest::newRow("hlp_shapes") << 5 << "Rectangle, Ellipse and Text" << QRect(9, 40, 255, 244);
    QTest::newRow("hlp_HTML") << 6 << "HTML Tags" << QRect(10, 40, 255, 256);
    QTest::newRow("hlp_Body") << 7 << "HTML Body Tag" << QRect(10, 40, 255, 225);
    QTest::newRow("hlp_font") << 8 << "HTML Font Tag" << QRect(10, 40, 255, 225);
    QTest::newRow("hlp_CSS") << 9 << "CSS: Body and Font Tags" << QRect(10, 40, 255, 225);
    QTest::newRow("hlp_sliders") << 10 << "Sliders" << QRect(10, 180, 255, 140);
    QTest::newRow("hlp_support") << 11 << "Support and Bug Reports" << QRect(10, 40, 255, 153);
    QTest::newRow("hlp_license") << 12 << "License" << QRect(10, 40, 264, 300);
}

void tst_HelpPage::sheetsAreHeldInOrderWithTheirTitlesAndBoxes()
{
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QRect, box);
    HelpPageFixture ui;
    QCOMPARE(ui.pages->count(), 13);
    QCOMPARE(ui.pages->geometry(), QRect(210, 10, 285, 360));
    QVERIFY(!ui.pages->tabBar()->isVisible());
    QCOMPARE(ui.pages->focusPolicy(), Qt::NoFocus);

    QWidget *sheet = ui.pages->widget(index);
    QCOMPARE(sheet->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    const QList<widgets::Label *> labels = sheet->findChildren<widgets::Label *>();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->text(), title);
    QCOMPARE(labels.first()->pos(), QPoint(11, 7));
    QCOMPARE(labels.first()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QPlainTextEdit *shown = ui.showSheet(sheet->objectName());
    QVERIFY(shown);
    QCOMPARE(shown->parentWidget(), sheet);
    QCOMPARE(shown->geometry(), box);
    QVERIFY(shown->isVisible());
    QVERIFY(shown->isReadOnly());
    QCOMPARE(shown->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    // Typing into a box changes nothing.
    shown->setFocus();
    const QString before = shown->toPlainText();
    QTest::keyClicks(shown, QStringLiteral("xyz"));
    QTest::keyClick(shown, Qt::Key_Delete);
    QCOMPARE(shown->toPlainText(), before);
}

void tst_HelpPage::sheetTextIsTheGivenLinesExactly_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("hlp_font") << QStringList{"",
                                             "  The Font Tag displays the code you would ",
                                             "  put around  the text  to be  modified in your",
                                             "  HTML code. For Example:",
                                             " ",
                                             "  <font color=\"#FF00FF\">Some Text</font>",
                                             "",
                                             "  This would make \"Some Text\" a magenta",
                                             "  color.  It  is  important  to  remember  the ",
                                             "  ending  tag </font>."};
    QTest::newRow("hlp_shapes") << QStringList{"",
                                               "     The  Rectangle,  Ellipse  and  Text  let  you ",
                                               "      experiment with different color combinations. ",
                                               "      Some colors look very different  on different ",
                                               "      backgrounds.",
                                               "",
                                               "     There is separate set of sliders for each object ",
                                               "     (text, rectangle and ellipse). Each set of sliders ",
                                               "     is  comprised  of  three  sliders.  One  for  each ",
                                               "     primary  color  making  the  final  color.   These ",
                                               "     sliders can be controlled with the mouse or the ",
                                               "     arrow keys.",
                                               ""};
    QTest::newRow("hlp_browser") << QStringList{"",
                                                "  The Browser Safe Colors button takes all the ",
                                                "  colors on the current page  and chooses the ",
                                                "  closest Netscape (browser friendly) color. ",
                                                "",
                                                "  Example:",
                                                "     Non-Browser Safe       #F45420",
                                                "  becomes",
                                                "     Browser Safe               #FF6633",
                                                "",
                                                "  To undo it: Ctrl+Z, or right-click the preview."};
    QTest::newRow("hlp_support") << QStringList{"",
                                                "     Thank-you for using Huemill.",
                                                "",
                                                "     You can get help, send comments ",
                                                "     and bug reports to:",
                                                "",
                                                QStringLiteral("             ") + Mail,
                                                "",
                                                "     Help make Huemill the program  YOU want! ",
                                                "     Send your comments and suggestions today!"};
}

void tst_HelpPage::sheetTextIsTheGivenLinesExactly()
{
    QFETCH(QStringList, lines);
    HelpPageFixture ui;
    QPlainTextEdit *box = ui.showSheet(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(box);
    QCOMPARE(linesOf(box), lines);
}

// The version comes from the build; the licence still names the one the program is.
void tst_HelpPage::licenceNamesTheVersion()
{
    HelpPageFixture ui;
    QPlainTextEdit *box = ui.showSheet(QStringLiteral("hlp_license"));
    QVERIFY(box);
    QCOMPARE(linesOf(box).mid(0, 3),
             (QStringList{"", "  Huemill 1.0.1", "  Copyright (c) 2026 Velloran Labs"}));
}

void tst_HelpPage::textsFitTheirBoxesAndOnlyTheLicenceScrolls()
{
    HelpPageFixture ui;
    for (int i = 0; i < ui.pages->count(); ++i) {
        QWidget *sheet = ui.pages->widget(i);
        QPlainTextEdit *box = ui.showSheet(sheet->objectName());
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(&ui.page));
        QCoreApplication::processEvents();
        const bool licence = sheet->objectName() == QLatin1String("hlp_license");
        QCOMPARE(box->verticalScrollBar()->isVisible(), licence);
        if (licence) {
            QVERIFY2(box->verticalScrollBar()->maximum() > 0, "the licence is longer than its box");
            continue;
        }
        // Each given line stays one line on screen: none wraps, none is cut off at the bottom.
        QCOMPARE(box->document()->lineCount(), box->document()->blockCount());
        const int needed = int(box->document()->size().height()) * box->fontMetrics().lineSpacing();
        QVERIFY2(needed <= box->viewport()->height(), qPrintable(sheet->objectName()));
    }
}

void tst_HelpPage::licenceSheetHoldsTheShippedLicence()
{
    // The README and the AppStream metadata name the licence of the LICENSE file; the sheet must be that one.
    QFile file(QStringLiteral(HUEMILL_LICENSE_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList paragraphs =
        QString::fromUtf8(file.readAll()).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    QCOMPARE(paragraphs.takeFirst(), QStringLiteral("MIT License"));
    HelpPageFixture ui;
    QPlainTextEdit *box = ui.showSheet(QStringLiteral("hlp_license"));
    QVERIFY(box);
    const QStringList sheet = linesOf(box);
    for (const QString &paragraph : std::as_const(paragraphs))
        QVERIFY2(sheet.contains(QStringLiteral("  ") + paragraph.trimmed()), qPrintable(paragraph));
}

void tst_HelpPage::slidersPictureIsARealGroupShowingItsColor()
{
    HelpPageFixture ui;
    ui.click(QStringLiteral("HTML Tags/Sliders"));
    auto *picture = ui.find<QLabel>(QStringLiteral("hlp_sliders_picture"));
    QCOMPARE(picture->parentWidget()->objectName(), QStringLiteral("hlp_sliders"));
    QCOMPARE(picture->geometry(), QRect(32, 40, 210, 135));
    const QImage shown = picture->pixmap().toImage();
    QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(210, 135));

    // The same picture as a real slider group of the pages' look at that colour, and not as one at another.
    const qreal ratio = shown.devicePixelRatio();
    const auto group = [ratio](int red, int green, int blue) {
        TRGBSlider slider;
        slider.setBevelOuter(widgets::Bevel::None);
        slider.setBevelInner(widgets::Bevel::None);
        slider.setCaption(QStringLiteral(" "));
        slider.setColor(Qt::transparent);
        slider.setFont(platform::ControlFont());
        slider.resize(215, 140);
        slider.setRGB(TColor::fromRgb(red, green, blue));
        QImage image(QSize(210, 135) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        slider.render(&image, QPoint(), QRegion(0, 0, 210, 135), QWidget::DrawChildren);
        return image;
    };
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), group(116, 190, 252));
    QVERIFY(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied) != group(116, 190, 251));
    // The sheet shows through where the group has no control.
    QCOMPARE(shown.pixelColor(2, 2).alpha(), 0);
    // The three strips in their own colours.
    QCOMPARE(shown.pixelColor(QPoint(5 + 190, 30 + 25) * ratio), QColor(204, 0, 0));
    QCOMPARE(shown.pixelColor(QPoint(5 + 190, 65 + 25) * ratio), QColor(0, 102, 0));
    QCOMPARE(shown.pixelColor(QPoint(5 + 190, 100 + 25) * ratio), QColor(0, 0, 153));
}

void tst_HelpPage::mailBarsHandTheirMailToTheShell_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("mail");
    QTest::addColumn<bool>("byKey");
    const QString bug = "mailto:" + Mail + "?Subject=Bug Fix message&Body=Hello Huemill Developers,";
    const QString comment = "mailto:" + Mail + "?Subject=Comment message&Body=Hello Huemill Developers,";
    QTest::newRow("hlp_support_bugs")
        << "Click Here to Report a Bug!" << QColor(Qt::red) << QRect(10, 215, 255, 29) << bug << false;
    QTest::newRow("hlp_support_comments") << "Click Here to Send Us Comments !" << QColor(0, 128, 0)
                                          << QRect(10, 255, 255, 29) << comment << false;
    QTest::newRow("hlp_support_bugs by Space")
        << "Click Here to Report a Bug!" << QColor(Qt::red) << QRect(10, 215, 255, 29) << bug << true;
}

void tst_HelpPage::mailBarsHandTheirMailToTheShell()
{
    QFETCH(QString, caption);
    QFETCH(QColor, color);
    QFETCH(QRect, place);
    QFETCH(QString, mail);
    QFETCH(bool, byKey);
    HelpPageFixture ui;
    ui.click(QStringLiteral("Support and Bug Reports"));
    const QString name = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, 0);
    auto *bar = ui.find<widgets::TPanel>(name);
    QCOMPARE(bar->parentWidget()->objectName(), QStringLiteral("hlp_support"));
    QCOMPARE(bar->Caption(), caption);
    QCOMPARE(bar->Color(), color);
    QCOMPARE(bar->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(bar->geometry(), place);
    QCOMPARE(bar->toolTip(), "mailto:" + Mail);
    QVERIFY(bar->isVisible());

    if (byKey) {
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Space);
    } else {
        QTest::mouseClick(bar, Qt::LeftButton);
    }
    QCOMPARE(m_fake->opened, QStringList{mail});
    QVERIFY(m_fake->messages.isEmpty());
    QCOMPARE(ui.shownSheet(), QStringLiteral("hlp_support"));
}

int main(int argc, char **argv)
{
    platform::TApplication app(argc, argv);
    platform::InstallFontSubstitutions();
    tst_HelpPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_helppage.moc"
