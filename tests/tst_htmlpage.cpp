// The HTML tags page alone: its first texts, the texts each change rebuilds, choosing a tag on the preview
// and in the radio group, the per-tag Grouped states, Browser Safe, Randomize and the read-only boxes.
#include "color/safepalette.h"
#include "controls/rgbslider.h"
#include "controls/vlslider.h"
#include "pages/htmlpage.h"
#include "platform/application.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/random.h"
#include "support/fakeservices.h"
#include "support/placement.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/radiogroup.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <stdexcept>

namespace {

// The page as the window's creation leaves it: palette filled, then the page's own two steps.
struct HtmlPageFixture
{
    HtmlPageFixture()
    {
        color::InitSafePalette(SafePalette);
        page.InitStyleBody();
        page.InitTagState();
        // Counts every change event of the group, passing it on to the page.
        TNotifyEvent original = html_group->OnChange();
        html_group->setOnChange([this, original](QObject *sender) {
            ++changes;
            original(sender);
        });
    }

    template<typename T> T *find(const char *name)
    {
        auto *found = page.findChild<T *>(QLatin1String(name));
        if (!found)
            throw std::logic_error(name);
        return found;
    }

    void show()
    {
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    }

    color::TSafePalette SafePalette;
    THtmlPage page{SafePalette};
    int changes = 0;

    QToolButton *html_browsafe = find<QToolButton>("html_browsafe");
    QToolButton *html_randomize = find<QToolButton>("html_randomize");
    widgets::TPanel *pnl_bkgrnd = find<widgets::TPanel>("pnl_bkgrnd");
    widgets::Label *lbl_bodytext = find<widgets::Label>("lbl_bodytext");
    widgets::Label *lbl_fonttag = find<widgets::Label>("lbl_fonttag");
    widgets::Label *lbl_link = find<widgets::Label>("lbl_link");
    widgets::Label *lbl_alink = find<widgets::Label>("lbl_alink");
    widgets::Label *lbl_vlink = find<widgets::Label>("lbl_vlink");
    widgets::TRadioGroup *rg_html = find<widgets::TRadioGroup>("rg_html");
    QGroupBox *color_box = find<QGroupBox>("color_box");
    TRGBSlider *html_group = find<TRGBSlider>("html_group");
    QCheckBox *grouped = html_group->findChild<QCheckBox *>(QStringLiteral("grouped_box"));
    QLineEdit *re_body1 = find<QLineEdit>("re_body1");
    QPlainTextEdit *re_stylebody = find<QPlainTextEdit>("re_stylebody");
    QLineEdit *re_fonttag = find<QLineEdit>("re_fonttag");
    QLineEdit *re_stylefont = find<QLineEdit>("re_stylefont");
};

// The seven texts in one list: the body tag, the memo's lines (as many as it holds), the two font texts.
QStringList texts(HtmlPageFixture &ui)
{
    QStringList all{ui.re_body1->text()};
    for (QTextBlock block = ui.re_stylebody->document()->firstBlock(); block.isValid(); block = block.next())
        all << block.text();
    all << ui.re_fonttag->text() << ui.re_stylefont->text();
    return all;
}

enum Text
{
    BodyTag,
    Line0,
    Line1,
    Line2,
    Line3,
    FontTagText,
    FontRule
};

QStringList firstTexts()
{
    return {QStringLiteral(R"(<body bgcolor="#FFFFFF"  text="#000000"   link="#0000FF"  alink="#00FF00" )"
                           R"(vlink="#FF00FF">)"),
            QStringLiteral("Body { background-color: #FFFFFF;  color: #000000; }"),
            QStringLiteral("A:link { color: #0000FF }"),
            QStringLiteral("A:active { color: #00FF00 }"),
            QStringLiteral("A:visited { color: #FF00FF }"),
            QStringLiteral(R"(<font color="#000000"></font>)"),
            QStringLiteral("P {color: #000000}")};
}

QString builtBodyTag(const QString &bg, const QString &text, const QString &link, const QString &alink,
                     const QString &vlink)
{
    return QStringLiteral(R"(<body bgcolor="%1"  text="%2"  link="%3"  alink="%4"  vlink="%5" >)")
        .arg(bg, text, link, alink, vlink);
}

QString builtLine0(const QString &bg, const QString &text)
{
    return QStringLiteral("Body { background-color: %1;    color: %2; }").arg(bg, text);
}

// The first texts with some replaced by what a rebuild wrote.
QStringList firstTextsWith(std::initializer_list<std::pair<Text, QString>> rebuilt)
{
    QStringList all = firstTexts();
    for (const auto &[which, text] : rebuilt)
        all[which] = text;
    return all;
}

QString hex(const QColor &color)
{
    return color.name(QColor::HexRgb).toUpper();
}

QString fontColor(const QWidget *label)
{
    return hex(label->palette().color(label->foregroundRole()));
}

QString groupColor(TRGBSlider *group)
{
    const TColor color = group->RGB();
    return hex(QColor(color.red(), color.green(), color.blue()));
}

// What the preview shows, by tag index.
QStringList previewColors(HtmlPageFixture &ui)
{
    return {hex(ui.pnl_bkgrnd->Color()), fontColor(ui.lbl_link),    fontColor(ui.lbl_bodytext),
            fontColor(ui.lbl_alink),     fontColor(ui.lbl_fonttag), fontColor(ui.lbl_vlink)};
}

void clickItem(HtmlPageFixture &ui, int index)
{
    QTest::mouseClick(ui.rg_html->button(index), Qt::LeftButton);
}

// A spot of the panel that no label covers.
void clickPanel(HtmlPageFixture &ui)
{
    QTest::mouseClick(ui.pnl_bkgrnd, Qt::LeftButton, {}, QPoint(238, 52));
}

QWidget *previewElement(HtmlPageFixture &ui, int tag)
{
    const std::array<QWidget *, 6> elements{ui.pnl_bkgrnd, ui.lbl_link,    ui.lbl_bodytext,
                                            ui.lbl_alink,  ui.lbl_fonttag, ui.lbl_vlink};
    return elements.at(std::size_t(tag));
}

void clickElement(HtmlPageFixture &ui, int tag)
{
    if (tag == 0)
        clickPanel(ui);
    else
        QTest::mouseClick(previewElement(ui, tag), Qt::LeftButton);
}

QSlider *trackBar(TvlSlider *channel)
{
    return channel->findChild<QSlider *>();
}

// Shown by the window's text colour: distinct from black, so a system colour cannot pass for plain black.
const QColor SystemText(0x12, 0x34, 0x56);

const QStringList Captions = {" B A C K G R O U N D ",   " L I N K ", " B O D Y   T E X T ",
                              " A C T I V E   L I N K ", " F O N T ", " V I S I T E D   L I N K "};

} // namespace

class tst_HtmlPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void firstTextsAndStateRightAfterCreation();
    void layout_data();
    void layout();
    void captionsFontsAndColors();
    void radioItemsFillTheColumnsTopToBottom();
    void changeRewritesOnlyItsOwnTexts_data();
    void changeRewritesOnlyItsOwnTexts();
    void browserSafeRightAfterStart();
    void clickOnThePreviewSelectsItsTag_data();
    void clickOnThePreviewSelectsItsTag();
    void clickOnTheSelectedTagChangesNothing_data();
    void clickOnTheSelectedTagChangesNothing();
    void tagWithTheGroupsColorFiresNothing_data();
    void tagWithTheGroupsColorFiresNothing();
    void fontTagsSystemColorLoadsAsBlack();
    void systemColorFollowsTheDesktopUntilReplaced();
    void groupedStateIsKeptPerTag();
    void checkedStateIsSetBeforeTheColorLoads();
    void browserSafeThroughACheckedGroupedBox();
    void snappedColorKeepsItsTag();
    void randomizeGivesTheSelectedTagTheDraws();
    void pasteAndDropIntoTheSelectedTagsGroup_data();
    void pasteAndDropIntoTheSelectedTagsGroup();
    void readOnlyBoxesCopyAndKeepTheirSelection_data();
    void readOnlyBoxesCopyAndKeepTheirSelection();
    void memoRewriteKeepsASelectionInAnotherLine();
    void screenReaderNames_data();
    void screenReaderNames();

private:
    FakeServices *m_fake = nullptr;
};

void tst_HtmlPage::initTestCase()
{
    platform::InstallFontSubstitutions();
    platform::TApplication::instance()->setTitle(QStringLiteral("Huemill"));
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::WindowText, SystemText);
    QApplication::setPalette(palette);
}

