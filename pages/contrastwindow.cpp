// The Contrast window: one painted row a pair, so that a screen reader meets each pair as one line, and the
// rows work out nothing until the page's change has returned.
#include "pages/contrastwindow.h"

#include "platform/application.h"
#include "platform/fonts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStaticText>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

namespace pages {

namespace {

// The target chosen last, in either page's window: a user who works to AAA does so on both pages.
color::ContrastTarget chosenTarget = color::ContrastTarget::Aa;

constexpr color::ContrastTarget Targets[] = {color::ContrastTarget::Aa, color::ContrastTarget::Aaa,
                                             color::ContrastTarget::ApcaBody,
                                             color::ContrastTarget::ApcaLarge};

enum Column
{
    SampleColumn,
    NameColumn,
    RatioColumn,
    AaColumn,
    AaaColumn,
    ApcaColumn,
    ColumnCount
};
using Widths = std::array<int, ColumnCount>;

constexpr int CellGap = 12;
constexpr int SampleWidth = 44;
constexpr int Margin = 4;

const char *const Headings[ColumnCount] = {"Sample", "Pair", "WCAG 2", "AA", "AAA", "APCA"};

QString fixCaption(color::FixMove move)
{
    return move == color::FixMove::Text ? QStringLiteral("Fix Text") : QStringLiteral("Fix Background");
}

const QString &nothingPasses()
{
    static const QString text = QStringLiteral("No lightness passes");
    return text;
}

const QString &passesAlready()
{
    static const QString text = QStringLiteral("Passes already");
    return text;
}

QString passesOrFails(bool passes)
{
    return passes ? QStringLiteral("passes") : QStringLiteral("fails");
}

QString verdict(bool passes, const QString &what)
{
    return (passes ? QStringLiteral("passes ") : QStringLiteral("fails ")) + what;
}

QString points(double size)
{
    // Whole sizes as the size boxes write them; others to a tenth.
    return std::abs(size - std::round(size)) < 0.05 ? QString::number(int(std::round(size)))
                                                    : QString::number(size, 'f', 1);
}

// Pass and fail in colours that read on the window's own face, light or dark.
QColor verdictColor(bool passes, const QPalette &palette)
{
    const bool darkFace = palette.color(QPalette::Window).lightnessF() < 0.5;
    if (passes)
        return darkFace ? QColor(0x7C, 0xD9, 0x92) : QColor(0x00, 0x6B, 0x1F);
    return darkFace ? QColor(0xFF, 0x8A, 0x8A) : QColor(0xB0, 0x00, 0x20);
}

QColor plain(TColor color)
{
    return QColor(color.red(), color.green(), color.blue());
}

} // namespace

ContrastReading ReadContrast(const ContrastPair &pair)
{
    ContrastReading reading;
    const color::ContrastVerdict judged = color::JudgeContrast(pair.text, pair.background);
    const QString ratio = color::FormatRatio(judged.ratio);
    reading.ratio = ratio + QStringLiteral(":1");
    // Shown to tenths as the command line shows it; spoken whole, cut towards zero, so that the sentence
    // never names a level the pair misses.
    const double apca = color::ApcaContrast(pair.text, pair.background);
    const int lc = int(std::trunc(apca));
    reading.lc = QStringLiteral("Lc ") + color::FormatLc(apca);
    const double trueLc = std::abs(apca);
    QString spokenWcag;
    color::ApcaLevel level = color::ApcaLevel::NonText;
    if (pair.size) {
        const bool large = color::IsLargeText(*pair.size);
        reading.passesWcag = large ? judged.largeAA : judged.normalAA;
        reading.passesAaa = large ? judged.largeAAA : judged.normalAAA;
        reading.wcag = verdict(reading.passesWcag, QStringLiteral("AA"));
        // AAA is named once AA passes; a pair that fails AA fails AAA too.
        spokenWcag = !reading.passesWcag ? reading.wcag
                     : reading.passesAaa ? QStringLiteral("passes AA and AAA")
                                         : QStringLiteral("passes AA, fails AAA");
        level = color::ApcaLevelFor(*pair.size);
        reading.size = points(pair.size->points) + QStringLiteral(" pt") +
                       (pair.size->bold ? QStringLiteral(" bold") : QString()) +
                       (large ? QStringLiteral(", large") : QString());
    } else {
        // WCAG 2's 3:1 for what is no text: a shape against its ground, a link against the text around it.
        reading.passesWcag = color::RatioHundredths(judged.ratio) >= 300;
        reading.wcag = verdict(reading.passesWcag, QStringLiteral("3:1"));
        spokenWcag = verdict(reading.passesWcag, QStringLiteral("3 to 1"));
        reading.size = QStringLiteral("no text");
    }
    reading.passesApca = trueLc >= color::ApcaLevelLc(level);
    reading.apca = verdict(reading.passesApca, color::ApcaLevelName(level));
    const QString name = pair.note.isEmpty() ? pair.name : pair.name + QStringLiteral(" (%1)").arg(pair.note);
    if (!pair.note.isEmpty())
        reading.size += QStringLiteral(", ") + pair.note;
    reading.spoken = QStringLiteral("%1: %2 to 1, %3; APCA %4, %5")
                         .arg(name, ratio, spokenWcag, QString::number(lc), reading.apca);
    return reading;
}

// One pair: its cells painted in the window's columns, its fix buttons at the end. One focus stop and one
// accessible line, so that the cells are not read out one by one. A change repaints the cells whose text or
// colour changed, from texts laid out once.
class TContrastRow : public QWidget
{
    Q_OBJECT

public:
    TContrastRow(int index, bool fixes, QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("contrast_row%1").arg(index));
        setFocusPolicy(Qt::StrongFocus);
        if (!fixes)
            return;
        for (const color::FixMove move : {color::FixMove::Text, color::FixMove::Background}) {
            auto *button = new QPushButton(fixCaption(move), this);
            button->setObjectName((move == color::FixMove::Text ? QStringLiteral("fix_text%1")
                                                                : QStringLiteral("fix_background%1"))
                                      .arg(index));
            button->setAutoDefault(false);
            button->setToolTip(
                move == color::FixMove::Text
                    ? QStringLiteral("The nearest text colour that passes, by lightness alone")
                    : QStringLiteral("The nearest background that passes, by lightness alone"));
            m_buttons.push_back(button);
        }
    }

