// The HTML tags page: the preview holds the six colours, html_group edits the selected one, and every text
// is rebuilt from the preview.
#include "pages/htmlpage.h"

#include "color/htmltexts.h"
#include "color/safepalette.h"
#include "controls/rgbslider.h"
#include "pages/contrastwindow.h"
#include "pages/groupboxmenu.h"
#include "pages/pagehistory.h"
#include "pages/randomrgb.h"
#include "platform/application.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/style.h"
#include "widgets/groupbox.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/radiogroup.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <algorithm>
#include <iterator>
#include <stdexcept>

// A preview label: its font colour is one tag's colour, kept as the program's colour value so that a system
// colour stays one; a click selects the tag and goes to no parent.
class TPreviewLabel : public widgets::ClickableLabel
{
    Q_OBJECT

public:
    TPreviewLabel(const QString &text, TColor color, QWidget *parent)
        : widgets::ClickableLabel(text, parent), m_color(color)
    {
        setForegroundRole(QPalette::WindowText);
        showColor();
    }

    TColor FontColor() const { return m_color; }
    void setFontColor(TColor color)
    {
        if (m_color == color)
            return;
        m_color = color;
        showColor();
    }

private:
    void showColor()
    {
        // Inherited, the window's text colour follows a change of the desktop's scheme.
        if (m_color == clWindowText) {
            setPalette(QPalette());
            return;
        }
        QPalette palette = this->palette();
        palette.setColor(foregroundRole(), platform::ToQColor(m_color));
        setPalette(palette);
    }

    TColor m_color;
};

namespace {

struct TagInfo
{
    const char *item;
    const char *caption;
};

// By the item index of rg_html.
constexpr TagInfo Tags[] = {
    {"Background", " B A C K G R O U N D "},
    {"Link", " L I N K "},
    {"Body Text", " B O D Y   T E X T "},
    {"Active Link", " A C T I V E   L I N K "},
    {"Font Tag", " F O N T "},
    {"Visited Link", " V I S I T E D   L I N K "},
};
constexpr int TagCount = int(std::size(Tags));
static_assert(TagCount == color::HtmlTagCount);

using color::HtmlTag;
using color::HtmlText;

constexpr HtmlTag tagAt(int index)
{
    return HtmlTag(index);
}

const TagInfo &tagInfo(int tag)
{
    if (tag < 0 || tag >= TagCount)
        throw std::out_of_range("HTML tag index out of range");
    return Tags[tag];
}

// A read-only box whose selection outlives the focus, so the user sees what Ctrl+C or the menu copies.
class TReadOnlyEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent *event) override
    {
        platform::Guard([&]() {
            const int start = selectionStart();
            const int length = selectionLength();
            const int cursor = cursorPosition();
            QLineEdit::focusOutEvent(event);
            if (start >= 0 && !hasSelectedText()) {
                // Anchor and cursor as they were, so Shift+arrows go on from the same end.
                if (cursor == start)
                    setSelection(start + length, -length);
                else
                    setSelection(start, length);
            }
        });
    }
};

// The boxes lie on the page: no frame, the page's face, and a selection that looks the same unfocused.
void readOnlyLook(QWidget *box, const QColor &face)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, face);
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    box->setPalette(palette);
}

QLineEdit *makeTextBox(QWidget *page, const QString &name, const QString &spoken, const QRect &place,
                       const QColor &face)
{
    auto *box = new TReadOnlyEdit(page);
    box->setObjectName(name);
    box->setAccessibleName(spoken);
    box->setReadOnly(true);
    box->setFrame(false);
    readOnlyLook(box, face);
    box->setGeometry(place);
    return box;
}

widgets::Label *makeCaption(QWidget *page, const QString &name, const QString &text, const QPoint &place,
                            QWidget *buddy)
{
    auto *label = new widgets::Label(text, page);
    label->setObjectName(name);
    label->setFont(platform::CaptionFont());
    label->setForegroundRole(QPalette::WindowText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(palette);
    label->move(place);
    label->resize(label->sizeHint());
    label->setBuddy(buddy);
    return label;
}

TPreviewLabel *makePreviewLabel(widgets::TPanel *panel, const QString &name, const QString &text,
                                const QString &spoken, TColor color, const QPoint &place, bool underlined)
{
    auto *label = new TPreviewLabel(text, color, panel);
    label->setObjectName(name);
    label->setAccessibleName(spoken);
    QFont font = platform::MakeFont(QStringLiteral("Arial"), 10, true);
    font.setUnderline(underlined);
    label->setFont(font);
    label->move(place);
    label->resize(label->sizeHint());
    return label;
}

QToolButton *makeToolButton(QWidget *bar, const QString &name, const QString &caption, const QString &hint)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setAccessibleName(caption.trimmed());
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    return button;
}

