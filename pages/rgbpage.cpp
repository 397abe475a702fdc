// The RGB page: three slider groups colour a preview of a rectangle, an ellipse and two text lines.
#include "pages/rgbpage.h"

#include "color/notation.h"
#include "color/safepalette.h"
#include "controls/rgbslider.h"
#include "pages/contrastwindow.h"
#include "pages/groupboxmenu.h"
#include "pages/pagehistory.h"
#include "pages/randomrgb.h"
#include "pages/textoptions.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "widgets/colorramp.h"
#include "widgets/groupbox.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/shape.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

constexpr int PictureSize = 16;

QPixmap blankPicture()
{
    return platform::BlankPicture(QSize(PictureSize, PictureSize));
}

// Four browser-safe swatches; the disabled look is the same grid pressed into the button face.
QPixmap safeSwatches(bool enabled)
{
    QPixmap pixmap = blankPicture();
    QPainter painter(&pixmap);
    const QColor swatches[] = {QColor(0xFF, 0x33, 0x00), QColor(0xFF, 0xCC, 0x00), QColor(0x00, 0x99, 0x66),
                               QColor(0x33, 0x66, 0xFF)};
    for (int i = 0; i < 4; ++i) {
        const QRect cell(1 + (i % 2) * 7, 1 + (i / 2) * 7, 6, 6);
        if (enabled) {
            painter.fillRect(cell, swatches[i]);
            painter.setPen(QColor(0x33, 0x33, 0x33));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        } else {
            painter.setPen(Qt::white);
            painter.drawRect(cell.translated(1, 1).adjusted(0, 0, -1, -1));
            painter.setPen(QColor(0x80, 0x80, 0x80));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
    return pixmap;
}

QPixmap die()
{
    QPixmap pixmap = blankPicture();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xCC, 0x00, 0x00));
    const QPointF pips[] = {{5, 5}, {11, 5}, {8, 8}, {5, 11}, {11, 11}};
    for (const QPointF &pip : pips)
        painter.drawEllipse(pip, 1.4, 1.4);
    return pixmap;
}

// A serif "A" over a short spectrum bar: the lines' face and colour.
QPixmap letter()
{
    QPixmap pixmap = blankPicture();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath glyph;
    glyph.moveTo(2, 12);
    glyph.lineTo(8, 1);
    glyph.lineTo(14, 12);
    glyph.moveTo(4.5, 8);
    glyph.lineTo(11.5, 8);
    painter.setPen(QPen(Qt::black, 1.6));
    painter.drawPath(glyph);
    static constexpr widgets::RampStop spectrum[] = {{0.0, 0xffff0000}, {0.5, 0xff00ff00}, {1.0, 0xff0000ff}};
    widgets::PaintRamp(painter, QRectF(1, 13.5, 14, 2), Qt::Horizontal, false, spectrum);
    return pixmap;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QIcon &picture,
                        const QRect &place)
{
    auto *button = new QPushButton(picture, caption, parent);
    button->setObjectName(name);
    button->setIconSize(QSize(PictureSize, PictureSize));
    button->setGeometry(place);
    return button;
}

QGroupBox *makeGroupBox(QWidget *page, const QString &name, const QString &caption, const QString &spoken,
                        const QRect &place)
{
    auto *box = new QGroupBox(caption, page);
    widgets::UseClassicFrame(box);
    box->setObjectName(name);
    box->setFont(platform::CaptionFont());
    // The spaced caption would be read out letter by letter.
    box->setAccessibleName(spoken);
    box->setGeometry(place);
    return box;
}

TRGBSlider *makeGroup(QGroupBox *box, const QString &name, const QString &spoken, const QColor &face)
{
    auto *group = new TRGBSlider(box);
    group->setObjectName(name);
    group->setAccessibleName(spoken);
    group->setGeometry(5, 15, 215, 140);
    group->setBevelOuter(widgets::Bevel::None);
    group->setBevelInner(widgets::Bevel::None);
    group->setCaption(QStringLiteral(" "));
    group->setColor(face);
    group->setFont(platform::ControlFont());
    group->setRed(40);
    group->setGreen(40);
    group->setBlue(40);
    group->setRGB(TColor::fromRgb(40, 40, 40));
    group->setGrouped(cbUnchecked);
    return group;
}

