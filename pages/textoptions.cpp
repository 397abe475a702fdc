// The Text Options panel: wording, face, size and alignment of the preview's two text lines.
#include "pages/textoptions.h"

#include "pages/lineplace.h"
#include "pages/pagehistory.h"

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
#include <limits>

namespace {

QFont controlFont()
{
    return platform::ControlFont();
}

// A one-line box holds one line: of a pasted or dropped text it keeps the first line, as the platform's own
// one-line boxes do. Qt's would keep the breaks and make the preview line a block.
class FirstLineOnly : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        pages::KeepFirstLine(input, pos);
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
    // A preview line takes text of any length; Qt's default would cut a long paste without a word.
    edit->setMaxLength(std::numeric_limits<int>::max());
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
    if (const std::optional<int> left = pages::LineLeft(alignment, width, line->width()))
        line->move(*left, line->y());
}

constexpr TLineOptions::Layout UpperLayout{
    "uptxt", "Upper Text:", "Upper text", "Velloran", pages::AlignLeft, 23, 45, 75, 100};
constexpr TLineOptions::Layout LowerLayout{"lwrtxt", "Lower Text:", "Lower text", "Labs", pages::AlignRight,
                                           180,      202,           233,          260};

const QString StartFace = QStringLiteral("Times New Roman");
// The row of "20" in a size list from 4 to 40.
constexpr int StartSizeRow = 20 - 4;

QString named(const char *prefix, const char *role)
{
    return QLatin1String(prefix) + QLatin1Char('_') + QLatin1String(role);
}

} // namespace

TLineOptions::TLineOptions(widgets::Label *line, QWidget *rectangle, const Layout &layout)
    : m_line(line), m_rectangle(rectangle), m_layout(layout)
{}

void TLineOptions::build(QWidget *box)
{
    const QString spoken = QLatin1String(m_layout.spoken);
    m_caption = makeLabel(box, named(m_layout.prefix, "lbl"), QLatin1String(m_layout.caption),
                          QPoint(10, m_layout.captionTop));
    m_edit = makeEdit(box, named(m_layout.prefix, "edit"), QLatin1String(m_layout.text), spoken,
                      QRect(20, m_layout.editTop, 200, 21));
    m_caption->setBuddy(m_edit);
    m_font = makeList(box, named(m_layout.prefix, "font"), spoken + QStringLiteral(" font"),
                      QRect(20, m_layout.fontTop, 145, 21));
    m_font->setEditText(QStringLiteral("Times New Roman"));
    m_size = makeSizeList(box, named(m_layout.prefix, "size"), spoken + QStringLiteral(" size in points"),
                          QRect(173, m_layout.fontTop, 48, 21));
    m_align = makeAlignment(box, named(m_layout.prefix, "align"), spoken + QStringLiteral(" alignment"),
                            m_layout.startAlignment, QRect(20, m_layout.alignTop, 202, 37));
}

QList<QWidget *> TLineOptions::tabOrder() const
{
    return {m_edit, m_font, m_size, m_align};
}

void TLineOptions::editChange()
{
    m_line->setText(m_edit->text());
    fitToText(m_line);
    align();
}

void TLineOptions::fontChange()
{
    QFont font = m_line->font();
    font.setFamily(m_font->currentText());
    m_line->setFont(font);
    fitToText(m_line);
    align();
}

void TLineOptions::sizeChange()
{
    // A text that is no whole number stops here, with the line as it was.
    const int points = platform::StrToInt(m_size->currentText());
    m_points = points;
    QFont font = m_line->font();
    platform::SetPointSize(font, points);
    m_line->setFont(font);
    fitToText(m_line);
    align();
}

pages::TextLineState TLineOptions::state() const
{
    if (!m_edit)
        return {QLatin1String(m_layout.text), StartFace, -1, StartSizeRow, QStringLiteral("20"), 20,
                m_layout.startAlignment};
    return {m_edit->text(),         m_font->currentText(), m_font->currentIndex(),
            m_size->currentIndex(), m_size->currentText(), m_points,
            m_align->ItemIndex()};
}

namespace {

// Shows the row and the text as the user left them.
void showInList(QComboBox *list, int index, const QString &text)
{
    if (list->currentIndex() != index)
        list->setCurrentIndex(index);
    if (list->currentText() != text)
        list->setEditText(text);
}

} // namespace

void TLineOptions::setState(const pages::TextLineState &state)
{
    if (!m_edit || state == this->state())
        return;
    {
        // The controls quietly, then the line at once: a size text that is no number would raise the size
        // box's error, and the line keeps the size it took last.
        const QSignalBlocker edit(m_edit);
        const QSignalBlocker font(m_font);
        const QSignalBlocker size(m_size);
        const QSignalBlocker alignment(m_align);
        if (m_edit->text() != state.text)
            m_edit->setText(state.text);
        showInList(m_font, state.fontIndex, state.font);
        showInList(m_size, state.sizeIndex, state.sizeText);
        m_align->setItemIndex(state.alignment);
    }
    m_points = state.points;
    m_line->setText(state.text);
    QFont font = m_line->font();
    font.setFamily(state.font);
    platform::SetPointSize(font, state.points);
    m_line->setFont(font);
    fitToText(m_line);
    align();
}

void TLineOptions::align()
{
    placeLine(m_line, m_align ? m_align->ItemIndex() : m_layout.startAlignment, m_rectangle->width());
}