void setBoxText(QLineEdit *box, const QString &text)
{
    // An unchanged text keeps the user's selection.
    if (box->text() == text)
        return;
    box->setText(text);
    // The tag's start is what matters when the box is narrower than the text.
    box->setCursorPosition(0);
}

TColor plainColor(const QColor &color)
{
    return TColor::fromRgb(color.red(), color.green(), color.blue());
}

} // namespace

THtmlPage::THtmlPage(const color::TSafePalette &safePalette, QWidget *parent)
    : QWidget(parent), SafePalette(safePalette)
{
    setObjectName(QStringLiteral("ts_HTML"));
    setAccessibleName(QStringLiteral("HTML"));
    setWindowTitle(QStringLiteral("HTML"));
    const QColor face = palette().color(QPalette::Button);
    const QFont controlFont = platform::ControlFont();
    // The window's font, so the page measures the same on its own.
    setFont(controlFont);

    HTML_ControlBar = new widgets::TPanel(this);
    HTML_ControlBar->setObjectName(QStringLiteral("HTML_ControlBar"));
    HTML_ControlBar->setGeometry(10, 6, 245, 31);
    HTML_ControlBar->setBevelOuter(widgets::Bevel::None);
    html_toolbar = new QWidget(HTML_ControlBar);
    html_toolbar->setObjectName(QStringLiteral("html_toolbar"));
    html_toolbar->setAccessibleName(QStringLiteral("HTML tools"));
    html_toolbar->setFont(controlFont);
    html_toolbar->setGeometry(HTML_ControlBar->rect());

    constexpr int ButtonWidth = 106;
    constexpr int ButtonHeight = 21;
    constexpr int SeparatorWidth = 8;
    html_browsafe =
        makeToolButton(html_toolbar, QStringLiteral("html_browsafe"),
                       QStringLiteral("      Browser Safe      "), QStringLiteral("Browser Friendly Colors"));
    const int captionWidth = html_browsafe->fontMetrics().horizontalAdvance(html_browsafe->text()) + 8;
    html_browsafe->setGeometry(0, 2, std::max(ButtonWidth, captionWidth), ButtonHeight);
    auto *separator = new QFrame(html_toolbar);
    separator->setObjectName(QStringLiteral("html_separator"));
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(html_browsafe->geometry().right() + 1, 2, SeparatorWidth, ButtonHeight);
    html_randomize =
        makeToolButton(html_toolbar, QStringLiteral("html_randomize"), QStringLiteral("Randomize"),
                       QStringLiteral("Randomize current HTML Tag"));
    html_randomize->setGeometry(separator->geometry().right() + 1, 2, ButtonWidth, ButtonHeight);

    const color::HtmlColors &start = color::HtmlPageStartColors;
    pnl_bkgrnd = new widgets::TPanel(this);
    pnl_bkgrnd->setObjectName(QStringLiteral("pnl_bkgrnd"));
    pnl_bkgrnd->setAccessibleName(QStringLiteral("Background preview"));
    pnl_bkgrnd->setGeometry(9, 40, 245, 60);
    pnl_bkgrnd->setBevelOuter(widgets::Bevel::None);
    pnl_bkgrnd->setBevelInner(widgets::Bevel::None);
    pnl_bkgrnd->setSingleBorder(true);
    pnl_bkgrnd->setColor(platform::ToQColor(start.background));
    lbl_bodytext =
        makePreviewLabel(pnl_bkgrnd, QStringLiteral("lbl_bodytext"), QStringLiteral("Body Text"),
                         QStringLiteral("Body Text preview"), start.bodyText, QPoint(14, 5), false);
    lbl_fonttag =
        makePreviewLabel(pnl_bkgrnd, QStringLiteral("lbl_fonttag"), QStringLiteral("<font tag></font>"),
                         QStringLiteral("Font Tag preview"), start.fontTag, QPoint(112, 5), false);
    lbl_link = makePreviewLabel(pnl_bkgrnd, QStringLiteral("lbl_link"), QStringLiteral("Link"),
                                QStringLiteral("Link preview"), start.link, QPoint(10, 30), true);
    lbl_alink =
        makePreviewLabel(pnl_bkgrnd, QStringLiteral("lbl_alink"), QStringLiteral("Active Link"),
                         QStringLiteral("Active Link preview"), start.activeLink, QPoint(60, 30), true);
    lbl_vlink =
        makePreviewLabel(pnl_bkgrnd, QStringLiteral("lbl_vlink"), QStringLiteral("Visited Link"),
                         QStringLiteral("Visited Link preview"), start.visitedLink, QPoint(149, 30), true);
    TagLabels = {nullptr, lbl_link, lbl_bodytext, lbl_alink, lbl_fonttag, lbl_vlink};

    rg_html = new widgets::TRadioGroup(this);
    rg_html->setObjectName(QStringLiteral("rg_html"));
    rg_html->setAccessibleName(QStringLiteral("HTML tag"));
    rg_html->setGeometry(10, 97, 245, 63);
    rg_html->setColumns(3);
    QStringList items;
    for (const TagInfo &tag : Tags)
        items << QLatin1String(tag.item);
    rg_html->setItems(items);
    // This near, "Background" keeps its last letter within its third of the box.
    for (int i = 0; i < TagCount; ++i) {
        platform::KeepCaptionNear(rg_html->button(i));
        rg_html->button(i)->setAccessibleName(items.at(i));
    }
    rg_html->setItemIndex(0);

    color_box = new QGroupBox(QLatin1String(Tags[0].caption), this);
    widgets::UseClassicFrame(color_box);
    color_box->setObjectName(QStringLiteral("color_box"));
    color_box->setAccessibleName(items.at(0));
    color_box->setFont(platform::CaptionFont());
    color_box->setGeometry(270, 0, 230, 160);
    html_group = new TRGBSlider(color_box);
    html_group->setObjectName(QStringLiteral("html_group"));
    html_group->setAccessibleName(items.at(0) + QStringLiteral(" colour"));
    html_group->setGeometry(5, 12, 215, 140);
    html_group->setBevelOuter(widgets::Bevel::None);
    html_group->setBevelInner(widgets::Bevel::None);
    html_group->setCaption(QStringLiteral(" "));
    html_group->setColor(face);
    html_group->setFont(controlFont);
    html_group->setRed(255);
    html_group->setGreen(255);
    html_group->setBlue(255);
    html_group->setRGB(start.background);
    html_group->setGrouped(cbUnchecked);

    re_body1 = makeTextBox(this, QStringLiteral("re_body1"), QStringLiteral("Body tag"),
                           QRect(15, 190, 495, 21), face);
    lbl_bodytag =
        makeCaption(this, QStringLiteral("lbl_bodytag"), QStringLiteral("<BODY>"), QPoint(10, 175), re_body1);
    re_stylebody = new QPlainTextEdit(this);
    re_stylebody->setObjectName(QStringLiteral("re_stylebody"));
    re_stylebody->setAccessibleName(QStringLiteral("CSS body rules"));
    re_stylebody->setReadOnly(true);
    // Read-only alone would leave the keyboard without Select All and Copy.
    re_stylebody->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    re_stylebody->setFrameShape(QFrame::NoFrame);
    re_stylebody->setLineWrapMode(QPlainTextEdit::NoWrap);
    re_stylebody->document()->setDocumentMargin(1);
    readOnlyLook(re_stylebody, face);
    re_stylebody->setGeometry(15, 232, 468, 58);
    lbl_bodySS = makeCaption(this, QStringLiteral("lbl_bodySS"), QStringLiteral("CSS: BODY"), QPoint(11, 215),
                             re_stylebody);
    re_fonttag = makeTextBox(this, QStringLiteral("re_fonttag"), QStringLiteral("Font tag"),
                             QRect(16, 312, 178, 21), face);
    lbl_font =
        makeCaption(this, QStringLiteral("lbl_font"), QStringLiteral("<FONT>"), QPoint(10, 295), re_fonttag);
    re_stylefont = makeTextBox(this, QStringLiteral("re_stylefont"), QStringLiteral("CSS font rule"),
                               QRect(15, 350, 122, 21), face);
    lbl_fontSS = makeCaption(this, QStringLiteral("lbl_fontSS"), QStringLiteral("CSS: FONT"), QPoint(10, 335),
                             re_stylefont);

    // The texts the page starts with, not the ones it builds: each stays until its first rebuild.
    setBoxText(re_body1, pages::FirstText(color::HtmlText::BodyTag));
    setBoxText(re_fonttag, pages::FirstText(color::HtmlText::FontTag));
    setBoxText(re_stylefont, pages::FirstText(color::HtmlText::CssFontRule));

    // Only now: the layout's colours and index above must reach no handler.
    html_group->setOnChange([this](QObject *sender) { html_groupChange(sender); });
    // Owned by its box; a picked colour goes through html_groupChange to the selected tag.
    new TGroupBoxMenu(color_box, html_group);
    platform::ConnectHandler(rg_html, &widgets::TRadioGroup::clicked, this, &THtmlPage::rg_htmlClick);
    platform::ConnectHandler(html_browsafe, &QToolButton::clicked, this, &THtmlPage::netscape_htmlClick);
    platform::ConnectHandler(html_randomize, &QToolButton::clicked, this, &THtmlPage::rand_htmlClick);
    platform::ConnectHandler(pnl_bkgrnd, &widgets::TPanel::clicked, this, &THtmlPage::pnl_bkgrndClick);
    platform::ConnectHandler(lbl_link, &TPreviewLabel::clicked, this, &THtmlPage::lbl_linkClick);
    platform::ConnectHandler(lbl_bodytext, &TPreviewLabel::clicked, this, &THtmlPage::lbl_bodytextClick);
    platform::ConnectHandler(lbl_alink, &TPreviewLabel::clicked, this, &THtmlPage::lbl_alinkClick);
    platform::ConnectHandler(lbl_fonttag, &TPreviewLabel::clicked, this, &THtmlPage::lbl_fonttagClick);
    platform::ConnectHandler(lbl_vlink, &TPreviewLabel::clicked, this, &THtmlPage::lbl_vlinkClick);
    // A right click on the preview, on a label too, opens the undo menu; a left click still chooses a tag.
    pnl_bkgrnd->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pnl_bkgrnd, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &place) { platform::Guard([&]() { popupMenu(place); }); });
    // In the menu after the undo items; its key works anywhere on the page, as theirs do.
    ShowContrast = new QAction(QStringLiteral("Contrast\u2026"), this);
    ShowContrast->setObjectName(QStringLiteral("ShowContrast"));
    ShowContrast->setShortcut(pages::ContrastKey());
    ShowContrast->setShortcutContext(Qt::WindowShortcut);
    addAction(ShowContrast);
    platform::ConnectHandler(ShowContrast, &QAction::triggered, this, &THtmlPage::ContrastClick);
}