// A screen reader names the line by its words, which the user chooses; showValue tells which line it is.
widgets::Label *makeTextLine(QWidget *rectangle, const QString &name, const QString &text,
                             const QPoint &place)
{
    auto *line = new widgets::TextLine(text, rectangle);
    line->setObjectName(name);
    // Inside the button-face client area a label would otherwise draw in the button-text colour.
    line->setForegroundRole(QPalette::WindowText);
    line->setFont(platform::MakeFont(QStringLiteral("Times New Roman"), 20));
    line->move(place);
    line->resize(line->sizeHint());
    return line;
}

// The hint, and the same value for a screen reader, which cannot rest a pointer on the element.
void showValue(QWidget *element, const QString &what, const QString &hex)
{
    element->setToolTip(hex);
    element->setAccessibleDescription(QStringLiteral("%1 colour %2").arg(what, hex));
}

void setTextColor(QWidget *line, const QColor &color)
{
    QPalette palette = line->palette();
    if (palette.color(line->foregroundRole()) == color)
        return;
    palette.setColor(line->foregroundRole(), color);
    line->setPalette(palette);
}

} // namespace

TRgbPage::TRgbPage(const color::TSafePalette &safePalette, QWidget *parent)
    : QWidget(parent), SafePalette(safePalette)
{
    setObjectName(QStringLiteral("ts_RGB"));
    setAccessibleName(QStringLiteral("R G B"));
    setWindowTitle(QStringLiteral("R G B"));

    rgb_toolbar = new widgets::TPanel(this);
    rgb_toolbar->setObjectName(QStringLiteral("rgb_toolbar"));
    rgb_toolbar->setGeometry(10, 0, 491, 35);
    rgb_toolbar->setBevelInner(widgets::Bevel::Raised);
    rgb_toolbar->setBevelOuter(widgets::Bevel::Lowered);

    rgb_HVT_lbl = new widgets::Label(QStringLiteral("Hex Value Type:"), rgb_toolbar);
    rgb_HVT_lbl->setObjectName(QStringLiteral("rgb_HVT_lbl"));
    rgb_HVT_lbl->move(9, 11);
    rgb_HVT_lbl->resize(rgb_HVT_lbl->sizeHint());

    HexType_dropdown = new QComboBox(rgb_toolbar);
    HexType_dropdown->setObjectName(QStringLiteral("HexType_dropdown"));
    HexType_dropdown->setEditable(true);
    HexType_dropdown->setInsertPolicy(QComboBox::NoInsert);
    // In TLanguage order: an item's index is its language.
    for (const color::Notation &notation : color::Notations)
        HexType_dropdown->addItem(QLatin1String(notation.boxText));
    HexType_dropdown->setCurrentIndex(0);
    HexType_dropdown->setGeometry(95, 7, 96, HexType_dropdown->sizeHint().height());
    HexType_dropdown->setToolTip(QStringLiteral("Change the output format"));
    HexType_dropdown->setAccessibleName(QStringLiteral("Hex Value Type"));
    // The box's own text field is what a screen reader lands on while the user types a notation.
    if (QLineEdit *field = HexType_dropdown->lineEdit())
        field->setAccessibleName(QStringLiteral("Hex Value Type"));
    rgb_HVT_lbl->setBuddy(HexType_dropdown);

    QIcon safePicture(safeSwatches(true));
    safePicture.addPixmap(safeSwatches(false), QIcon::Disabled);
    rgb_browsafe1 = makeButton(rgb_toolbar, QStringLiteral("rgb_browsafe1"), QStringLiteral("Browser Safe"),
                               safePicture, QRect(195, 5, 95, 24));
    rgb_randomize1 = makeButton(rgb_toolbar, QStringLiteral("rgb_randomize1"), QStringLiteral("Randomize"),
                                QIcon(die()), QRect(292, 5, 95, 24));
    rgb_options1 = makeButton(rgb_toolbar, QStringLiteral("rgb_options1"), QStringLiteral("Text Options"),
                              QIcon(letter()), QRect(388, 5, 95, 24));
    // What the Text Options button does; Randomize says enough by its caption.
    rgb_options1->setToolTip(QStringLiteral("Change the size and font"));

    rectangle = new widgets::TPanel(this);
    rectangle->setObjectName(QStringLiteral("rectangle"));
    rectangle->setAccessibleName(QStringLiteral("Preview rectangle"));
    rectangle->setGeometry(8, 41, 228, 154);
    rectangle->setBevelInner(widgets::Bevel::Raised);
    rectangle->setBevelOuter(widgets::Bevel::Lowered);
    rectangle->setBevelWidth(2);
    // Painted in this order: the ellipse, then the lower line, then the upper line on top.
    ellipse = new widgets::TShape(rectangle);
    ellipse->setObjectName(QStringLiteral("ellipse"));
    ellipse->setAccessibleName(QStringLiteral("Preview ellipse"));
    ellipse->setGeometry(55, 23, 144, 102);
    ellipse->setOutlineWidth(1);
    text2 = makeTextLine(rectangle, QStringLiteral("text2"), QStringLiteral("Labs"), QPoint(95, 78));
    text1 = makeTextLine(rectangle, QStringLiteral("text1"), QStringLiteral("Velloran"), QPoint(13, 34));

    const QColor face = palette().color(QPalette::Button);
    const QString rectangleCaption = QStringLiteral(" R E C T A N G L E ");
    rectangle_gb = makeGroupBox(this, QStringLiteral("rectangle_gb"), rectangleCaption,
                                QStringLiteral("Rectangle"), QRect(270, 35, 230, 160));
    rect_group =
        makeGroup(rectangle_gb, QStringLiteral("rect_group"), QStringLiteral("Rectangle colour"), face);
    ellipse_gb = makeGroupBox(this, QStringLiteral("ellipse_gb"), QStringLiteral(" E L L I P S E "),
                              QStringLiteral("Ellipse"), QRect(270, 210, 230, 160));
    elli_group = makeGroup(ellipse_gb, QStringLiteral("elli_group"), QStringLiteral("Ellipse colour"), face);
    text_gb = makeGroupBox(this, QStringLiteral("text_gb"), QStringLiteral(" T E X T "),
                           QStringLiteral("Text"), QRect(8, 210, 230, 160));
    text_group = makeGroup(text_gb, QStringLiteral("text_group"), QStringLiteral("Text colour"), face);
    // Created after the slider boxes, so that it lies over the two it covers when shown.
    rgbopt_box = new TTextOptions(text1, text2, rectangle, this);
    // Only now: the layout's colours above must reach no handler.
    rect_group->setOnChange([this](QObject *sender) { rect_groupChange(sender); });
    elli_group->setOnChange([this](QObject *sender) { elli_groupChange(sender); });
    text_group->setOnChange([this](QObject *sender) { text_groupChange(sender); });
    // Owned by their boxes.
    new TGroupBoxMenu(rectangle_gb, rect_group);
    new TGroupBoxMenu(ellipse_gb, elli_group);
    new TGroupBoxMenu(text_gb, text_group);

    pm_panel = new QMenu(this);
    pm_panel->setObjectName(QStringLiteral("pm_panel"));
    CopyRectangle = pm_panel->addAction(QStringLiteral("Copy Rectangle Color"));
    CopyRectangle->setObjectName(QStringLiteral("CopyRectangle"));
    CopyEllipse = pm_panel->addAction(QStringLiteral("Copy Ellipse Color"));
    CopyEllipse->setObjectName(QStringLiteral("CopyEllipse"));
    CopyText = pm_panel->addAction(QStringLiteral("Copy Text Color"));
    CopyText->setObjectName(QStringLiteral("CopyText"));
    // In the menu after the undo items; its key works anywhere on the page, as theirs do.
    ShowContrast = new QAction(QStringLiteral("Contrast\u2026"), this);
    ShowContrast->setObjectName(QStringLiteral("ShowContrast"));
    ShowContrast->setShortcut(pages::ContrastKey());
    ShowContrast->setShortcutContext(Qt::WindowShortcut);
    addAction(ShowContrast);
    // The ellipse and the lines leave a right click unanswered, so it reaches the rectangle from them too.
    rectangle->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rectangle, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &place) { platform::Guard([&]() { popupMenu(place); }); });
    rgbopt_box->setOnWork([this](const QString &what) { work(what); });

    platform::ConnectHandler(HexType_dropdown, &QComboBox::currentTextChanged, this,
                             &TRgbPage::HexType_dropdownChange);
    platform::ConnectHandler(rgb_browsafe1, &QPushButton::clicked, this, &TRgbPage::netscape_rgbClick);
    platform::ConnectHandler(rgb_randomize1, &QPushButton::clicked, this, &TRgbPage::randomize_btnClick);
    platform::ConnectHandler(rgb_options1, &QPushButton::clicked, this, &TRgbPage::rgb_optionsClick);
    platform::ConnectHandler(CopyRectangle, &QAction::triggered, this, &TRgbPage::CopyRectangleClick);
    platform::ConnectHandler(CopyEllipse, &QAction::triggered, this, &TRgbPage::CopyEllipseClick);
    platform::ConnectHandler(CopyText, &QAction::triggered, this, &TRgbPage::CopyTextClick);
    platform::ConnectHandler(ShowContrast, &QAction::triggered, this, &TRgbPage::ContrastClick);
}