    QPushButton *button(color::FixMove move) const
    {
        return m_buttons.empty() ? nullptr : m_buttons.at(move == color::FixMove::Text ? 0 : 1);
    }

    void setWidths(const Widths &widths, int buttonWidth)
    {
        const int lineHeight = fontMetrics().height();
        // Two lines of text, or the two buttons one over the other.
        const int buttonHeight = QPushButton(QStringLiteral("Fix"), this).sizeHint().height();
        m_height = std::max(2 * lineHeight + 2 * Margin, 2 * buttonHeight + 3 * Margin / 2);
        const int oneLine = (m_height - lineHeight) / 2;
        const int upper = (m_height - 2 * lineHeight) / 2;
        int x = Margin;
        std::array<int, ColumnCount> left{};
        for (int column = 0; column < ColumnCount; ++column) {
            left.at(std::size_t(column)) = x;
            x += widths.at(std::size_t(column)) + CellGap;
        }
        const auto place = [&](Column column, int top, int width = 0) {
            return QRect(left.at(column), top, width ? width : widths.at(column), lineHeight);
        };
        m_sample = QRect(left.at(SampleColumn), Margin, SampleWidth, m_height - 2 * Margin);
        m_cells.at(NameCell).rect = place(NameColumn, upper);
        m_cells.at(SizeCell).rect = place(NameColumn, upper + lineHeight);
        m_cells.at(RatioCell).rect = place(RatioColumn, oneLine);
        m_cells.at(AaCell).rect =
            place(AaColumn, oneLine, widths.at(AaColumn) + CellGap + widths.at(AaaColumn));
        m_cells.at(AaaCell).rect = place(AaaColumn, oneLine);
        m_cells.at(LcCell).rect = place(ApcaColumn, upper);
        m_cells.at(ApcaCell).rect = place(ApcaColumn, upper + lineHeight);
        int y = (m_height - 2 * buttonHeight - Margin / 2) / 2;
        for (QPushButton *button : m_buttons) {
            button->setGeometry(x, y, buttonWidth, buttonHeight);
            y += buttonHeight + Margin / 2;
        }
        m_width = x + buttonWidth + Margin;
        updateGeometry();
    }
    QSize sizeHint() const override { return {m_width, m_height}; }