THtmlPage::~THtmlPage() = default;

// ---- Creation steps
// -----------------------------------------------------------------------------------------

void THtmlPage::InitStyleBody()
{
    re_stylebody->clear();
    for (const color::HtmlText line : {color::HtmlText::CssBodyRule, color::HtmlText::CssLinkRule,
                                       color::HtmlText::CssActiveRule, color::HtmlText::CssVisitedRule})
        re_stylebody->appendPlainText(pages::FirstText(line));
    re_stylebody->moveCursor(QTextCursor::Start);
}

void THtmlPage::InitTagState()
{
    SelectedHtmlTag = 0;
    HtmlTagGrouped.fill(cbUnchecked);
}

// ---- The preview as the store of the six colours
// ----------------------------------------------------------

TColor THtmlPage::TagColor(HtmlTag tag) const
{
    if (tag == HtmlTag::Background)
        return plainColor(pnl_bkgrnd->Color());
    return TagLabels.at(std::size_t(tag))->FontColor();
}

void THtmlPage::SetTagColor(HtmlTag tag, TColor color)
{
    if (tag == HtmlTag::Background)
        pnl_bkgrnd->setColor(platform::ToQColor(color));
    else
        TagLabels.at(std::size_t(tag))->setFontColor(color);
    if (m_contrast)
        m_contrast->pairsChanged();
}