TRgbPage::~TRgbPage() = default;

// ---- Creation steps
// -----------------------------------------------------------------------------------------

void TRgbPage::InitRectangleColor()
{
    rect_group->resize(215, rect_group->height());
    RandomRGB(rect_group);
    rect_groupChange(rect_group);
}

void TRgbPage::InitEllipseColor()
{
    elli_group->resize(215, elli_group->height());
    RandomRGB(elli_group);
    elli_groupChange(elli_group);
}

void TRgbPage::InitTextColor()
{
    text_group->resize(215, text_group->height());
    RandomRGB(text_group);
    text_groupChange(text_group);
}

void TRgbPage::MakeRectangleDoubleBuffered()
{
    // Qt's backing store buffers every widget already; an opaque panel also spares repainting the page
    // beneath it on each colour change.
    rectangle->setAttribute(Qt::WA_OpaquePaintEvent);
}

void TRgbPage::FillFontLists()
{
    rgbopt_box->FillFontLists();
}

void TRgbPage::PlaceTextLines()
{
    rgbopt_box->lower_align();
    rgbopt_box->upper_align();
}

// ---- Handlers
// -------------------------------------------------------------------------------------------------

void TRgbPage::rect_groupChange(QObject *)
{
    work(QStringLiteral("Rectangle Color"));
    rectangle->setColor(platform::ToQColor(rect_group->RGB()));
    showValue(rectangle, QStringLiteral("Rectangle"), rect_group->HexString());
}

