// The Help page: the topic tree, the thirteen help sheets with their texts, the slider picture and the
// support sheet's mail bars.
#include "help/helppage.h"

#include "controls/rgbslider.h"
#include "help/clickables.h"
#include "help/helptexts.h"
#include "help/links.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/picture.h"
#include "widgets/clicktracker.h"
#include "widgets/label.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <tuple>

namespace {

// Where each sheet's text box lies, in the order the sheets are held.
constexpr QRect BoxPlaces[] = {
    {10, 40, 255, 225},  {11, 40, 255, 225}, {10, 40, 255, 225}, {10, 40, 255, 225}, {10, 40, 255, 238},
    {9, 40, 255, 244},   {10, 40, 255, 256}, {10, 40, 255, 225}, {10, 40, 255, 225}, {10, 40, 255, 225},
    {10, 180, 255, 140}, {10, 40, 255, 153}, {10, 40, 264, 300},
};

// The item under the pointer is drawn as a link, as hot tracking shows it.
class HotTrackDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!(option->state & QStyle::State_MouseOver) || (option->state & QStyle::State_Selected))
            return;
        option->font.setUnderline(true);
        option->palette.setColor(QPalette::Text, option->palette.color(QPalette::Link));
    }
};

// Tells of a click anywhere in the tree, on a node or beside the nodes, once the tree has handled it.
class TopicTree : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        platform::Guard([&]() {
            m_click.press(event);
            QTreeWidget::mousePressEvent(event);
        });
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        platform::Guard([&]() {
            const bool clicked = m_click.release(event, viewport()->rect());
            QTreeWidget::mouseReleaseEvent(event);
            if (clicked && onClick)
                onClick();
        });
    }

    // Enter on a topic does what a click does, for those who move through the tree by keys.
    void keyPressEvent(QKeyEvent *event) override
    {
        platform::Guard([&]() {
            QTreeWidget::keyPressEvent(event);
            const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
            if (enter && onClick)
                onClick();
        });
    }

private:
    widgets::ClickTracker m_click;
};

widgets::Label *makeTitle(QWidget *sheet, const QString &title)
{
    auto *label = new widgets::Label(title, sheet);
    label->setObjectName(sheet->objectName() + QStringLiteral("_title"));
    label->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 16));
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(blue);
    label->move(11, 7);
    label->resize(label->sizeHint());
    return label;
}

QPlainTextEdit *makeTextBox(QWidget *sheet, const help::SheetText &text, const QRect &place)
{
    auto *box = new QPlainTextEdit(sheet);
    box->setObjectName(sheet->objectName() + QStringLiteral("_text"));
    box->setAccessibleName(text.title);
    box->setFont(platform::ControlFont());
    box->setReadOnly(true);
    // Read-only, yet the reader can still move through it and copy from it by keys.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only the licence runs longer than its box; a bar that came and went would rewrap the others.
    box->setVerticalScrollBarPolicy(text.name == QLatin1String("hlp_license") ? Qt::ScrollBarAlwaysOn
                                                                              : Qt::ScrollBarAlwaysOff);
    box->setGeometry(place);
    // A memo's slim inner margin: the lines were set to fill the box's width.
    box->document()->setDocumentMargin(1);
    box->setPlainText(text.lines.join(QLatin1Char('\n')));
    return box;
}

// A real slider group, laid out as the pages lay theirs, showing the colour the sheet explains. Drawn
// without a face of its own, so that the sheet shows through as it does through the pages' groups.
QPixmap sliderGroupPicture()
{
    TRGBSlider group;
    group.setBevelOuter(widgets::Bevel::None);
    group.setBevelInner(widgets::Bevel::None);
    group.setCaption(QStringLiteral(" "));
    group.setColor(Qt::transparent);
    group.setFont(platform::ControlFont());
    group.resize(215, 140);
    group.setRed(116);
    group.setGreen(190);
    group.setBlue(252);
    group.HexString();
    // The group's controls end 5 pixels in from its right edge and 5 above its bottom.
    const QSize size(210, 135);
    QPixmap picture = platform::BlankPicture(size);
    group.render(&picture, QPoint(), QRegion(QRect(QPoint(), size)), QWidget::DrawChildren);
    return picture;
}

TClickBar *makeMailBar(QWidget *sheet, const QString &name, const QString &caption, const QColor &color,
                       const QRect &place)
{
    auto *bar = new TClickBar(sheet);
    bar->setObjectName(name);
    bar->setCaption(caption);
    bar->setAccessibleName(caption);
    bar->setColor(color);
    bar->setBevelOuter(widgets::Bevel::None);
    bar->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 10));
    QPalette white = bar->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(white);
    bar->setToolTip(QStringLiteral("mailto:") + help::SupportMailAddress());
    bar->setAccessibleDescription(bar->toolTip());
    bar->setGeometry(place);
    return bar;
}

} // namespace