void THtmlPage::Rebuild(HtmlText text)
{
    switch (text) {
    case HtmlText::BodyTag:
        RebuildBodyTag();
        break;
    case HtmlText::CssBodyRule:
    case HtmlText::CssLinkRule:
    case HtmlText::CssActiveRule:
    case HtmlText::CssVisitedRule:
        RebuildStyleLine(int(text) - int(HtmlText::CssBodyRule));
        break;
    case HtmlText::FontTag:
        setBoxText(re_fonttag, color::FontTag(TagColor(HtmlTag::FontTag)));
        break;
    case HtmlText::CssFontRule:
        setBoxText(re_stylefont, color::CssFontRule(TagColor(HtmlTag::FontTag)));
        break;
    }
}

void THtmlPage::RebuildBodyTag()
{
    color::HtmlColors colors;
    colors.background = TagColor(HtmlTag::Background);
    colors.link = TagColor(HtmlTag::Link);
    colors.bodyText = TagColor(HtmlTag::BodyText);
    colors.activeLink = TagColor(HtmlTag::ActiveLink);
    colors.visitedLink = TagColor(HtmlTag::VisitedLink);
    setBoxText(re_body1, color::BodyTag(colors));
}

void THtmlPage::RebuildStyleLine(int line)
{
    QString text;
    switch (line) {
    case 0:
        text = color::CssBodyRule(TagColor(HtmlTag::Background), TagColor(HtmlTag::BodyText));
        break;
    case 1:
        text = color::CssLinkRule(TagColor(HtmlTag::Link));
        break;
    case 2:
        text = color::CssActiveRule(TagColor(HtmlTag::ActiveLink));
        break;
    case 3:
        text = color::CssVisitedRule(TagColor(HtmlTag::VisitedLink));
        break;
    default:
        throw std::out_of_range("CSS line out of range");
    }
    setStyleLine(line, text);
}