void tst_HtmlPage::init()
{
    m_fake = installFakeServices();
}

void tst_HtmlPage::pasteAndDropIntoTheSelectedTagsGroup_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("drop"); // else Ctrl+V on the red slider
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // "": refused, nothing changes
    QTest::newRow("paste on the background") << 0 << false << "rebeccapurple"
                                             << "#663399";
    QTest::newRow("paste on the link") << 1 << false << "hsl(210 50% 40%)"
                                       << "#336699";
    QTest::newRow("drop on the visited link") << 5 << true << "rgb(200 100 50)"
                                              << "#C86432";
    QTest::newRow("bad paste") << 2 << false << "#12345"
                               << "";
    QTest::newRow("bad drop") << 3 << true << "lab(50% 40 59.5 / 0.5)"
                              << "";
}

// As the user does it: the tag chosen, then the colour pasted or dropped into its group; the preview and
// the texts follow, or stay as they were when the text is no colour.
void tst_HtmlPage::pasteAndDropIntoTheSelectedTagsGroup()
{
    QFETCH(int, tag);
    QFETCH(bool, drop);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    HtmlPageFixture ui;
    ui.show();
    clickItem(ui, tag);
    const QStringList colors = previewColors(ui);
    const auto textsBefore = texts(ui);
    if (drop) {
        QMimeData data;
        data.setText(text);
        const QPoint at(ui.html_group->width() / 2, ui.html_group->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ui.html_group, &enter);
        QCOMPARE(enter.isAccepted(), !shown.isEmpty());
        if (enter.isAccepted()) {
            QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(ui.html_group, &event);
        }
    } else {
        QApplication::clipboard()->setText(text);
        QSlider *track = trackBar(ui.html_group->RedSlider());
        track->setFocus();
        QTest::keyClick(track, Qt::Key_V, Qt::ControlModifier);
    }
    QStringList expected = colors;
    if (!shown.isEmpty())
        expected[tag] = shown;
    QCOMPARE(previewColors(ui), expected);
    QCOMPARE(texts(ui) == textsBefore, shown.isEmpty());
    // A bad paste says why; a bad drop is refused by the cursor and asks nothing.
    QCOMPARE(m_fake->messages.size(), shown.isEmpty() && !drop ? 1 : 0);
}