THelpPage::THelpPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ts_help"));
    setAccessibleName(QStringLiteral("Help"));
    setWindowTitle(QStringLiteral("Help"));
    buildTree();
    buildSheets();
    buildSlidersPicture();
    buildMailBars();
}

THelpPage::~THelpPage()
{
    // The sheets go with the page, each leaving the page control in turn: no box is to be built or kept then.
    disconnect(help_pagecontrol, nullptr, this, nullptr);
}

void THelpPage::buildTree()
{
    auto *tree = new TopicTree(this);
    Help_Tree = tree;
    Help_Tree->setObjectName(QStringLiteral("Help_Tree"));
    Help_Tree->setAccessibleName(QStringLiteral("Help topics"));
    Help_Tree->setGeometry(10, 10, 185, 300);
    Help_Tree->setHeaderHidden(true);
    Help_Tree->setColumnCount(1);
    Help_Tree->setIndentation(15);
    Help_Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Help_Tree->setSelectionMode(QAbstractItemView::SingleSelection);
    Help_Tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    Help_Tree->setMouseTracking(true);
    Help_Tree->setItemDelegate(new HotTrackDelegate(Help_Tree));

    const auto topic = [this](const QString &text) {
        auto *item = new QTreeWidgetItem(Help_Tree, {text});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        return item;
    };
    const auto subtopics = [](QTreeWidgetItem *parent, const QStringList &texts) {
        for (const QString &text : texts)
            (new QTreeWidgetItem(parent, {text}))->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    };
    subtopics(topic(QStringLiteral("RGB")),
              {QStringLiteral("Hex Value Type"), QStringLiteral("Browser Safe Colors"),
               QStringLiteral("Randomize"), QStringLiteral("Options"),
               QStringLiteral("Rectangle, Ellipse, Text")});
    subtopics(topic(QStringLiteral("HTML Tags")),
              {QStringLiteral("Browser Safe Colors"), QStringLiteral("Randomize"), QStringLiteral("Body Tag"),
               QStringLiteral("Font Tag"), QStringLiteral("CSS"), QStringLiteral("Sliders")});
    topic(QStringLiteral("Support and Bug Reports"));
    topic(QStringLiteral("License"));

    // The one way in: a desktop that activates items on a single click would otherwise run it twice.
    tree->onClick = [this]() { platform::Guard([this]() { Help_TreeClick(Help_Tree); }); };
}

void THelpPage::buildSheets()
{
    help_pagecontrol = new QTabWidget(this);
    help_pagecontrol->setObjectName(QStringLiteral("help_pagecontrol"));
    help_pagecontrol->setGeometry(210, 10, 285, 360);
    help_pagecontrol->setFocusPolicy(Qt::NoFocus);
    help_pagecontrol->tabBar()->setFocusPolicy(Qt::NoFocus);
    // Only the tree switches the sheets.
    help_pagecontrol->tabBar()->hide();

    QWidget *THelpPage::*const sheets[] = {
        &THelpPage::hlp_RGB,     &THelpPage::hlp_HVT,    &THelpPage::hlp_randomize, &THelpPage::hlp_options,
        &THelpPage::hlp_browser, &THelpPage::hlp_shapes, &THelpPage::hlp_HTML,      &THelpPage::hlp_Body,
        &THelpPage::hlp_font,    &THelpPage::hlp_CSS,    &THelpPage::hlp_sliders,   &THelpPage::hlp_support,
        &THelpPage::hlp_license,
    };
    static_assert(std::size(sheets) == std::size(BoxPlaces));
    static_assert(std::tuple_size_v<decltype(m_boxStates)> == std::size(sheets));
    const QList<help::SheetText> &texts = help::SheetTexts();
    Q_ASSERT(texts.size() == int(std::size(sheets)));
    for (std::size_t i = 0; i < std::size(sheets); ++i) {
        const help::SheetText &text = texts.at(qsizetype(i));
        auto *sheet = new QWidget(help_pagecontrol);
        sheet->setObjectName(text.name);
        sheet->setAccessibleName(text.title);
        makeTitle(sheet, text.title);
        help_pagecontrol->addTab(sheet, text.title);
        this->*sheets[i] = sheet;
    }
    // A text box and its laid-out document cost far more than the few lines they show, and the page shows
    // one sheet at a time: the box is built for the sheet shown, and goes when another is shown.
    showSheetBox(help_pagecontrol->currentIndex());
    connect(help_pagecontrol, &QTabWidget::currentChanged, this,
            [this](int index) { platform::Guard([this, index]() { showSheetBox(index); }); });

    m_sheetAt = {hlp_RGB,    hlp_HVT,  hlp_browser, hlp_randomize, hlp_options,
                 hlp_shapes, hlp_HTML, hlp_browser, hlp_randomize, hlp_Body,
                 hlp_font,   hlp_CSS,  hlp_sliders, hlp_support,   hlp_license};
}