    // Takes the pair; a pair as it was changes nothing.
    void setPair(const ContrastPair &pair)
    {
        if (m_pair && *m_pair == pair)
            return;
        if (!m_pair || m_pair->text != pair.text || m_pair->background != pair.background ||
            m_pair->size.has_value() != pair.size.has_value() ||
            (pair.size && m_pair->size->bold != pair.size->bold))
            update(m_sample);
        m_pair = pair;
        const ContrastReading reading = ReadContrast(pair);
        const QPalette &colors = palette();
        const QColor ink = colors.color(QPalette::WindowText);
        const QColor wcag = verdictColor(reading.passesWcag, colors);
        // Under the AA and AAA headings a word is enough; what is no text is judged at 3:1 across both.
        setCell(NameCell, pair.name, ink);
        setCell(SizeCell, reading.size, colors.color(QPalette::PlaceholderText));
        setCell(RatioCell, reading.ratio, ink);
        setCell(AaCell, pair.size ? passesOrFails(reading.passesWcag) : reading.wcag, wcag);
        setCell(AaaCell, pair.size ? passesOrFails(reading.passesAaa) : QString(),
                verdictColor(reading.passesAaa, colors));
        setCell(LcCell, reading.lc, ink);
        setCell(ApcaCell, reading.apca, verdictColor(reading.passesApca, colors));
        if (accessibleName() != reading.spoken)
            setAccessibleName(reading.spoken);
        if (accessibleDescription() != reading.size)
            setAccessibleDescription(reading.size);
        resetButtons();
    }

    // The scheme changed: every cell's colour is read again.
    void repaintAll()
    {
        if (!m_pair)
            return;
        const ContrastPair pair = *m_pair;
        m_pair.reset();
        setPair(pair);
        update();
    }

    // What a fix said last gives way to the buttons' own captions once the pair or the target changes.
    void resetButtons()
    {
        for (std::size_t i = 0; i < m_buttons.size(); ++i) {
            const QString caption = fixCaption(i == 0 ? color::FixMove::Text : color::FixMove::Background);
            if (m_buttons[i]->text() != caption)
                m_buttons[i]->setText(caption);
        }
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        platform::Guard([&]() { paint(event->rect()); });
    }

private:
    enum CellName
    {
        NameCell,
        SizeCell,
        RatioCell,
        AaCell,
        AaaCell,
        LcCell,
        ApcaCell,
        CellCount
    };
    struct Cell
    {
        QRect rect;
        QStaticText text;
        QColor color;
    };

    void setCell(CellName name, const QString &text, const QColor &color)
    {
        Cell &cell = m_cells.at(name);
        if (cell.text.text() == text && cell.color == color)
            return;
        if (cell.text.text() != text) {
            cell.text.setText(text);
            cell.text.setTextFormat(Qt::PlainText);
            cell.text.setPerformanceHint(QStaticText::AggressiveCaching);
        }
        cell.color = color;
        update(cell.rect);
    }