TTextOptions::TTextOptions(widgets::Label *upperLine, widgets::Label *lowerLine, QWidget *rectangle,
                           QWidget *page)
    : QGroupBox(QStringLiteral(" O P T I O N S "), page), upper(upperLine, rectangle, UpperLayout),
      lower(lowerLine, rectangle, LowerLayout)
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
    if (visible && !built())
        build();
    QGroupBox::setVisible(visible);
}

void TTextOptions::build()
{
    // Created in tab order.
    upper.build(this);

    rgbopt_separator = new widgets::RainbowBar(Qt::Horizontal, false, this);
    rgbopt_separator->setObjectName(QStringLiteral("rgbopt_separator"));
    rgbopt_separator->setGeometry(1, 155, 228, 5);

    lower.build(this);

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

    const QList<QWidget *> order = upper.tabOrder() + lower.tabOrder();
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));

    platform::ConnectHandler(rgbopt_hide, &widgets::TPanel::clicked, this, &TTextOptions::rgbopt_hideClick);
    platform::ConnectHandler(upper.edit(), &QLineEdit::textChanged, this, &TTextOptions::uptxt_editChange);
    platform::ConnectHandler(lower.edit(), &QLineEdit::textChanged, this, &TTextOptions::lwrtxt_editChange);
    // Typing and picking from the list alike change the box's text.
    const auto textChanged = &QComboBox::currentTextChanged;
    platform::ConnectHandler(upper.fontList(), textChanged, this, &TTextOptions::uptxt_fontChange);
    platform::ConnectHandler(lower.fontList(), textChanged, this, &TTextOptions::lwrtxt_fontChange);
    platform::ConnectHandler(upper.sizeList(), textChanged, this, &TTextOptions::uptxt_sizeChange);
    platform::ConnectHandler(lower.sizeList(), textChanged, this, &TTextOptions::lwrtxt_sizeChange);
    platform::ConnectHandler(upper.alignment(), &widgets::TRadioGroup::clicked, this,
                             &TTextOptions::uptxt_alignClick);
    platform::ConnectHandler(lower.alignment(), &widgets::TRadioGroup::clicked, this,
                             &TTextOptions::lwrtxt_alignClick);
    for (const TLineOptions *line : {&upper, &lower}) {
        QLineEdit *edit = line->edit();
        connect(edit, &QLineEdit::textEdited, this, [this, edit]() { Q_EMIT typed(edit); });
        connect(edit, &QLineEdit::editingFinished, this, [this, edit]() { Q_EMIT typingFinished(edit); });
        for (QComboBox *list : {line->fontList(), line->sizeList()}) {
            connect(list->lineEdit(), &QLineEdit::textEdited, this, [this, list]() { Q_EMIT typed(list); });
            connect(list->lineEdit(), &QLineEdit::editingFinished, this,
                    [this, list]() { Q_EMIT typingFinished(list); });
        }
    }
    routeUndo();
    fillFontLists();
}

void TTextOptions::setUndoActions(QAction *undo, QAction *redo)
{
    m_undo = undo;
    m_redo = redo;
    if (built())
        routeUndo();
}

void TTextOptions::routeUndo()
{
    if (!m_undo || !m_redo)
        return;
    for (const TLineOptions *line : {&upper, &lower}) {
        for (QWidget *box :
             std::initializer_list<QWidget *>{line->edit(), line->fontList(), line->sizeList()})
            pages::RouteUndo(box, m_undo, m_redo);
    }
}

// ---- Creation steps
// -----------------------------------------------------------------------------------------

void TTextOptions::FillFontLists()
{
    m_screenFonts = platform::ScreenFonts();
    if (built())
        fillFontLists();
}

void TTextOptions::fillFontLists()
{
    if (!m_screenFonts)
        return;
    const QStringList &fonts = *m_screenFonts;
    for (QComboBox *list : {upper.fontList(), lower.fontList()}) {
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

pages::TextLineState TTextOptions::LineState(int line) const
{
    pages::TextLineState state = (line == 0 ? upper : lower).state();
    // Not built yet: the row its font list will select once filled.
    if (!built() && m_screenFonts)
        state.fontIndex = int(m_screenFonts->indexOf(StartFace));
    return state;
}

void TTextOptions::setLineState(int line, const pages::TextLineState &state)
{
    (line == 0 ? upper : lower).setState(state);
}

void TTextOptions::work(const char *what) const
{
    if (m_onWork)
        m_onWork(QLatin1String(what));
}

// The handlers keep their names; each line's part does the work.

void TTextOptions::uptxt_editChange(QObject *)
{
    work("Upper Text");
    upper.editChange();
}

void TTextOptions::lwrtxt_editChange(QObject *)
{
    work("Lower Text");
    lower.editChange();
}

void TTextOptions::uptxt_fontChange(QObject *)
{
    work("Upper Text Font");
    upper.fontChange();
}

void TTextOptions::lwrtxt_fontChange(QObject *)
{
    work("Lower Text Font");
    lower.fontChange();
}

void TTextOptions::uptxt_sizeChange(QObject *)
{
    work("Upper Text Size");
    upper.sizeChange();
}

void TTextOptions::lwrtxt_sizeChange(QObject *)
{
    work("Lower Text Size");
    lower.sizeChange();
}

void TTextOptions::uptxt_alignClick(QObject *)
{
    work("Upper Text Alignment");
    upper.align();
}

void TTextOptions::lwrtxt_alignClick(QObject *)
{
    work("Lower Text Alignment");
    lower.align();
}

void TTextOptions::upper_align()
{
    upper.align();
}

void TTextOptions::lower_align()
{
    lower.align();
}