QString THtmlPage::StyleLine(int line) const
{
    const QTextBlock block = re_stylebody->document()->findBlockByNumber(line);
    if (!block.isValid())
        throw std::out_of_range("CSS line out of range");
    return block.text();
}

void THtmlPage::setStyleLine(int line, const QString &text)
{
    if (StyleLine(line) == text)
        return;
    // In place: the other lines, and a selection in them, stay where they are.
    QTextCursor cursor(re_stylebody->document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

void THtmlPage::RebuildFontTexts()
{
    Rebuild(HtmlText::FontTag);
    Rebuild(HtmlText::CssFontRule);
}

// ---- Handlers
// -------------------------------------------------------------------------------------------------

void THtmlPage::html_groupChange(QObject *)
{
    // A tag chosen loads its own colour, which its texts already read; rg_htmlClick sees to the rest.
    if (m_choosing) {
        m_loadChanged = true;
        return;
    }
    const int index = rg_html->ItemIndex();
    if (index >= 0 && index < TagCount)
        work(QLatin1String(Tags[index].item) + QStringLiteral(" Color"));
    takeGroupColor();
}

void THtmlPage::takeGroupColor()
{
    const TColor color = html_group->RGB();
    const int index = rg_html->ItemIndex();
    if (index >= 0 && index < TagCount) {
        SetTagColor(tagAt(index), color);
        RebuildTextsOf(tagAt(index));
        return;
    }
    RebuildBodyTag();
    RebuildStyleLine(0);
}

void THtmlPage::RebuildTextsOf(HtmlTag tag)
{
    for (const HtmlText text : color::TextsOfTag(tag)) {
        if (text != HtmlText::BodyTag && text != HtmlText::CssBodyRule)
            Rebuild(text);
    }
    // Whatever the tag: the body tag's and its rule's start texts give way to built ones at the first change.
    RebuildBodyTag();
    RebuildStyleLine(0);
}

void THtmlPage::rg_htmlClick(QObject *)
{
    const int tag = rg_html->ItemIndex();
    const TagInfo &info = tagInfo(tag);
    if (tag != SelectedHtmlTag) {
        // Before the colour is loaded: a checked state couples the load itself.
        HtmlTagGrouped.at(std::size_t(SelectedHtmlTag)) = html_group->Grouped();
        html_group->setGrouped(HtmlTagGrouped.at(std::size_t(tag)));
    }
    SelectedHtmlTag = tag;
    m_loadChanged = false;
    {
        const QScopedValueRollback<bool> choosing(m_choosing, true);
        html_group->setRGB(TagColor(tagAt(tag)));
    }
    // A load that Grouped coupled, or a system colour's, leaves the group apart from the tag: the tag takes
    // the group's colour. A load that matches leaves the texts, the start texts too, as they read.
    if (m_loadChanged && html_group->RGB() != TagColor(tagAt(tag)))
        takeGroupColor();
    color_box->setTitle(QLatin1String(info.caption));
    color_box->setAccessibleName(QLatin1String(info.item));
    html_group->setAccessibleName(QLatin1String(info.item) + QStringLiteral(" colour"));
    if (m_history)
        m_history->noteView();
}

void THtmlPage::netscape_htmlClick(QObject *)
{
    work(QStringLiteral("Browser Safe"));
    for (const HtmlTag tag : {HtmlTag::Background, HtmlTag::BodyText, HtmlTag::Link, HtmlTag::ActiveLink,
                              HtmlTag::VisitedLink, HtmlTag::FontTag})
        SetTagColor(tag, color::NearestSafeColor(SafePalette, TagColor(tag)));
    html_group->setRGB(color::NearestSafeColor(SafePalette, html_group->RGB()));
    RebuildBodyTag();
    for (int line = 0; line < 4; ++line)
        RebuildStyleLine(line);
    RebuildFontTexts();
}

void THtmlPage::rand_htmlClick(QObject *)
{
    work(QStringLiteral("Randomize"));
    RandomRGB(html_group);
}

void THtmlPage::pnl_bkgrndClick(QObject *)
{
    rg_html->setItemIndex(int(HtmlTag::Background));
}

void THtmlPage::lbl_linkClick(QObject *)
{
    rg_html->setItemIndex(int(HtmlTag::Link));
}

void THtmlPage::lbl_bodytextClick(QObject *)
{
    rg_html->setItemIndex(int(HtmlTag::BodyText));
}

void THtmlPage::lbl_alinkClick(QObject *)
{
    rg_html->setItemIndex(int(HtmlTag::ActiveLink));
}

void THtmlPage::lbl_fonttagClick(QObject *)
{
    rg_html->setItemIndex(int(HtmlTag::FontTag));
}

void THtmlPage::lbl_vlinkClick(QObject *)
{
    rg_html->setItemIndex(int(HtmlTag::VisitedLink));
}

// ---- Contrast
// -------------------------------------------------------------------------------------------------

namespace {

// The pairs by the tags they are made of; the last is the link against the body text around it.
struct PairTags
{
    HtmlTag text;
    HtmlTag background;
};
constexpr PairTags ContrastTags[] = {
    {HtmlTag::BodyText, HtmlTag::Background},   {HtmlTag::Link, HtmlTag::Background},
    {HtmlTag::ActiveLink, HtmlTag::Background}, {HtmlTag::VisitedLink, HtmlTag::Background},
    {HtmlTag::FontTag, HtmlTag::Background},    {HtmlTag::Link, HtmlTag::BodyText},
};
constexpr std::size_t LinkAgainstText = std::size(ContrastTags) - 1;

} // namespace

std::vector<pages::ContrastPair> THtmlPage::ContrastPairs() const
{
    std::vector<pages::ContrastPair> pairs;
    for (std::size_t i = 0; i < std::size(ContrastTags); ++i) {
        const PairTags &tags = ContrastTags[i];
        const TColor text = TagColor(tags.text);
        const TColor background = TagColor(tags.background);
        const QString name = QLatin1String(Tags[int(tags.text)].item) +
                             (i == LinkAgainstText ? QStringLiteral(" against ") : QStringLiteral(" on ")) +
                             QLatin1String(Tags[int(tags.background)].item);
        pages::ContrastPair pair{name, plainColor(platform::ToQColor(text)),
                                 plainColor(platform::ToQColor(background)), std::nullopt, QString()};
        // The desktop's colour is judged as it is drawn now, and the row says which it is.
        if (text.isSystemColor())
            pair.note = QStringLiteral("window text colour");
        if (i != LinkAgainstText) {
            const QFont font = TagLabels.at(std::size_t(tags.text))->font();
            pair.size = color::TextSize{font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75,
                                        font.weight() >= QFont::Bold};
        }
        pairs.push_back(pair);
    }
    return pairs;
}

void THtmlPage::FixTagColor(HtmlTag tag, TColor color, const QString &action)
{
    // The selected tag's colour is the group's, and goes through it; another tag's is set on the preview
    // alone, and the group goes on showing the tag it edits.
    if (int(tag) == rg_html->ItemIndex()) {
        html_group->applyColor(color, action);
        return;
    }
    work(action);
    SetTagColor(tag, color);
    RebuildTextsOf(tag);
}

void THtmlPage::ContrastClick(QObject *)
{
    if (!m_contrast) {
        const auto fix = [this](int pair, color::FixMove move, TColor fixed, const QString &action) {
            const PairTags &tags = ContrastTags[std::size_t(pair)];
            FixTagColor(move == color::FixMove::Text ? tags.text : tags.background, fixed, action);
        };
        m_contrast = new pages::TContrastWindow(
            QStringLiteral("HTML Tags"), [this]() { return ContrastPairs(); }, fix, window());
    }
    m_contrast->open();
}

// ---- Undo and redo
// ------------------------------------------------------------------------------------------

void THtmlPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_history)
        return;
    m_history = new pages::TPageHistory<pages::HtmlPageState>(
        this, [this]() { return State(); }, [this](const pages::HtmlPageState &state) { setState(state); });
    // Where a step begins and ends, as the group and the buttons tell it.
    m_history->follow({html_group}, {html_browsafe, html_randomize});
}

