// The Text Options panel: wording, face, size and alignment of the preview's two text lines.
#include "pages/text_options.h"

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/fontsize.h"
#include "widgets/groupbox.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/radiogroup.h"
#include "widgets/rainbowbar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>

namespace {

constexpr int Margin = 10;
// The alignments selected as laid out: the upper line left, the lower line right.
constexpr int UpperStart = 0;
constexpr int LowerStart = 2;

QFont controlFont()
{
    return platform::ControlFont();
}

qsizetype lineEnd(const QString &text, qsizetype from = 0)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\n') || text.at(i) == QLatin1Char('\r'))
            return i;
    }
    return text.size();
}

// A one-line box holds one line: of a pasted or dropped text it keeps the first line, as the platform's own
// one-line boxes do. Qt's would keep the breaks and make the preview line a block.
class FirstLineOnly : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        const qsizetype end = lineEnd(input);
        if (end == input.size())
            return Acceptable;
        // The inserted text ends at the cursor; what followed it before the insertion stays.
        const qsizetype rest = std::max<qsizetype>(pos, end);
        input = input.left(end) + input.mid(rest, lineEnd(input, rest) - rest);
        pos = int(end);
        return Acceptable;
    }
};

widgets::Label *makeLabel(QWidget *box, const QString &name, const QString &text, const QPoint &place)
{
    auto *label = new widgets::Label(text, box);
    label->setObjectName(name);
    label->setFont(controlFont());
    label->move(place);
    label->resize(label->sizeHint());
    return label;
}

QLineEdit *makeEdit(QWidget *box, const QString &name, const QString &text, const QString &spoken,
                    const QRect &place)
{
    auto *edit = new QLineEdit(text, box);
    edit->setObjectName(name);
    edit->setAccessibleName(spoken);
    edit->setFont(controlFont());
    edit->setValidator(new FirstLineOnly(edit));
    edit->setGeometry(place);
    return edit;
}

QComboBox *makeList(QWidget *box, const QString &name, const QString &spoken, const QRect &place)
{
    auto *list = new QComboBox(box);
    list->setObjectName(name);
    list->setAccessibleName(spoken);
    list->setFont(controlFont());
    list->setEditable(true);
    // Typed text is applied as it stands, never added to the list.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setValidator(new FirstLineOnly(list));
    list->setGeometry(place);
    return list;
}

QComboBox *makeSizeList(QWidget *box, const QString &name, const QString &spoken, const QRect &place)
{
    QComboBox *list = makeList(box, name, spoken, place);
    for (int points = 4; points <= 40; ++points)
        list->addItem(QString::number(points));
    // Completion would turn a typed "1" into "10" before the "2" of "12" arrives.
    list->setCompleter(nullptr);
    list->setCurrentIndex(list->findText(QStringLiteral("20")));
    return list;
}