void THelpPage::buildSlidersPicture()
{
    hlp_sliders_picture = new QLabel(hlp_sliders);
    hlp_sliders_picture->setObjectName(QStringLiteral("hlp_sliders_picture"));
    hlp_sliders_picture->setGeometry(32, 40, 210, 135);
    hlp_sliders_picture->setAccessibleName(QStringLiteral("Slider group"));
    hlp_sliders_picture->setAccessibleDescription(
        QStringLiteral("A slider group showing red 116, green 190 and blue 252, hex #74BEFC"));
    // Drawn when its sheet is first shown: a slider group built and rendered, and the picture it leaves,
    // cost memory that most visits of the page, which never open that sheet, would hold for nothing.
    connect(help_pagecontrol, &QTabWidget::currentChanged, this, [this]() {
        if (help_pagecontrol->currentWidget() == hlp_sliders && hlp_sliders_picture->pixmap().isNull())
            platform::Guard([this]() { hlp_sliders_picture->setPixmap(sliderGroupPicture()); });
    });
}

void THelpPage::buildMailBars()
{
    hlp_support_bugs =
        makeMailBar(hlp_support, QStringLiteral("hlp_support_bugs"),
                    QStringLiteral("Click Here to Report a Bug!"), Qt::red, {10, 215, 255, 29});
    hlp_support_comments = makeMailBar(hlp_support, QStringLiteral("hlp_support_comments"),
                                       QStringLiteral("Click Here to Send Us Comments !"), QColor(0, 128, 0),
                                       {10, 255, 255, 29});
    platform::ConnectHandler(hlp_support_bugs, &TClickBar::clicked, this, &THelpPage::hlp_support_bugsClick);
    platform::ConnectHandler(hlp_support_comments, &TClickBar::clicked, this,
                             &THelpPage::hlp_support_commentsClick);
}

void THelpPage::showSheetBox(int sheet)
{
    if (sheet == m_shownBoxSheet)
        return;
    if (m_shownBox) {
        const QTextCursor cursor = m_shownBox->textCursor();
        m_boxStates.at(std::size_t(m_shownBoxSheet)) = {m_shownBox->verticalScrollBar()->value(),
                                                        cursor.anchor(), cursor.position()};
        delete m_shownBox;
        m_shownBox = nullptr;
    }
    m_shownBoxSheet = sheet;
    if (sheet < 0)
        return;
    m_shownBox = makeTextBox(help_pagecontrol->widget(sheet), help::SheetTexts().at(sheet),
                             BoxPlaces[std::size_t(sheet)]);
    // Children made after their parent was shown are not shown with it; and only once shown has the box
    // the width its lines wrap to, by which its scroll position counts.
    m_shownBox->show();
    const BoxState &state = m_boxStates.at(std::size_t(sheet));
    QTextCursor cursor(m_shownBox->document());
    cursor.setPosition(state.anchor);
    cursor.setPosition(state.position, QTextCursor::KeepAnchor);
    m_shownBox->setTextCursor(cursor);
    m_shownBox->verticalScrollBar()->setValue(state.topLine);
}

void THelpPage::ShowFirstSheet()
{
    help_pagecontrol->setCurrentWidget(hlp_RGB);
}

void THelpPage::ExpandFirstNode()
{
    Help_Tree->topLevelItem(0)->setExpanded(true);
}

void THelpPage::Help_TreeClick(QObject *)
{
    const QList<QTreeWidgetItem *> selected = Help_Tree->selectedItems();
    if (selected.isEmpty())
        return;
    std::size_t position = 0;
    for (QTreeWidgetItemIterator it(Help_Tree); *it && *it != selected.first(); ++it)
        ++position;
    if (position < m_sheetAt.size())
        help_pagecontrol->setCurrentWidget(m_sheetAt.at(position));
}

void THelpPage::hlp_support_bugsClick(QObject *)
{
    help::MailBugReport();
}

void THelpPage::hlp_support_commentsClick(QObject *)
{
    help::MailComment();
}