void THtmlPage::work(const QString &what)
{
    if (m_history)
        m_history->noteWork(what);
}

QString THtmlPage::ShownText(color::HtmlText text) const
{
    switch (text) {
    case color::HtmlText::BodyTag:
        return re_body1->text();
    case color::HtmlText::CssBodyRule:
    case color::HtmlText::CssLinkRule:
    case color::HtmlText::CssActiveRule:
    case color::HtmlText::CssVisitedRule:
        return StyleLine(int(text) - int(color::HtmlText::CssBodyRule));
    case color::HtmlText::FontTag:
        return re_fonttag->text();
    case color::HtmlText::CssFontRule:
        return re_stylefont->text();
    }
    throw std::out_of_range("HTML text out of range");
}

void THtmlPage::setShownText(color::HtmlText text, const QString &shown)
{
    switch (text) {
    case color::HtmlText::BodyTag:
        setBoxText(re_body1, shown);
        return;
    case color::HtmlText::CssBodyRule:
    case color::HtmlText::CssLinkRule:
    case color::HtmlText::CssActiveRule:
    case color::HtmlText::CssVisitedRule:
        setStyleLine(int(text) - int(color::HtmlText::CssBodyRule), shown);
        return;
    case color::HtmlText::FontTag:
        setBoxText(re_fonttag, shown);
        return;
    case color::HtmlText::CssFontRule:
        setBoxText(re_stylefont, shown);
        return;
    }
    throw std::out_of_range("HTML text out of range");
}