widgets::TRadioGroup *makeAlignment(QWidget *box, const QString &name, const QString &spoken, int selected,
                                    const QRect &place)
{
    auto *group = new widgets::TRadioGroup(box);
    group->setObjectName(name);
    group->setAccessibleName(spoken);
    group->setFont(controlFont());
    group->setGeometry(place);
    group->setColumns(3);
    group->setItems({QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
    group->setItemIndex(selected);
    return group;
}

// The line sizes itself to its text, as a label on its own would.
void fitToText(QWidget *line)
{
    line->resize(line->sizeHint());
}

void placeLine(QWidget *line, int alignment, int width)
{
    int left = 0;
    switch (alignment) {
    case 0:
        left = Margin;
        break;
    case 1:
        // Each width is halved on its own, so an odd pair lands one pixel right of the exact centre.
        left = width / 2 - line->width() / 2;
        break;
    case 2:
        left = width - Margin - line->width();
        break;
    default:
        return;
    }
    line->move(left, line->y());
}

} // namespace

TTextOptions::TTextOptions(widgets::Label *upperLine, widgets::Label *lowerLine, QWidget *rectangle,
                           QWidget *page)
    : QGroupBox(QStringLiteral(" O P T I O N S "), page), text1(upperLine), text2(lowerLine),
      rectangle(rectangle)
{
    setObjectName(QStringLiteral("rgbopt_box"));
    widgets::UseClassicFrame(this);
    setAccessibleName(QStringLiteral("Text options"));
    setFont(platform::CaptionFont());
    // Exactly over the rectangle's and the ellipse's group boxes.
    setGeometry(270, 35, 230, 335);
    // Opaque, so that the slider groups beneath do not show through.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    hide();
}

void TTextOptions::setVisible(bool visible)
{
    if (visible && !uptxt_edit)
        build();
    QGroupBox::setVisible(visible);
}

void TTextOptions::build()
{
    // Created in tab order.
    uptxt_lbl = makeLabel(this, QStringLiteral("uptxt_lbl"), QStringLiteral("Upper Text:"), QPoint(10, 23));
    uptxt_edit = makeEdit(this, QStringLiteral("uptxt_edit"), QStringLiteral("Velloran"),
                          QStringLiteral("Upper text"), QRect(20, 45, 200, 21));
    uptxt_lbl->setBuddy(uptxt_edit);
    uptxt_font = makeList(this, QStringLiteral("uptxt_font"), QStringLiteral("Upper text font"),
                          QRect(20, 75, 145, 21));
    uptxt_font->setEditText(QStringLiteral("Times New Roman"));
    uptxt_size = makeSizeList(this, QStringLiteral("uptxt_size"), QStringLiteral("Upper text size in points"),
                              QRect(173, 75, 48, 21));
    uptxt_align = makeAlignment(this, QStringLiteral("uptxt_align"), QStringLiteral("Upper text alignment"),
                                UpperStart, QRect(20, 100, 202, 37));

    rgbopt_separator = new widgets::RainbowBar(Qt::Horizontal, false, this);
    rgbopt_separator->setObjectName(QStringLiteral("rgbopt_separator"));
    rgbopt_separator->setGeometry(1, 155, 228, 5);

    lwrtxt_lbl =
        makeLabel(this, QStringLiteral("lwrtxt_lbl"), QStringLiteral("Lower Text:"), QPoint(10, 180));
    lwrtxt_edit = makeEdit(this, QStringLiteral("lwrtxt_edit"), QStringLiteral("Labs"),
                           QStringLiteral("Lower text"), QRect(20, 202, 200, 21));
    lwrtxt_lbl->setBuddy(lwrtxt_edit);
    lwrtxt_font = makeList(this, QStringLiteral("lwrtxt_font"), QStringLiteral("Lower text font"),
                           QRect(20, 233, 145, 21));
    lwrtxt_font->setEditText(QStringLiteral("Times New Roman"));
    lwrtxt_size = makeSizeList(this, QStringLiteral("lwrtxt_size"),
                               QStringLiteral("Lower text size in points"), QRect(173, 233, 48, 21));
    lwrtxt_align = makeAlignment(this, QStringLiteral("lwrtxt_align"), QStringLiteral("Lower text alignment"),
                                 LowerStart, QRect(20, 260, 202, 37));

    rgbopt_hide = new widgets::TPanel(this);
    rgbopt_hide->setObjectName(QStringLiteral("rgbopt_hide"));
    rgbopt_hide->setGeometry(20, 302, 201, 25);
    rgbopt_hide->setCaption(QStringLiteral("Close Options"));
    rgbopt_hide->setColor(QColor(0x00, 0xFF, 0x00));
    rgbopt_hide->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 10, true));
    QPalette black = rgbopt_hide->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    rgbopt_hide->setPalette(black);
    rgbopt_hide->setToolTip(QStringLiteral("Click to restore sliders"));
    rgbopt_hide->setFocusPolicy(Qt::NoFocus);
    rgbopt_hide->setCursor(Qt::PointingHandCursor);

    QWidget::setTabOrder(uptxt_edit, uptxt_font);
    QWidget::setTabOrder(uptxt_font, uptxt_size);
    QWidget::setTabOrder(uptxt_size, uptxt_align);
    QWidget::setTabOrder(uptxt_align, lwrtxt_edit);
    QWidget::setTabOrder(lwrtxt_edit, lwrtxt_font);
    QWidget::setTabOrder(lwrtxt_font, lwrtxt_size);
    QWidget::setTabOrder(lwrtxt_size, lwrtxt_align);

    platform::ConnectHandler(rgbopt_hide, &widgets::TPanel::clicked, this, &TTextOptions::rgbopt_hideClick);
    platform::ConnectHandler(uptxt_edit, &QLineEdit::textChanged, this, &TTextOptions::uptxt_editChange);
    platform::ConnectHandler(lwrtxt_edit, &QLineEdit::textChanged, this, &TTextOptions::lwrtxt_editChange);
    // Typing and picking from the list alike change the box's text.
    const auto textChanged = &QComboBox::currentTextChanged;
    platform::ConnectHandler(uptxt_font, textChanged, this, &TTextOptions::uptxt_fontChange);
    platform::ConnectHandler(lwrtxt_font, textChanged, this, &TTextOptions::lwrtxt_fontChange);
    platform::ConnectHandler(uptxt_size, textChanged, this, &TTextOptions::uptxt_sizeChange);
    platform::ConnectHandler(lwrtxt_size, textChanged, this, &TTextOptions::lwrtxt_sizeChange);
    platform::ConnectHandler(uptxt_align, &widgets::TRadioGroup::clicked, this,
                             &TTextOptions::uptxt_alignClick);
    platform::ConnectHandler(lwrtxt_align, &widgets::TRadioGroup::clicked, this,
                             &TTextOptions::lwrtxt_alignClick);
    fillFontLists();
}