void TRgbPage::elli_groupChange(QObject *)
{
    work(QStringLiteral("Ellipse Color"));
    const QColor color = platform::ToQColor(elli_group->RGB());
    ellipse->setFillColor(color);
    ellipse->setOutlineColor(color);
    showValue(ellipse, QStringLiteral("Ellipse"), elli_group->HexString());
}

void TRgbPage::text_groupChange(QObject *)
{
    work(QStringLiteral("Text Color"));
    const QColor color = platform::ToQColor(text_group->RGB());
    setTextColor(text1, color);
    setTextColor(text2, color);
    const QString hex = text_group->HexString();
    showValue(text1, QStringLiteral("Upper text line, text"), hex);
    showValue(text2, QStringLiteral("Lower text line, text"), hex);
}

void TRgbPage::randomize_btnClick(QObject *)
{
    work(QStringLiteral("Randomize"));
    // A draw equal to the channel's value fires nothing, so each element is brought up to date here too.
    RandomRGB(rect_group);
    rect_groupChange(rect_group);
    RandomRGB(elli_group);
    elli_groupChange(elli_group);
    RandomRGB(text_group);
    text_groupChange(text_group);
}

void TRgbPage::HexType_dropdownChange(QObject *)
{
    // The box is editable: a typed text that names no item selects none, and that reads as HTML. Case does
    // not matter, as for the box's own completion and Enter key: "visual basic" is "Visual Basic".
    const int index = HexType_dropdown->findText(HexType_dropdown->currentText(), Qt::MatchFixedString);
    const TLanguage language = color::IsLanguage(index) ? TLanguage(index) : langHTML;
    for (TRGBSlider *group : {rect_group, elli_group, text_group}) {
        group->setLangType(language);
        group->Paint();
    }
    showValue(rectangle, QStringLiteral("Rectangle"), rect_group->HexString());
    showValue(ellipse, QStringLiteral("Ellipse"), elli_group->HexString());
    const QString text = text_group->HexString();
    showValue(text1, QStringLiteral("Upper text line, text"), text);
    showValue(text2, QStringLiteral("Lower text line, text"), text);
}

void TRgbPage::netscape_rgbClick(QObject *)
{
    work(QStringLiteral("Browser Safe"));
    for (TRGBSlider *group : {rect_group, elli_group, text_group})
        group->setRGB(color::NearestSafeColor(SafePalette, group->RGB()));
}

void TRgbPage::rgb_optionsClick(QObject *)
{
    // isHidden(), not isVisible(): the panel is toggled also while the window itself is not shown.
    rgbopt_box->setHidden(!rgbopt_box->isHidden());
}