pages::HtmlPageState THtmlPage::State() const
{
    pages::HtmlPageState state;
    for (int tag = 0; tag < TagCount; ++tag)
        state.tags.at(std::size_t(tag)) = TagColor(tagAt(tag));
    state.group = html_group->RGB();
    state.selectedTag = rg_html->ItemIndex();
    for (int i = 0; i < color::HtmlTextCount; ++i) {
        const auto text = color::HtmlText(i);
        state.setShowsFirst(text, ShownText(text) == pages::FirstText(text));
    }
    return state;
}

void THtmlPage::setState(const pages::HtmlPageState &state)
{
    // In the order in which each write overrides what the handlers of the one before made of the page: the
    // tag, as a user chooses it (its Grouped state comes with it); the group's colour, uncoupled; every
    // tag's colour; and last the texts as they were, byte for byte.
    if (rg_html->ItemIndex() != state.selectedTag)
        rg_html->setItemIndex(state.selectedTag);
    if (html_group->RGB() != state.group)
        html_group->setRGBUncoupled(state.group);
    for (int tag = 0; tag < TagCount; ++tag)
        SetTagColor(tagAt(tag), state.tags.at(std::size_t(tag)));
    for (int i = 0; i < color::HtmlTextCount; ++i)
        setShownText(color::HtmlText(i), pages::ShownTextOf(state, color::HtmlText(i)));
}

void THtmlPage::popupMenu(const QPoint &place)
{
    if (!m_history)
        return;
    if (!pm_html) {
        pm_html = new QMenu(this);
        pm_html->setObjectName(QStringLiteral("pm_html"));
        m_history->addItemsTo(pm_html);
        pm_html->addSeparator();
        pm_html->addAction(ShowContrast);
    }
    pm_html->popup(pnl_bkgrnd->mapToGlobal(place));
}

#include "htmlpage.moc"