    void paint(const QRect &dirty)
    {
        if (!m_pair)
            return;
        QPainter painter(this);
        if (dirty.intersects(m_sample))
            paintSample(painter, m_sample);
        for (const Cell &cell : m_cells) {
            if (!dirty.intersects(cell.rect) || cell.text.text().isEmpty())
                continue;
            painter.setPen(cell.color);
            painter.drawStaticText(cell.rect.topLeft(), cell.text);
        }
        if (hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = rect().adjusted(1, 1, -1, -1);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
    }

    // Text as "Aa" in the line's weight; a shape as a dot on its ground.
    void paintSample(QPainter &painter, const QRect &place)
    {
        painter.fillRect(place, plain(m_pair->background));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(place.adjusted(0, 0, -1, -1));
        if (m_pair->size) {
            QFont font = this->font();
            font.setBold(m_pair->size->bold);
            font.setPixelSize(std::max(10, place.height() / 2));
            painter.setFont(font);
            painter.setPen(plain(m_pair->text));
            painter.drawText(place, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("Aa"));
            painter.setFont(this->font());
        } else {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(plain(m_pair->text));
            const int diameter = std::min(place.width(), place.height()) - 10;
            painter.drawEllipse(QRect(place.center().x() - diameter / 2, place.center().y() - diameter / 2,
                                      diameter, diameter));
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
    }

    std::vector<QPushButton *> m_buttons;
    std::optional<ContrastPair> m_pair;
    std::array<Cell, CellCount> m_cells{};
    QRect m_sample;
    int m_width = 0;
    int m_height = 0;
};

namespace {

// A row is a line of static text to assistive technology, named by what it says; the window is a window.
QAccessibleInterface *rowAccessible(const QString &key, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    if (key == QLatin1String("pages::TContrastRow"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StaticText);
    // A window of its own, not a pane of the main one.
    if (key == QLatin1String("pages::TContrastWindow"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

// The widest text each column can show, the heading's included.
Widths columnWidths(const QFontMetrics &metrics, const QFontMetrics &headings,
                    const std::vector<ContrastPair> &pairs)
{
    Widths widths{};
    const auto fit = [&](int column, const QString &text) {
        auto &width = widths.at(std::size_t(column));
        width = std::max(width, metrics.horizontalAdvance(text));
    };
    for (int column = 0; column < ColumnCount; ++column)
        widths.at(std::size_t(column)) = headings.horizontalAdvance(QLatin1String(Headings[column]));
    for (const ContrastPair &pair : pairs) {
        fit(NameColumn, pair.name);
        fit(NameColumn, QStringLiteral("88.8 pt bold, large, ") + pair.note);
    }
    // A little room for a name that grows, and for a ratio or a level in a face whose figures are wider.
    widths.at(NameColumn) += metrics.averageCharWidth();
    widths.at(SampleColumn) = std::max(widths.at(SampleColumn), SampleWidth);
    fit(NameColumn, QStringLiteral("88.8 pt bold, large"));
    fit(RatioColumn, QStringLiteral("21.00:1"));
    for (const bool passes : {true, false}) {
        fit(AaColumn, passesOrFails(passes));
        fit(AaaColumn, passesOrFails(passes));
    }
    // The 3:1 verdict of a pair that is no text spans both.
    const int across = metrics.horizontalAdvance(verdict(false, QStringLiteral("3:1"))) - CellGap;
    widths.at(AaaColumn) = std::max(widths.at(AaaColumn), across - widths.at(AaColumn));
    fit(ApcaColumn, QStringLiteral("Lc -108.0"));
    for (const color::ApcaLevel level :
         {color::ApcaLevel::BodyText, color::ApcaLevel::ContentText, color::ApcaLevel::LargeText,
          color::ApcaLevel::SpotText, color::ApcaLevel::NonText}) {
        fit(ApcaColumn, verdict(true, color::ApcaLevelName(level)));
        fit(ApcaColumn, verdict(false, color::ApcaLevelName(level)));
    }
    return widths;
}

// The header, painted in the rows' columns.
class THeading : public QWidget
{
public:
    THeading(const Widths &widths, QWidget *parent) : QWidget(parent), m_widths(widths)
    {
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
        QStringList names;
        for (const char *heading : Headings)
            names << QLatin1String(heading);
        setAccessibleName(QStringLiteral("Columns: ") + names.join(QStringLiteral(", ")));
    }
    QSize sizeHint() const override
    {
        int width = Margin;
        for (const int column : m_widths)
            width += column + CellGap;
        return {width, fontMetrics().height() + Margin};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        platform::Guard([this]() {
            QPainter painter(this);
            painter.setPen(palette().color(QPalette::WindowText));
            int x = Margin;
            for (int column = 0; column < ColumnCount; ++column) {
                const int width = m_widths.at(std::size_t(column));
                painter.drawText(QRect(x, 0, width, height()), Qt::AlignLeft | Qt::AlignVCenter,
                                 QLatin1String(Headings[column]));
                x += width + CellGap;
            }
        });
    }

private:
    Widths m_widths;
};

} // namespace

TContrastWindow::TContrastWindow(const QString &pageName, Pairs pairs, Fix fix, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Tool), m_pairs(std::move(pairs)), m_fix(std::move(fix))
{
    static const bool factory = (QAccessible::installFactory(rowAccessible), true);
    Q_UNUSED(factory);
    setObjectName(QStringLiteral("contrast_window"));
    // The main window's face, as every page has it.
    setFont(platform::ControlFont());
    setWindowTitle(QStringLiteral("Contrast \u2013 ") + pageName);
    setAccessibleName(windowTitle());

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(2);

    auto *targetLine = new QHBoxLayout;
    auto *targetLabel = new QLabel(QStringLiteral("&Fix to:"), this);
    targetLabel->setTextFormat(Qt::PlainText);
    m_target = new QComboBox(this);
    m_target->setObjectName(QStringLiteral("contrast_target"));
    m_target->setAccessibleName(QStringLiteral("Fix to"));
    for (const color::ContrastTarget target : Targets)
        m_target->addItem(color::ContrastTargetName(target));
    targetLabel->setBuddy(m_target);
    targetLine->addWidget(targetLabel);
    targetLine->addWidget(m_target);
    targetLine->addStretch();
    layout->addLayout(targetLine);
    layout->addSpacing(4);

    const std::vector<ContrastPair> now = m_pairs();
    QFont bold = font();
    bold.setBold(true);
    const Widths widths = columnWidths(fontMetrics(), QFontMetrics(bold), now);
    layout->addWidget(new THeading(widths, this));
    int buttonWidth = 0;
    for (const QString &caption : {fixCaption(color::FixMove::Text), fixCaption(color::FixMove::Background),
                                   nothingPasses(), passesAlready()}) {
        const QPushButton probe(caption, this);
        buttonWidth = std::max(buttonWidth, probe.sizeHint().width());
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        auto *row = new TContrastRow(int(i), now[i].size.has_value(), this);
        row->setWidths(widths, buttonWidth);
        layout->addWidget(row);
        m_rows.push_back(row);
        for (const color::FixMove move : {color::FixMove::Text, color::FixMove::Background}) {
            if (QPushButton *button = row->button(move))
                connect(button, &QPushButton::clicked, this,
                        [this, i, move]() { platform::Guard([&]() { fixClicked(int(i), move); }); });
        }
    }

    auto *note = new QLabel(QStringLiteral("Ratios are cut to hundredths, never rounded up. Lc is APCA-W3's "
                                           "lightness contrast, negative for light text on a dark ground. "
                                           "A fix moves only the OKLCH lightness."),
                            this);
    note->setObjectName(QStringLiteral("contrast_note"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    layout->addSpacing(4);
    layout->addWidget(note);

    m_frameTimer.setSingleShot(true);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, [this]() {
        m_pending = false;
        platform::Guard([this]() { refresh(); });
    });
    connect(m_target, &QComboBox::currentIndexChanged, this,
            [this](int index) { platform::Guard([&]() { targetChosen(index); }); });

    // Esc closes it as it closes any tool window.
    auto *close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

TContrastWindow::~TContrastWindow() = default;

QKeySequence ContrastKey()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K);
}

color::ContrastTarget TContrastWindow::target() const
{
    return chosenTarget;
}

void TContrastWindow::pairsChanged()
{
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    if (m_pending)
        return;
    m_pending = true;
    // After the change's own event, and no more often than the screen shows a frame: a coupled move or an
    // undo changes several colours, and a fast drag many in one frame; the rows read the last of them.
    const QScreen *shown = screen();
    const qreal rate = shown && shown->refreshRate() > 1 ? shown->refreshRate() : 60;
    const qint64 frame = qint64(1000 / rate);
    const qint64 since = m_lastRefresh.isValid() ? m_lastRefresh.elapsed() : frame;
    m_frameTimer.start(int(std::clamp<qint64>(frame - since, 0, frame)));
}

void TContrastWindow::refresh()
{
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    m_stale = false;
    m_lastRefresh.start();
    const std::vector<ContrastPair> pairs = m_pairs();
    for (std::size_t i = 0; i < m_rows.size() && i < pairs.size(); ++i)
        m_rows[i]->setPair(pairs[i]);
    Q_EMIT rowsUpdated();
}

void TContrastWindow::open()
{
    // The main window's keys work in its tool windows: the key that opened the window leads back.
    if (QApplication::activeWindow() == this) {
        if (QWidget *main = parentWidget()) {
            main->raise();
            main->activateWindow();
        }
        return;
    }
    if (!m_placed) {
        adjustSize();
        placeBesideMainWindow();
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

void TContrastWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    platform::Guard([this]() {
        const auto *found = std::find(std::begin(Targets), std::end(Targets), chosenTarget);
        m_target->setCurrentIndex(int(found - std::begin(Targets)));
        if (m_stale)
            refresh();
    });
}

bool TContrastWindow::event(QEvent *event)
{
    // A change of the desktop's scheme may change a system colour of the page's, and the verdicts' colours.
    if (event->type() == QEvent::PaletteChange) {
        platform::Guard([this]() {
            for (TContrastRow *row : m_rows)
                row->repaintAll();
            pairsChanged();
        });
    }
    return QWidget::event(event);
}

QPoint PlaceBeside(const QRect &mainFrame, const QSize &size, const QRect &room)
{
    constexpr int Gap = 8;
    int x = mainFrame.right() + 1 + Gap;
    if (x + size.width() > room.right() + 1)
        x = mainFrame.left() - Gap - size.width();
    // Room on neither side: flush with the screen's edge on the side with more of it.
    if (x < room.left()) {
        const bool rightIsWider = room.right() - mainFrame.right() >= mainFrame.left() - room.left();
        x = rightIsWider ? std::max(room.left(), room.right() + 1 - size.width()) : room.left();
    }
    const int y =
        std::clamp(mainFrame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    return {x, y};
}

void TContrastWindow::placeBesideMainWindow()
{
    QWidget *main = parentWidget();
    if (!main)
        return;
    const QRect frame = main->frameGeometry();
    const QScreen *screen = main->screen();
    // The frame's own edges are not known before the first showing: the client area's size stands for it.
    move(PlaceBeside(frame, size(), screen ? screen->availableGeometry() : frame));
}

void TContrastWindow::targetChosen(int index)
{
    if (index < 0 || index >= int(std::size(Targets)))
        return;
    chosenTarget = Targets[index];
    for (TContrastRow *row : m_rows)
        row->resetButtons();
}

void TContrastWindow::fixClicked(int row, color::FixMove move)
{
    // From the page as it is now: a change may still be on its way to the rows.
    const std::vector<ContrastPair> pairs = m_pairs();
    const ContrastPair &pair = pairs.at(std::size_t(row));
    if (!pair.size)
        return;
    QPushButton *button = m_rows.at(std::size_t(row))->button(move);
    const std::optional<TColor> fixed =
        color::FixContrast(pair.text, pair.background, chosenTarget, move, *pair.size);
    const TColor moved = move == color::FixMove::Text ? pair.text : pair.background;
    if (!fixed || *fixed == moved) {
        button->setText(fixed ? passesAlready() : nothingPasses());
        return;
    }
    m_fix(row, move, *fixed,
          move == color::FixMove::Text ? QStringLiteral("Fix Text Color")
                                       : QStringLiteral("Fix Background Color"));
    refresh();
}

} // namespace pages

#include "contrastwindow.moc"