void tst_HtmlPage::firstTextsAndStateRightAfterCreation()
{
    HtmlPageFixture ui;
    QCOMPARE(texts(ui), firstTexts());
    QCOMPARE(ui.changes, 0);
    QCOMPARE(ui.rg_html->ItemIndex(), 0);
    QCOMPARE(ui.color_box->title(), QStringLiteral(" B A C K G R O U N D "));
    QCOMPARE(groupColor(ui.html_group), QStringLiteral("#FFFFFF"));
    QCOMPARE(ui.html_group->Grouped(), cbUnchecked);
    QCOMPARE(previewColors(ui),
             QStringList({"#FFFFFF", "#0000FF", "#000000", "#008000", hex(SystemText), "#FF00FF"}));
    for (QWidget *box :
         std::initializer_list<QWidget *>{ui.re_body1, ui.re_stylebody, ui.re_fonttag, ui.re_stylefont})
        QVERIFY2(box->property("readOnly").toBool(), qPrintable(box->objectName()));
    QVERIFY(m_fake->messages.isEmpty());
}

void tst_HtmlPage::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    QTest::newRow("control bar") << "HTML_ControlBar"
                                 << "ts_HTML" << QRect(10, 6, 245, 31);
    QTest::newRow("Randomize") << "html_randomize"
                               << "html_toolbar" << QRect(-1, 2, 106, 21);
    QTest::newRow("preview") << "pnl_bkgrnd"
                             << "ts_HTML" << QRect(9, 40, 245, 60);
    QTest::newRow("body text") << "lbl_bodytext"
                               << "pnl_bkgrnd" << QRect(14, 5, -1, -1);
    QTest::newRow("font tag") << "lbl_fonttag"
                              << "pnl_bkgrnd" << QRect(112, 5, -1, -1);
    QTest::newRow("link") << "lbl_link"
                          << "pnl_bkgrnd" << QRect(10, 30, -1, -1);
    QTest::newRow("active link") << "lbl_alink"
                                 << "pnl_bkgrnd" << QRect(60, 30, -1, -1);
    QTest::newRow("visited link") << "lbl_vlink"
                                  << "pnl_bkgrnd" << QRect(149, 30, -1, -1);
    QTest::newRow("tags") << "rg_html"
                          << "ts_HTML" << QRect(10, 97, 245, 63);
    QTest::newRow("colour box") << "color_box"
                                << "ts_HTML" << QRect(270, 0, 230, 160);
    QTest::newRow("group") << "html_group"
                           << "color_box" << QRect(5, 12, 215, 140);
    QTest::newRow("<BODY>") << "lbl_bodytag"
                            << "ts_HTML" << QRect(10, 175, -1, -1);
    QTest::newRow("body tag box") << "re_body1"
                                  << "ts_HTML" << QRect(15, 190, 495, 21);
    QTest::newRow("CSS: BODY") << "lbl_bodySS"
                               << "ts_HTML" << QRect(11, 215, -1, -1);
    QTest::newRow("CSS body memo") << "re_stylebody"
                                   << "ts_HTML" << QRect(15, 232, 468, 58);
    QTest::newRow("<FONT>") << "lbl_font"
                            << "ts_HTML" << QRect(10, 295, -1, -1);
    QTest::newRow("font tag box") << "re_fonttag"
                                  << "ts_HTML" << QRect(16, 312, 178, 21);
    QTest::newRow("CSS: FONT") << "lbl_fontSS"
                               << "ts_HTML" << QRect(10, 335, -1, -1);
    QTest::newRow("CSS font box") << "re_stylefont"
                                  << "ts_HTML" << QRect(15, 350, 122, 21);
}

void tst_HtmlPage::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    HtmlPageFixture ui;
    VerifyPlace(&ui.page, name, parent, place);
    if (QTest::currentTestFailed() || place.width() != -1)
        return;
    // A label that sizes itself shows its whole caption.
    auto *widget = ui.page.findChild<QWidget *>(name);
    QCOMPARE(widget->size(), widget->sizeHint());
}