// ---- Creation steps
// -----------------------------------------------------------------------------------------

void TTextOptions::FillFontLists()
{
    m_screenFonts = platform::ScreenFonts();
    if (uptxt_edit)
        fillFontLists();
}

void TTextOptions::fillFontLists()
{
    if (!m_screenFonts)
        return;
    const QStringList &fonts = *m_screenFonts;
    for (QComboBox *list : {uptxt_font, lwrtxt_font}) {
        // Filling an empty list selects its first entry; the box must go on showing its face, and no line
        // may take another one meanwhile.
        const QSignalBlocker quiet(list);
        const QString shown = list->currentText();
        list->clear();
        list->addItems(fonts);
        list->setCurrentIndex(list->findText(shown, Qt::MatchExactly));
        list->setEditText(shown);
    }
}

// ---- Handlers
// -------------------------------------------------------------------------------------------------

void TTextOptions::rgbopt_hideClick(QObject *)
{
    hide();
}

void TTextOptions::uptxt_editChange(QObject *)
{
    text1->setText(uptxt_edit->text());
    fitToText(text1);
    upper_align();
}

void TTextOptions::lwrtxt_editChange(QObject *)
{
    text2->setText(lwrtxt_edit->text());
    fitToText(text2);
    lower_align();
}

void TTextOptions::uptxt_fontChange(QObject *)
{
    QFont font = text1->font();
    font.setFamily(uptxt_font->currentText());
    text1->setFont(font);
    fitToText(text1);
    upper_align();
}

void TTextOptions::lwrtxt_fontChange(QObject *)
{
    QFont font = text2->font();
    font.setFamily(lwrtxt_font->currentText());
    text2->setFont(font);
    fitToText(text2);
    lower_align();
}

void TTextOptions::uptxt_sizeChange(QObject *)
{
    // A text that is no whole number stops here, with the line as it was.
    const int points = platform::StrToInt(uptxt_size->currentText());
    QFont font = text1->font();
    platform::SetPointSize(font, points);
    text1->setFont(font);
    fitToText(text1);
    upper_align();
}

void TTextOptions::lwrtxt_sizeChange(QObject *)
{
    const int points = platform::StrToInt(lwrtxt_size->currentText());
    QFont font = text2->font();
    platform::SetPointSize(font, points);
    text2->setFont(font);
    fitToText(text2);
    lower_align();
}

void TTextOptions::uptxt_alignClick(QObject *)
{
    upper_align();
}

void TTextOptions::lwrtxt_alignClick(QObject *)
{
    lower_align();
}

void TTextOptions::upper_align()
{
    placeLine(text1, uptxt_align ? uptxt_align->ItemIndex() : UpperStart, rectangle->width());
}

void TTextOptions::lower_align()
{
    placeLine(text2, lwrtxt_align ? lwrtxt_align->ItemIndex() : LowerStart, rectangle->width());
}