void TRgbPage::CopyRectangleClick(QObject *)
{
    platform::SetClipboardText(rect_group->HexString());
}

void TRgbPage::CopyEllipseClick(QObject *)
{
    platform::SetClipboardText(elli_group->HexString());
}

void TRgbPage::CopyTextClick(QObject *)
{
    platform::SetClipboardText(text_group->HexString());
}

// ---- Contrast
// -------------------------------------------------------------------------------------------------

namespace {

color::TextSize sizeOf(const QWidget *line)
{
    const QFont font = line->font();
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    return {points, font.weight() >= QFont::Bold};
}

} // namespace

std::vector<pages::ContrastPair> TRgbPage::ContrastPairs() const
{
    const TColor text = text_group->RGB();
    const TColor rectangleColor = rect_group->RGB();
    const TColor ellipseColor = elli_group->RGB();
    const color::TextSize upper = sizeOf(text1);
    const color::TextSize lower = sizeOf(text2);
    return {
        {QStringLiteral("Upper line on Rectangle"), text, rectangleColor, upper, {}},
        {QStringLiteral("Upper line on Ellipse"), text, ellipseColor, upper, {}},
        {QStringLiteral("Lower line on Rectangle"), text, rectangleColor, lower, {}},
        {QStringLiteral("Lower line on Ellipse"), text, ellipseColor, lower, {}},
        {QStringLiteral("Ellipse on Rectangle"), ellipseColor, rectangleColor, std::nullopt, {}},
    };
}

void TRgbPage::ContrastClick(QObject *)
{
    if (!m_contrast) {
        const auto fix = [this](int pair, color::FixMove move, TColor fixed, const QString &action) {
            // The text colour is both lines'; a line's background is the element it lies on.
            TRGBSlider *group = move == color::FixMove::Text ? text_group
                                : pair % 2 == 0              ? rect_group
                                                             : elli_group;
            group->applyColor(fixed, action);
        };
        m_contrast = new pages::TContrastWindow(
            QStringLiteral("RGB"), [this]() { return ContrastPairs(); }, fix, window());
    }
    m_contrast->open();
}

// ---- Undo and redo
// ------------------------------------------------------------------------------------------

void TRgbPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_history)
        return;
    m_history = new pages::TPageHistory<pages::RgbPageState>(
        this, [this]() { return State(); }, [this](const pages::RgbPageState &state) { setState(state); });
    // Where a step begins and ends, as the controls tell it.
    m_history->follow({rect_group, elli_group, text_group}, {rgb_browsafe1, rgb_randomize1});
    connect(rgbopt_box, &TTextOptions::typed, m_history, &pages::THistory::continueRun);
    connect(rgbopt_box, &TTextOptions::typingFinished, m_history, &pages::THistory::endRun);
    rgbopt_box->setUndoActions(m_history->undoAction(), m_history->redoAction());
    pages::RouteUndo(HexType_dropdown, m_history->undoAction(), m_history->redoAction());
}

void TRgbPage::work(const QString &what)
{
    if (m_history)
        m_history->noteWork(what);
    if (m_contrast)
        m_contrast->pairsChanged();
}

pages::RgbPageState TRgbPage::State() const
{
    pages::RgbPageState state;
    state.colors = {rect_group->RGB(), elli_group->RGB(), text_group->RGB()};
    state.lines = {rgbopt_box->LineState(0), rgbopt_box->LineState(1)};
    return state;
}

void TRgbPage::setState(const pages::RgbPageState &state)
{
    TRGBSlider *const groups[] = {rect_group, elli_group, text_group};
    for (std::size_t i = 0; i < state.colors.size(); ++i) {
        // Uncoupled: the colours come back as they were, whatever Grouped shows now.
        if (groups[i]->RGB() != state.colors.at(i))
            groups[i]->setRGBUncoupled(state.colors.at(i));
    }
    rgbopt_box->setLineState(0, state.lines.at(0));
    rgbopt_box->setLineState(1, state.lines.at(1));
    // The lines' sizes come back without a note of work.
    if (m_contrast)
        m_contrast->pairsChanged();
}

void TRgbPage::popupMenu(const QPoint &place)
{
    // The two items join the menu the first time it opens.
    if (!m_undoItems && m_history) {
        m_history->addItemsTo(pm_panel);
        pm_panel->addSeparator();
        pm_panel->addAction(ShowContrast);
        m_undoItems = true;
    }
    pm_panel->popup(rectangle->mapToGlobal(place));
}