void tst_HtmlPage::captionsFontsAndColors()
{
    HtmlPageFixture ui;
    QCOMPARE(ui.page.objectName(), QStringLiteral("ts_HTML"));
    QCOMPARE(ui.html_browsafe->text(), QStringLiteral("      Browser Safe      "));
    QCOMPARE(ui.html_browsafe->toolTip(), QStringLiteral("Browser Friendly Colors"));
    QCOMPARE(ui.html_randomize->text(), QStringLiteral("Randomize"));
    QCOMPARE(ui.html_randomize->toolTip(), QStringLiteral("Randomize current HTML Tag"));
    // Browser Safe takes its caption's width, at least a button's; the separator then Randomize follow it.
    const QRect safe = ui.html_browsafe->geometry();
    QCOMPARE(safe.topLeft(), QPoint(0, 2));
    QCOMPARE(safe.height(), 21);
    QVERIFY(safe.width() >= 106);
    QVERIFY(safe.width() > ui.html_browsafe->fontMetrics().horizontalAdvance(ui.html_browsafe->text()));
    auto *separator = ui.find<QWidget>("html_separator");
    QCOMPARE(separator->geometry(), QRect(safe.right() + 1, 2, 8, 21));
    QCOMPARE(ui.html_randomize->x(), separator->geometry().right() + 1);
    QVERIFY(ui.html_randomize->geometry().right() < ui.find<QWidget>("html_toolbar")->width());
    for (QToolButton *button : {ui.html_browsafe, ui.html_randomize}) {
        QCOMPARE(button->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(button->font().pointSize(), 8);
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
    }

    QVERIFY(ui.pnl_bkgrnd->SingleBorder());
    QCOMPARE(ui.pnl_bkgrnd->BevelOuter(), widgets::Bevel::None);
    QCOMPARE(ui.pnl_bkgrnd->BevelInner(), widgets::Bevel::None);
    struct Preview
    {
        widgets::Label *label;
        const char *text;
        bool underlined;
    };
    for (const Preview &preview :
         {Preview{ui.lbl_bodytext, "Body Text", false}, Preview{ui.lbl_fonttag, "<font tag></font>", false},
          Preview{ui.lbl_link, "Link", true}, Preview{ui.lbl_alink, "Active Link", true},
          Preview{ui.lbl_vlink, "Visited Link", true}}) {
        QCOMPARE(preview.label->text(), QLatin1String(preview.text));
        QCOMPARE(preview.label->textFormat(), Qt::PlainText);
        QCOMPARE(preview.label->font().family(), QStringLiteral("Arial"));
        QCOMPARE(preview.label->font().pointSize(), 10);
        QCOMPARE(preview.label->font().weight(), QFont::Bold);
        QCOMPARE(preview.label->font().underline(), preview.underlined);
        QVERIFY(!preview.label->autoFillBackground());
    }

    QCOMPARE(ui.color_box->font().family(), QStringLiteral("Arial Black"));
    QCOMPARE(ui.color_box->font().pointSize(), 8);
    QCOMPARE(ui.html_group->Caption(), QStringLiteral(" "));
    QCOMPARE(ui.html_group->BevelOuter(), widgets::Bevel::None);
    QCOMPARE(ui.html_group->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(ui.html_group->font().pointSize(), 8);
    QCOMPARE(ui.rg_html->title(), QString());

    struct Caption
    {
        const char *name;
        const char *text;
        QWidget *box;
    };
    for (const Caption &caption :
         {Caption{"lbl_bodytag", "<BODY>", ui.re_body1}, Caption{"lbl_bodySS", "CSS: BODY", ui.re_stylebody},
          Caption{"lbl_font", "<FONT>", ui.re_fonttag},
          Caption{"lbl_fontSS", "CSS: FONT", ui.re_stylefont}}) {
        auto *label = ui.find<widgets::Label>(caption.name);
        QCOMPARE(label->text(), QLatin1String(caption.text));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->font().family(), QStringLiteral("Arial Black"));
        QCOMPARE(label->font().pointSize(), 8);
        QCOMPARE(fontColor(label), QStringLiteral("#0000FF"));
        QCOMPARE(label->buddy(), caption.box);
    }
    // The boxes wear the page's face and no frame; the memo keeps its lines whole.
    const QColor face = ui.page.palette().color(QPalette::Button);
    for (QLineEdit *box : {ui.re_body1, ui.re_fonttag, ui.re_stylefont}) {
        QVERIFY(!box->hasFrame());
        QCOMPARE(box->palette().color(QPalette::Base), face);
    }
    QCOMPARE(ui.re_stylebody->frameShape(), QFrame::NoFrame);
    QCOMPARE(ui.re_stylebody->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(ui.re_stylebody->palette().color(QPalette::Base), face);
}

void tst_HtmlPage::radioItemsFillTheColumnsTopToBottom()
{
    HtmlPageFixture ui;
    ui.show();
    QCOMPARE(ui.rg_html->Items(),
             QStringList({"Background", "Link", "Body Text", "Active Link", "Font Tag", "Visited Link"}));
    QCOMPARE(ui.rg_html->Columns(), 3);
    for (int column = 0; column < 3; ++column) {
        QRadioButton *upper = ui.rg_html->button(2 * column);
        QRadioButton *lower = ui.rg_html->button(2 * column + 1);
        QCOMPARE(lower->x(), upper->x());
        QVERIFY(lower->y() > upper->y());
        if (column > 0)
            QVERIFY(upper->x() > ui.rg_html->button(2 * column - 2)->geometry().right());
    }
    // No caption is cut short in its column.
    for (int i = 0; i < 6; ++i) {
        QRadioButton *item = ui.rg_html->button(i);
        QStyleOptionButton option;
        option.initFrom(item);
        option.text = item->text();
        const QRect room = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
        const int needed = item->fontMetrics().horizontalAdvance(item->text());
        QVERIFY2(room.width() >= needed,
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(item->text()).arg(room.width()).arg(needed)));
    }
}

void tst_HtmlPage::changeRewritesOnlyItsOwnTexts_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QStringList>("expected");
    // Selecting a tag other than Background already rebuilds the body tag, line 0 and the tag's own texts.
    const QString start = builtLine0(QStringLiteral("#FFFFFF"), QStringLiteral("#000000"));
    QTest::newRow("Background, red one down: line 2 still says #00FF00")
        << 0 << int(Qt::Key_Left) << "#FEFFFF"
        << firstTextsWith({{BodyTag, builtBodyTag("#FEFFFF", "#000000", "#0000FF", "#008000", "#FF00FF")},
                           {Line0, builtLine0("#FEFFFF", "#000000")}});
    QTest::newRow("Link, red to the end")
        << 1 << int(Qt::Key_End) << "#FF00FF"
        << firstTextsWith({{BodyTag, builtBodyTag("#FFFFFF", "#000000", "#FF00FF", "#008000", "#FF00FF")},
                           {Line0, start},
                           {Line1, "A:link { color: #FF00FF }"}});
    QTest::newRow("Body Text, red to the end")
        << 2 << int(Qt::Key_End) << "#FF0000"
        << firstTextsWith({{BodyTag, builtBodyTag("#FFFFFF", "#FF0000", "#0000FF", "#008000", "#FF00FF")},
                           {Line0, builtLine0("#FFFFFF", "#FF0000")}});
    QTest::newRow("Active Link, red to the end")
        << 3 << int(Qt::Key_End) << "#FF8000"
        << firstTextsWith({{BodyTag, builtBodyTag("#FFFFFF", "#000000", "#0000FF", "#FF8000", "#FF00FF")},
                           {Line0, start},
                           {Line2, "A:active { color: #FF8000 }"}});
    QTest::newRow("Font Tag, red to the end")
        << 4 << int(Qt::Key_End) << "#FF0000"
        << firstTextsWith({{BodyTag, builtBodyTag("#FFFFFF", "#000000", "#0000FF", "#008000", "#FF00FF")},
                           {Line0, start},
                           {FontTagText, R"(<font color="#FF0000" > </font>)"},
                           {FontRule, "P {color: #FF0000}"}});
    // A key at the end moves nothing, yet the track bar reports it and the texts are rebuilt.
    QTest::newRow("Visited Link, red already at the end")
        << 5 << int(Qt::Key_End) << "#FF00FF"
        << firstTextsWith({{BodyTag, builtBodyTag("#FFFFFF", "#000000", "#0000FF", "#008000", "#FF00FF")},
                           {Line0, start},
                           {Line3, "A:visited { color: #FF00FF }"}});
}

void tst_HtmlPage::changeRewritesOnlyItsOwnTexts()
{
    QFETCH(int, tag);
    QFETCH(int, key);
    QFETCH(QString, color);
    QFETCH(QStringList, expected);
    HtmlPageFixture ui;
    ui.show();
    if (tag != 0)
        clickItem(ui, tag);
    QCOMPARE(ui.rg_html->ItemIndex(), tag);

    QTest::keyClick(trackBar(ui.html_group->RedSlider()), Qt::Key(key));

    QCOMPARE(groupColor(ui.html_group), color);
    QCOMPARE(previewColors(ui).at(tag), color);
    QCOMPARE(texts(ui), expected);
    QCOMPARE(ui.re_stylebody->document()->blockCount(), 4);
}

void tst_HtmlPage::browserSafeRightAfterStart()
{
    HtmlPageFixture ui;
    ui.show();
    QTest::mouseClick(ui.html_browsafe, Qt::LeftButton);
    QCOMPARE(
        texts(ui),
        QStringList({R"(<body bgcolor="#FFFFFF"  text="#000000"  link="#0000FF"  alink="#008000"  )"
                     R"(vlink="#FF00FF" >)",
                     "Body { background-color: #FFFFFF;    color: #000000; }", "A:link { color: #0000FF }",
                     "A:active { color: #008000 }", "A:visited { color: #FF00FF }",
                     R"(<font color="#000000" > </font>)", "P {color: #000000}"}));
    // The window's text colour has become plain black; every other colour was in the palette already.
    QCOMPARE(previewColors(ui),
             QStringList({"#FFFFFF", "#0000FF", "#000000", "#008000", "#000000", "#FF00FF"}));
    QCOMPARE(groupColor(ui.html_group), QStringLiteral("#FFFFFF"));
    QCOMPARE(ui.changes, 0);
    QVERIFY(m_fake->messages.isEmpty());
}

void tst_HtmlPage::clickOnThePreviewSelectsItsTag_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("color");
    QTest::newRow("Visited Link label") << 0 << 5 << "#FF00FF";
    QTest::newRow("Link label") << 0 << 1 << "#0000FF";
    QTest::newRow("Body Text label") << 0 << 2 << "#000000";
    QTest::newRow("Active Link label") << 0 << 3 << "#008000";
    QTest::newRow("Font Tag label, system colour as black") << 0 << 4 << "#000000";
    QTest::newRow("panel beside the labels") << 1 << 0 << "#FFFFFF";
}

void tst_HtmlPage::clickOnThePreviewSelectsItsTag()
{
    QFETCH(int, from);
    QFETCH(int, tag);
    QFETCH(QString, color);
    HtmlPageFixture ui;
    ui.show();
    if (from != 0)
        clickItem(ui, from);
    QSignalSpy selections(ui.rg_html, &widgets::TRadioGroup::clicked);

    clickElement(ui, tag);

    // Once: a label keeps its click from the panel beneath.
    QCOMPARE(selections.count(), 1);
    QCOMPARE(ui.rg_html->ItemIndex(), tag);
    QVERIFY(ui.rg_html->button(tag)->isChecked());
    QCOMPARE(ui.color_box->title(), Captions.at(tag));
    QCOMPARE(groupColor(ui.html_group), color);
    QCOMPARE(previewColors(ui).at(tag), color);
}

void tst_HtmlPage::clickOnTheSelectedTagChangesNothing_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("onPreview");
    QTest::newRow("Background on the panel") << 0 << true;
    QTest::newRow("Background radio item") << 0 << false;
    QTest::newRow("Visited Link label") << 5 << true;
    QTest::newRow("Visited Link radio item") << 5 << false;
}

void tst_HtmlPage::clickOnTheSelectedTagChangesNothing()
{
    QFETCH(int, tag);
    QFETCH(bool, onPreview);
    HtmlPageFixture ui;
    ui.show();
    if (tag != 0)
        clickItem(ui, tag);
    // Checked, while the tag kept unchecked: a reselection would restore that.
    QTest::mouseClick(ui.grouped, Qt::LeftButton);
    const QStringList before = texts(ui);
    const QStringList colors = previewColors(ui);
    const QString caption = ui.color_box->title();
    QSignalSpy selections(ui.rg_html, &widgets::TRadioGroup::clicked);
    ui.changes = 0;

    if (onPreview)
        clickElement(ui, tag);
    else
        clickItem(ui, tag);

    QCOMPARE(selections.count(), 0);
    QCOMPARE(ui.changes, 0);
    QCOMPARE(ui.rg_html->ItemIndex(), tag);
    QCOMPARE(ui.html_group->Grouped(), cbChecked);
    QCOMPARE(texts(ui), before);
    QCOMPARE(previewColors(ui), colors);
    QCOMPARE(ui.color_box->title(), caption);
}

void tst_HtmlPage::tagWithTheGroupsColorFiresNothing_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // The window's text colour loads as black, which the group holds already: the label keeps it.
    QTest::newRow("Font Tag after Body Text") << 2 << 4;
    QTest::newRow("Visited Link after a fuchsia background") << 0 << 5;
}

void tst_HtmlPage::tagWithTheGroupsColorFiresNothing()
{
    QFETCH(int, from);
    QFETCH(int, to);
    HtmlPageFixture ui;
    ui.show();
    if (from != 0)
        clickItem(ui, from);
    else
        QTest::keyClick(trackBar(ui.html_group->GreenSlider()), Qt::Key_Home);
    const QStringList before = texts(ui);
    const QStringList colors = previewColors(ui);
    ui.changes = 0;

    clickItem(ui, to);

    QCOMPARE(ui.rg_html->ItemIndex(), to);
    QCOMPARE(ui.color_box->title(), Captions.at(to));
    QCOMPARE(ui.changes, 0);
    QCOMPARE(texts(ui), before);
    QCOMPARE(previewColors(ui), colors);
}

void tst_HtmlPage::fontTagsSystemColorLoadsAsBlack()
{
    HtmlPageFixture ui;
    ui.show();
    QCOMPARE(fontColor(ui.lbl_fonttag), hex(SystemText));

    QTest::mouseClick(ui.lbl_fonttag, Qt::LeftButton);

    // From white, each channel's move to 0 set the label to the group's plain colour of that moment.
    QCOMPARE(groupColor(ui.html_group), QStringLiteral("#000000"));
    QCOMPARE(fontColor(ui.lbl_fonttag), QStringLiteral("#000000"));
    QCOMPARE(ui.changes, 3);
    QCOMPARE(texts(ui),
             firstTextsWith({{BodyTag, builtBodyTag("#FFFFFF", "#000000", "#0000FF", "#008000", "#FF00FF")},
                             {Line0, builtLine0("#FFFFFF", "#000000")},
                             {FontTagText, R"(<font color="#000000" > </font>)"},
                             {FontRule, "P {color: #000000}"}}));
}

void tst_HtmlPage::systemColorFollowsTheDesktopUntilReplaced()
{
    HtmlPageFixture ui;
    ui.show();
    const QPalette original = QApplication::palette();
    const auto restore = qScopeGuard([&original]() { QApplication::setPalette(original); });
    QPalette scheme = original;
    scheme.setColor(QPalette::WindowText, QColor(0x65, 0x43, 0x21));
    QApplication::setPalette(scheme);
    // The window hears of the new scheme through its event queue.
    QCoreApplication::processEvents();
    QCOMPARE(fontColor(ui.lbl_fonttag), QStringLiteral("#654321"));
    QCOMPARE(fontColor(ui.lbl_bodytext), QStringLiteral("#000000"));

    QTest::mouseClick(ui.lbl_fonttag, Qt::LeftButton);
    QApplication::setPalette(original);
    QCoreApplication::processEvents();
    QCOMPARE(fontColor(ui.lbl_fonttag), QStringLiteral("#000000"));
    QCOMPARE(texts(ui).at(FontRule), QStringLiteral("P {color: #000000}"));
}

void tst_HtmlPage::groupedStateIsKeptPerTag()
{
    HtmlPageFixture ui;
    ui.show();
    QTest::mouseClick(ui.grouped, Qt::LeftButton);
    QCOMPARE(ui.html_group->Grouped(), cbChecked);

    QTest::mouseClick(ui.lbl_link, Qt::LeftButton);
    QCOMPARE(ui.html_group->Grouped(), cbUnchecked);
    clickItem(ui, 3);
    QCOMPARE(ui.html_group->Grouped(), cbUnchecked);
    QTest::mouseClick(ui.grouped, Qt::LeftButton);
    clickItem(ui, 0);
    QCOMPARE(ui.html_group->Grouped(), cbChecked);
    QCOMPARE(ui.grouped->checkState(), Qt::Checked);
    clickItem(ui, 1);
    QCOMPARE(ui.html_group->Grouped(), cbUnchecked);
    clickItem(ui, 3);
    QCOMPARE(ui.html_group->Grouped(), cbChecked);
    // Leaving Active Link unchecked this time replaces what it kept.
    QTest::mouseClick(ui.grouped, Qt::LeftButton);
    clickItem(ui, 2);
    clickItem(ui, 3);
    QCOMPARE(ui.html_group->Grouped(), cbUnchecked);
}

void tst_HtmlPage::checkedStateIsSetBeforeTheColorLoads()
{
    HtmlPageFixture ui;
    ui.show();
    ui.html_group->setRGB(TColor::fromRgb(0x64, 0x32, 0xC8));
    QCOMPARE(hex(ui.pnl_bkgrnd->Color()), QStringLiteral("#6432C8"));
    QTest::mouseClick(ui.grouped, Qt::LeftButton);
    clickItem(ui, 1);
    QCOMPARE(groupColor(ui.html_group), QStringLiteral("#0000FF"));

    clickItem(ui, 0);

    // Coupled from #0000FF: red up 100 drags blue against 255, and the group ends off the background's
    // colour.
    QCOMPARE(ui.html_group->Grouped(), cbChecked);
    QCOMPARE(groupColor(ui.html_group), QStringLiteral("#2D2DC8"));
    QCOMPARE(hex(ui.pnl_bkgrnd->Color()), QStringLiteral("#2D2DC8"));
    QCOMPARE(fontColor(ui.lbl_link), QStringLiteral("#0000FF"));
    QCOMPARE(texts(ui),
             firstTextsWith({{BodyTag, builtBodyTag("#2D2DC8", "#000000", "#0000FF", "#008000", "#FF00FF")},
                             {Line0, builtLine0("#2D2DC8", "#000000")}}));
}

void tst_HtmlPage::browserSafeThroughACheckedGroupedBox()
{
    HtmlPageFixture ui;
    ui.show();
    ui.html_group->setRGB(TColor::fromRgb(0xF4, 0x54, 0x20));
    QTest::mouseClick(ui.grouped, Qt::LeftButton);

    QTest::mouseClick(ui.html_browsafe, Qt::LeftButton);

    // The snap to #FF6633 is written coupled: green and blue are dragged along, red is held at 255.
    QCOMPARE(groupColor(ui.html_group), QStringLiteral("#FF6733"));
    QCOMPARE(hex(ui.pnl_bkgrnd->Color()), QStringLiteral("#FF6733"));
    QCOMPARE(texts(ui), QStringList({builtBodyTag("#FF6733", "#000000", "#0000FF", "#008000", "#FF00FF"),
                                     builtLine0("#FF6733", "#000000"), "A:link { color: #0000FF }",
                                     "A:active { color: #008000 }", "A:visited { color: #FF00FF }",
                                     R"(<font color="#000000" > </font>)", "P {color: #000000}"}));
}

void tst_HtmlPage::snappedColorKeepsItsTag()
{
    HtmlPageFixture ui;
    ui.show();
    clickItem(ui, 3);
    ui.html_group->setRGB(TColor::fromRgb(0x73, 0x73, 0x73));
    clickItem(ui, 0);
    ui.html_group->setRGB(TColor::fromRgb(0x8D, 0x8D, 0x8D));
    clickItem(ui, 5);
    ui.html_group->setRGB(TColor::fromRgb(0xF4, 0x54, 0x20));

    QTest::mouseClick(ui.html_browsafe, Qt::LeftButton);

    QCOMPARE(previewColors(ui),
             QStringList({"#999999", "#0000FF", "#000000", "#808080", "#000000", "#FF6633"}));
    QCOMPARE(groupColor(ui.html_group), QStringLiteral("#FF6633"));
    QCOMPARE(texts(ui), QStringList({builtBodyTag("#999999", "#000000", "#0000FF", "#808080", "#FF6633"),
                                     builtLine0("#999999", "#000000"), "A:link { color: #0000FF }",
                                     "A:active { color: #808080 }", "A:visited { color: #FF6633 }",
                                     R"(<font color="#000000" > </font>)", "P {color: #000000}"}));
}

void tst_HtmlPage::randomizeGivesTheSelectedTagTheDraws()
{
    HtmlPageFixture ui;
    ui.show();
    clickItem(ui, 1);
    platform::RandSeed(2024);
    const int red = platform::Random(256);
    const int green = platform::Random(256);
    const int blue = platform::Random(256);
    const QString drawn = hex(QColor(red, green, blue));
    platform::RandSeed(2024);

    QTest::mouseClick(ui.html_randomize, Qt::LeftButton);

    QCOMPARE(groupColor(ui.html_group), drawn);
    QCOMPARE(fontColor(ui.lbl_link), drawn);
    QCOMPARE(texts(ui),
             firstTextsWith({{BodyTag, builtBodyTag("#FFFFFF", "#000000", drawn, "#008000", "#FF00FF")},
                             {Line0, builtLine0("#FFFFFF", "#000000")},
                             {Line1, QStringLiteral("A:link { color: %1 }").arg(drawn)}}));
}

void tst_HtmlPage::readOnlyBoxesCopyAndKeepTheirSelection_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("body tag") << "re_body1" << int(BodyTag) << int(BodyTag);
    QTest::newRow("CSS body memo, all four lines") << "re_stylebody" << int(Line0) << int(Line3);
    QTest::newRow("font tag") << "re_fonttag" << int(FontTagText) << int(FontTagText);
    QTest::newRow("CSS font rule") << "re_stylefont" << int(FontRule) << int(FontRule);
}

void tst_HtmlPage::readOnlyBoxesCopyAndKeepTheirSelection()
{
    QFETCH(QString, box);
    QFETCH(int, first);
    QFETCH(int, last);
    HtmlPageFixture ui;
    ui.show();
    ui.page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ui.page));
    auto *widget = ui.page.findChild<QWidget *>(box);
    const QString whole = texts(ui).mid(first, last - first + 1).join(QLatin1Char('\n'));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, Qt::Key_X);
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);
    QCOMPARE(texts(ui), firstTexts());

    // Away from the box the selection stays, drawn as it was with the focus.
    QWidget *other = widget == ui.re_fonttag ? static_cast<QWidget *>(ui.re_body1) : ui.re_fonttag;
    other->setFocus(Qt::TabFocusReason);
    QVERIFY(!widget->hasFocus());
    QString selected = widget == ui.re_stylebody ? ui.re_stylebody->textCursor().selectedText()
                                                 : static_cast<QLineEdit *>(widget)->selectedText();
    QCOMPARE(selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n')), whole);
    const QPalette colors = widget->palette();
    QCOMPARE(colors.color(QPalette::Inactive, QPalette::Highlight),
             colors.color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(colors.color(QPalette::Inactive, QPalette::HighlightedText),
             colors.color(QPalette::Active, QPalette::HighlightedText));

    // The box's own menu offers Copy for the selection and nothing that would change the text.
    QWidget *area = widget == ui.re_stylebody ? ui.re_stylebody->viewport() : widget;
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), area->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(area, &request);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList offered;
    bool copyEnabled = false;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString text = action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        offered << text;
        if (text == QLatin1String("Copy"))
            copyEnabled = action->isEnabled();
    }
    menu->close();
    QCOMPARE(offered, QStringList({"Copy", "Select All"}));
    QVERIFY(copyEnabled);
}

void tst_HtmlPage::memoRewriteKeepsASelectionInAnotherLine()
{
    HtmlPageFixture ui;
    ui.show();
    ui.page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ui.page));
    ui.re_stylebody->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.re_stylebody, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(ui.re_stylebody, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(ui.re_stylebody->textCursor().selectedText(), QStringLiteral("A:visited { color: #FF00FF }"));

    QTest::keyClick(trackBar(ui.html_group->BlueSlider()), Qt::Key_Left);

    QCOMPARE(texts(ui).at(Line0), builtLine0(QStringLiteral("#FFFFFE"), QStringLiteral("#000000")));
    QCOMPARE(ui.re_stylebody->document()->blockCount(), 4);
    QCOMPARE(ui.re_stylebody->textCursor().selectedText(), QStringLiteral("A:visited { color: #FF00FF }"));
}

void tst_HtmlPage::screenReaderNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("page") << "ts_HTML" << -1 << "HTML";
    QTest::newRow("panel") << "pnl_bkgrnd" << -1 << "Background preview";
    QTest::newRow("body text") << "lbl_bodytext" << -1 << "Body Text preview";
    QTest::newRow("font tag, not its markup") << "lbl_fonttag" << -1 << "Font Tag preview";
    QTest::newRow("link") << "lbl_link" << -1 << "Link preview";
    QTest::newRow("active link") << "lbl_alink" << -1 << "Active Link preview";
    QTest::newRow("visited link") << "lbl_vlink" << -1 << "Visited Link preview";
    QTest::newRow("tag choice") << "rg_html" << -1 << "HTML tag";
    QTest::newRow("first item") << "rg_html" << 0 << "Background";
    QTest::newRow("last item") << "rg_html" << 5 << "Visited Link";
    QTest::newRow("box, not the spaced caption") << "color_box" << -1 << "Background";
    QTest::newRow("body tag box") << "re_body1" << -1 << "Body tag";
    QTest::newRow("CSS body memo") << "re_stylebody" << -1 << "CSS body rules";
    QTest::newRow("font tag box") << "re_fonttag" << -1 << "Font tag";
    QTest::newRow("CSS font box") << "re_stylefont" << -1 << "CSS font rule";
    QTest::newRow("Browser Safe without its blanks") << "html_browsafe" << -1 << "Browser Safe";
}

void tst_HtmlPage::screenReaderNames()
{
    QFETCH(QString, name);
    QFETCH(int, item);
    QFETCH(QString, spoken);
    HtmlPageFixture ui;
    QWidget *widget = name == QLatin1String("ts_HTML") ? &ui.page : ui.page.findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    if (item >= 0)
        widget = ui.rg_html->button(item);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), spoken);
}

int main(int argc, char **argv)
{
    platform::TApplication app(argc, argv);
    tst_HtmlPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_htmlpage.moc"
