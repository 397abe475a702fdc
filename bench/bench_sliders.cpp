// How much one slider move costs, free and coupled, with the group's change driving a preview panel, and
// how often each readout's text changes and it is repainted per move, watched from outside the slider.
// The yardstick is a group of stock Qt widgets doing what one slider group does, in the same places and
// fonts: three QSliders, a label with the hex and one with the decimal value beside each, a line edit with
// the hex string and a Grouped check box, its change driving the same preview. Huemill is reported against
// it run by run. Qt's colour dialog is timed as a second line: its figure is a whole dialog's update.
// A third Huemill line has a page's undo watch (an application-wide event filter) installed, as the pages
// install it when first shown.
// The page: the real RGB page against a page of stock Qt widgets laid out alike (a sunken frame filled
// with the rectangle's colour, an antialiased ellipse, two labels in the lines' face, and the three groups
// of the yardstick in group boxes), the ellipse group's red thumb moved by key presses, free and coupled;
// a move repaints the ellipse and the two lines over it on both. Huemill's page keeps its undo history. The
// page is measured a second time with its Contrast window open, which reads and repaints its rows each move.
// Run by hand: bench_sliders [--runs N] [--moves M]. Without QT_QPA_PLATFORM it measures on the offscreen
// platform and then on xcb (under xvfb-run when there is no display); with it, on that platform only.
#include "color/hexformat.h"
#include "color/notation.h"
#include "controls/rgbslider.h"
#include "controls/vlslider.h"
#include "pages/pagehistory.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "support/labelwatch.h"
#include "support/rgbpagefixture.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct Options
{
    int runs = 7;
    int moves = 5000;
};

// A drag back and forth across the whole track: 0, 1, ... 255, 254, ... 0, 1, ...
int dragPosition(int move)
{
    const int phase = move % 510;
    return phase <= 255 ? phase : 510 - phase;
}

struct Spread
{
    double median = 0;
    double min = 0;
    double max = 0;
};

Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

// How often each readout's text changed and the readout was repainted, seen by a watch on it.
struct ReadoutCounts
{
    int hexWrites = 0;
    int hexPaints = 0;
    int decWrites = 0;
    int decPaints = 0;
};

struct Counts
{
    qint64 channelChanges = 0;
    ReadoutCounts readouts[3];
};

// The stock-Qt yardstick: what a slider group does, with Qt's own widgets and nothing of Huemill's.
class StockGroup : public QWidget
{
public:
    explicit StockGroup(QWidget *parent) : QWidget(parent)
    {
        setFont(platform::ControlFont());
        m_grouped = new QCheckBox(QStringLiteral("Grouped"), this);
        m_grouped->setGeometry(10, 10, 65, m_grouped->sizeHint().height());
        m_hex = new QLineEdit(this);
        m_hex->setReadOnly(true);
        m_hex->setFrame(false);
        m_hex->setGeometry(85, 12, 70, m_hex->fontMetrics().height() + 2);
        (new QLabel(QStringLiteral("Hex"), this))->setGeometry(155, 12, 20, 13);
        (new QLabel(QStringLiteral("Dec"), this))->setGeometry(182, 12, 20, 13);
        for (int i = 0; i < 3; ++i) {
            const int top = 30 + 35 * i;
            Channel &c = m_channels[i];
            c.slider = new QSlider(Qt::Horizontal, this);
            c.slider->setRange(0, 255);
            c.slider->setTickPosition(QSlider::TicksBelow);
            c.slider->setTickInterval(16);
            c.slider->setGeometry(15, top + 5, 140, 20);
            c.hexLabel = new QLabel(this);
            c.hexLabel->setGeometry(160, top + 8, 20, 13);
            c.decLabel = new QLabel(this);
            c.decLabel->setGeometry(180, top + 8, 25, 13);
            c.slider->setValue(128);
            c.previous = 128;
            show(c);
            QObject::connect(c.slider, &QSlider::valueChanged, this, [this, i]() { moved(i); });
        }
        m_hex->setText(color::FormatColor(langHTML, rgb()));
    }

    QSlider *slider(int i) const { return m_channels[i].slider; }
    QLabel *hexLabel(int i) const { return m_channels[i].hexLabel; }
    QLabel *decLabel(int i) const { return m_channels[i].decLabel; }
    void setGrouped(bool grouped) { m_grouped->setChecked(grouped); }
    TColor rgb() const
    {
        return TColor::fromRgb(m_channels[0].slider->value(), m_channels[1].slider->value(),
                               m_channels[2].slider->value());
    }
    QString hexString() const { return m_hex->text(); }
    std::function<void()> onChange;

private:
    struct Channel
    {
        QSlider *slider = nullptr;
        QLabel *hexLabel = nullptr;
        QLabel *decLabel = nullptr;
        int previous = 0;
    };

    static void show(Channel &c)
    {
        c.hexLabel->setText(color::TwoHexDigits(c.slider->value()));
        c.decLabel->setText(QString::number(c.slider->value()));
    }

    void moved(int i)
    {
        Channel &c = m_channels[i];
        const int step = c.slider->value() - c.previous;
        c.previous = c.slider->value();
        show(c);
        if (m_grouped->isChecked() && !m_coupling) {
            const QScopedValueRollback<bool> guard(m_coupling, true);
            for (int j = 0; j < 3; ++j) {
                if (j != i)
                    m_channels[j].slider->setValue(m_channels[j].slider->value() + step);
            }
        }
        m_hex->setText(color::FormatColor(langHTML, rgb()));
        if (onChange)
            onChange();
    }

    QCheckBox *m_grouped = nullptr;
    QLineEdit *m_hex = nullptr;
    Channel m_channels[3];
    bool m_coupling = false;
};

// A page's undo watch as the pages install it: an application-wide event filter, here with no page state.
class IdleHistory : public pages::THistory
{
public:
    using pages::THistory::THistory;

protected:
    void settle() override {}
    std::unique_ptr<QUndoCommand> takeStep(const QString &) override { return nullptr; }
};

class Bench
{
public:
    explicit Bench(const Options &options) : m_options(options)
    {
        platform::InstallFontSubstitutions();
        m_window = std::make_unique<QWidget>();
        m_window->resize(460, 180);
        m_group = new TRGBSlider(m_window.get());
        m_group->setGeometry(10, 10, 215, 140);
        m_group->setBevelOuter(widgets::Bevel::None);
        m_group->setCaption(QStringLiteral(" "));
        m_group->setFont(platform::ControlFont());
        m_preview = new widgets::TPanel(m_window.get());
        m_preview->setGeometry(240, 10, 200, 140);
        // What the RGB page's handler does with a change.
        m_group->setOnChange([this](QObject *) {
            m_preview->setColor(platform::ToQColor(m_group->RGB()));
            m_preview->setToolTip(m_group->HexString());
        });
        for (int i = 0; i < 3; ++i) {
            m_hexWatch[i] =
                std::make_unique<LabelWatch>(channel(i)->findChild<QLabel *>(QStringLiteral("hex_readout")));
            m_decWatch[i] =
                std::make_unique<LabelWatch>(channel(i)->findChild<QLabel *>(QStringLiteral("dec_readout")));
        }
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            std::fprintf(stderr, "bench_sliders: the slider window was not exposed\n");
        m_stockWindow = std::make_unique<QWidget>();
        m_stockWindow->resize(460, 180);
        m_stock = new StockGroup(m_stockWindow.get());
        m_stock->setGeometry(10, 10, 215, 140);
        m_stockPreview = new widgets::TPanel(m_stockWindow.get());
        m_stockPreview->setGeometry(240, 10, 200, 140);
        m_stock->onChange = [this]() {
            m_stockPreview->setColor(platform::ToQColor(m_stock->rgb()));
            m_stockPreview->setToolTip(m_stock->hexString());
        };
        for (int i = 0; i < 3; ++i) {
            m_stockHexWatch[i] = std::make_unique<LabelWatch>(m_stock->hexLabel(i));
            m_stockDecWatch[i] = std::make_unique<LabelWatch>(m_stock->decLabel(i));
        }
        m_stockWindow->show();
        if (!QTest::qWaitForWindowExposed(m_stockWindow.get()))
            std::fprintf(stderr, "bench_sliders: the yardstick window was not exposed\n");
        m_dialog = std::make_unique<QColorDialog>();
        m_dialog->setOption(QColorDialog::DontUseNativeDialog);
        m_dialog->show();
        if (!QTest::qWaitForWindowExposed(m_dialog.get()))
            std::fprintf(stderr, "bench_sliders: the colour dialog was not exposed\n");
    }

    void run()
    {
        std::vector<double> free, coupled, stockFree, stockCoupled, watched, dialog;
        // Interleaved, so that a slow spell of the machine weighs on all alike; who goes first turns.
        for (int run = 0; run < m_options.runs; ++run) {
            if (run % 2) {
                stockFree.push_back(stockMoves(false, m_stockFree));
                free.push_back(sliderMoves(cbUnchecked, m_free));
                stockCoupled.push_back(stockMoves(true, m_stockCoupled));
                coupled.push_back(sliderMoves(cbChecked, m_coupled));
            } else {
                free.push_back(sliderMoves(cbUnchecked, m_free));
                stockFree.push_back(stockMoves(false, m_stockFree));
                coupled.push_back(sliderMoves(cbChecked, m_coupled));
                stockCoupled.push_back(stockMoves(true, m_stockCoupled));
            }
            {
                const IdleHistory history(m_window.get());
                Counts ignored;
                watched.push_back(sliderMoves(cbUnchecked, ignored));
            }
            dialog.push_back(dialogChanges());
        }
        report(Runs{free, coupled, stockFree, stockCoupled, watched, dialog});
    }

private:
    TvlSlider *channel(int i) const
    {
        return i == 0 ? m_group->RedSlider() : i == 1 ? m_group->GreenSlider() : m_group->BlueSlider();
    }

    double sliderMoves(TCheckBoxState grouped, Counts &counts)
    {
        m_group->setGrouped(cbUnchecked);
        m_group->setRGB(TColor::fromRgb(0, 128, 128));
        m_group->setGrouped(grouped);
        QCoreApplication::processEvents();
        for (int i = 0; i < 3; ++i) {
            m_hexWatch[i]->reset();
            m_decWatch[i]->reset();
        }
        Counts run;
        QElapsedTimer timer;
        timer.start();
        for (int move = 1; move <= m_options.moves; ++move) {
            const TColor before = m_group->RGB();
            m_group->setRed(dragPosition(move));
            // Paint as the event loop would between two mouse moves.
            QCoreApplication::processEvents();
            const TColor after = m_group->RGB();
            run.channelChanges += (before.red() != after.red()) + (before.green() != after.green()) +
                                  (before.blue() != after.blue());
        }
        const double ns = double(timer.nsecsElapsed()) / m_options.moves;
        for (int i = 0; i < 3; ++i)
            run.readouts[i] = {m_hexWatch[i]->changes(), m_hexWatch[i]->paints(), m_decWatch[i]->changes(),
                               m_decWatch[i]->paints()};
        counts = run;
        return ns;
    }

    double stockMoves(bool grouped, Counts &counts)
    {
        m_stock->setGrouped(false);
        for (int i = 0; i < 3; ++i)
            m_stock->slider(i)->setValue(i == 0 ? 0 : 128);
        m_stock->setGrouped(grouped);
        QCoreApplication::processEvents();
        for (int i = 0; i < 3; ++i) {
            m_stockHexWatch[i]->reset();
            m_stockDecWatch[i]->reset();
        }
        Counts run;
        QElapsedTimer timer;
        timer.start();
        for (int move = 1; move <= m_options.moves; ++move) {
            const TColor before = m_stock->rgb();
            m_stock->slider(0)->setValue(dragPosition(move));
            QCoreApplication::processEvents();
            const TColor after = m_stock->rgb();
            run.channelChanges += (before.red() != after.red()) + (before.green() != after.green()) +
                                  (before.blue() != after.blue());
        }
        const double ns = double(timer.nsecsElapsed()) / m_options.moves;
        for (int i = 0; i < 3; ++i)
            run.readouts[i] = {m_stockHexWatch[i]->changes(), m_stockHexWatch[i]->paints(),
                               m_stockDecWatch[i]->changes(), m_stockDecWatch[i]->paints()};
        counts = run;
        return ns;
    }

    double dialogChanges()
    {
        QElapsedTimer timer;
        timer.start();
        for (int move = 1; move <= m_options.moves; ++move) {
            m_dialog->setCurrentColor(QColor(dragPosition(move), 128, 128));
            QCoreApplication::processEvents();
        }
        return double(timer.nsecsElapsed()) / m_options.moves;
    }

    void printCounts(const Counts &counts) const
    {
        const double moves = m_options.moves;
        const char *names[3] = {"red", "green", "blue"};
        qint64 writes = 0;
        for (int i = 0; i < 3; ++i) {
            const ReadoutCounts &c = counts.readouts[i];
            writes += c.hexWrites + c.decWrites;
            std::printf("    %-5s hex: %.3f rewrites, %.3f repaints per move;"
                        " dec: %.3f rewrites, %.3f repaints per move\n",
                        names[i], c.hexWrites / moves, c.hexPaints / moves, c.decWrites / moves,
                        c.decPaints / moves);
        }
        // Each changed channel value rewrites its two readouts once; anything above that is redundant.
        std::printf("    channel values changed per move %.3f; redundant readout rewrites: %lld\n",
                    counts.channelChanges / moves, writes - 2 * counts.channelChanges);
    }

    static void printSpread(const char *what, const Spread &s, const char *unit)
    {
        std::printf("  %-32s median %9.0f %s   min %9.0f   max %9.0f   spread %5.1f %%\n", what, s.median,
                    unit, s.min, s.max, s.median > 0 ? 100.0 * (s.max - s.min) / s.median : 0.0);
    }

    struct Runs
    {
        std::vector<double> free, coupled, stockFree, stockCoupled, watched, dialog;
    };

    // The median of the run-by-run ratios, and their least and greatest.
    static Spread pairedRatios(const std::vector<double> &ours, const std::vector<double> &theirs)
    {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < ours.size(); ++i)
            ratios.push_back(ours[i] / theirs[i]);
        return spreadOf(ratios);
    }

    static void printRatio(const char *what, const Spread &s)
    {
        std::printf("  %-44s %.3f x   (runs from %.3f to %.3f)\n", what, s.median, s.min, s.max);
    }

    void report(const Runs &runs) const
    {
        std::printf("platform %s: %d runs of %d moves of the red thumb, each move followed by painting\n",
                    qPrintable(QGuiApplication::platformName()), m_options.runs, m_options.moves);
        printSpread("free group", spreadOf(runs.free), "ns/move");
        printCounts(m_free);
        printSpread("yardstick: stock Qt group, free", spreadOf(runs.stockFree), "ns/move");
        printCounts(m_stockFree);
        printSpread("coupled group", spreadOf(runs.coupled), "ns/move");
        printCounts(m_coupled);
        printSpread("yardstick: stock Qt group, coupled", spreadOf(runs.stockCoupled), "ns/move");
        printCounts(m_stockCoupled);
        printSpread("free group, a page's undo watch on", spreadOf(runs.watched), "ns/move");
        printSpread("second line: QColorDialog", spreadOf(runs.dialog), "ns/change");
        std::printf("  Huemill against the stock Qt group, the median of the per-run ratios:\n");
        printRatio("free", pairedRatios(runs.free, runs.stockFree));
        printRatio("coupled", pairedRatios(runs.coupled, runs.stockCoupled));
        printRatio("free, undo watch on, against free without", pairedRatios(runs.watched, runs.free));
        std::printf("  against QColorDialog (a whole dialog's update: colour square, luminance strip, six "
                    "spin boxes, hex field):\n");
        printRatio("free", pairedRatios(runs.free, runs.dialog));
        printRatio("coupled", pairedRatios(runs.coupled, runs.dialog));
        std::printf("\n");
        std::fflush(stdout);
    }

    Options m_options;
    std::unique_ptr<QWidget> m_window;
    TRGBSlider *m_group = nullptr;
    widgets::TPanel *m_preview = nullptr;
    std::unique_ptr<QColorDialog> m_dialog;
    std::unique_ptr<LabelWatch> m_hexWatch[3];
    std::unique_ptr<LabelWatch> m_decWatch[3];
    std::unique_ptr<QWidget> m_stockWindow;
    StockGroup *m_stock = nullptr;
    widgets::TPanel *m_stockPreview = nullptr;
    std::unique_ptr<LabelWatch> m_stockHexWatch[3];
    std::unique_ptr<LabelWatch> m_stockDecWatch[3];
    Counts m_free;
    Counts m_coupled;
    Counts m_stockFree;
    Counts m_stockCoupled;
};

// The ellipse as a stock-Qt program draws one: a widget of its own painting it antialiased, its pen one
// pixel wide inside its bounds.
class StockEllipse : public QWidget
{
public:
    using QWidget::QWidget;
    void setColor(const QColor &color)
    {
        if (color == m_color)
            return;
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_color, 1));
        painter.setBrush(m_color);
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    QColor m_color = Qt::white;
};

// The RGB page's layout in stock Qt widgets: a toolbar, the preview and the three groups.
class StockPage : public QWidget
{
public:
    StockPage()
    {
        resize(510, 390);
        auto *toolbar = new QFrame(this);
        toolbar->setFrameStyle(QFrame::Panel | QFrame::Raised);
        toolbar->setGeometry(10, 0, 491, 35);
        (new QLabel(QStringLiteral("Hex Value Type:"), toolbar))->move(9, 11);
        auto *notation = new QComboBox(toolbar);
        notation->setEditable(true);
        for (const color::Notation &n : color::Notations)
            notation->addItem(QLatin1String(n.boxText));
        notation->setGeometry(95, 7, 96, notation->sizeHint().height());
        (new QPushButton(QStringLiteral("Browser Safe"), toolbar))->setGeometry(195, 5, 95, 24);
        (new QPushButton(QStringLiteral("Randomize"), toolbar))->setGeometry(292, 5, 95, 24);
        (new QPushButton(QStringLiteral("Text Options"), toolbar))->setGeometry(388, 5, 95, 24);

        m_rectangle = new QFrame(this);
        m_rectangle->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_rectangle->setLineWidth(2);
        m_rectangle->setAutoFillBackground(true);
        m_rectangle->setGeometry(8, 41, 228, 154);
        m_ellipse = new StockEllipse(m_rectangle);
        m_ellipse->setGeometry(55, 23, 144, 102);
        m_lines[1] = line(QStringLiteral("Labs"), QPoint(95, 78));
        m_lines[0] = line(QStringLiteral("Velloran"), QPoint(13, 34));

        const QRect places[] = {QRect(270, 35, 230, 160), QRect(270, 210, 230, 160), QRect(8, 210, 230, 160)};
        const char *captions[] = {" R E C T A N G L E ", " E L L I P S E ", " T E X T "};
        for (int i = 0; i < 3; ++i) {
            auto *box = new QGroupBox(QLatin1String(captions[i]), this);
            box->setFont(platform::CaptionFont());
            box->setGeometry(places[i]);
            m_groups[i] = new StockGroup(box);
            m_groups[i]->setGeometry(5, 15, 215, 140);
        }
        m_groups[0]->onChange = [this]() {
            QPalette palette = m_rectangle->palette();
            palette.setColor(QPalette::Window, platform::ToQColor(m_groups[0]->rgb()));
            m_rectangle->setPalette(palette);
            describe(m_rectangle, QStringLiteral("Rectangle"), m_groups[0]->hexString());
        };
        m_groups[1]->onChange = [this]() {
            m_ellipse->setColor(platform::ToQColor(m_groups[1]->rgb()));
            describe(m_ellipse, QStringLiteral("Ellipse"), m_groups[1]->hexString());
        };
        m_groups[2]->onChange = [this]() {
            for (QLabel *label : m_lines) {
                QPalette palette = label->palette();
                palette.setColor(QPalette::WindowText, platform::ToQColor(m_groups[2]->rgb()));
                label->setPalette(palette);
                describe(label, QStringLiteral("Text line"), m_groups[2]->hexString());
            }
        };
        for (StockGroup *group : m_groups)
            group->onChange();
    }

    StockGroup *ellipseGroup() const { return m_groups[1]; }

private:
    QLabel *line(const QString &text, const QPoint &place)
    {
        auto *label = new QLabel(text, m_rectangle);
        label->setTextFormat(Qt::PlainText);
        label->setFont(platform::MakeFont(QStringLiteral("Times New Roman"), 20));
        label->move(place);
        label->resize(label->sizeHint());
        return label;
    }

    static void describe(QWidget *element, const QString &what, const QString &hex)
    {
        element->setToolTip(hex);
        element->setAccessibleDescription(QStringLiteral("%1 colour %2").arg(what, hex));
    }

    QFrame *m_rectangle = nullptr;
    StockEllipse *m_ellipse = nullptr;
    QLabel *m_lines[2] = {};
    StockGroup *m_groups[3] = {};
};

// Right to the end of the track and back: the key of each move from a red of 0.
Qt::Key keyOfMove(int move)
{
    return (move - 1) % 510 < 255 ? Qt::Key_Right : Qt::Key_Left;
}

class PageBench
{
public:
    explicit PageBench(const Options &options) : m_options(options)
    {
        m_page.page.resize(510, 390);
        m_page.show();
        if (!QTest::qWaitForWindowExposed(&m_page.page))
            std::fprintf(stderr, "bench_sliders: the RGB page was not exposed\n");
        m_bar = m_page.elli_group->RedSlider()->findChild<QSlider *>();
        m_stock.show();
        if (!QTest::qWaitForWindowExposed(&m_stock))
            std::fprintf(stderr, "bench_sliders: the yardstick page was not exposed\n");
    }

    void run()
    {
        std::vector<double> free, coupled, stockFree, stockCoupled, openFree, openCoupled;
        for (int run = 0; run < m_options.runs; ++run) {
            if (run % 2) {
                stockFree.push_back(stockMoves(false));
                openFree.push_back(pageMoves(cbUnchecked, true));
                free.push_back(pageMoves(cbUnchecked));
                stockCoupled.push_back(stockMoves(true));
                openCoupled.push_back(pageMoves(cbChecked, true));
                coupled.push_back(pageMoves(cbChecked));
            } else {
                free.push_back(pageMoves(cbUnchecked));
                openFree.push_back(pageMoves(cbUnchecked, true));
                stockFree.push_back(stockMoves(false));
                coupled.push_back(pageMoves(cbChecked));
                openCoupled.push_back(pageMoves(cbChecked, true));
                stockCoupled.push_back(stockMoves(true));
            }
        }
        std::printf("platform %s, the page: %d runs of %d key presses on the ellipse group's red bar, each "
                    "followed by painting\n",
                    qPrintable(QGuiApplication::platformName()), m_options.runs, m_options.moves);
        printSpread("RGB page, free", spreadOf(free));
        printSpread("RGB page, Contrast window open, free", spreadOf(openFree));
        printSpread("yardstick: stock Qt page, free", spreadOf(stockFree));
        printSpread("RGB page, coupled", spreadOf(coupled));
        printSpread("RGB page, Contrast window open, coupled", spreadOf(openCoupled));
        printSpread("yardstick: stock Qt page, coupled", spreadOf(stockCoupled));
        std::printf("  The RGB page against the stock Qt page, the median of the per-run ratios:\n");
        printRatio("free", free, stockFree);
        printRatio("free, Contrast window open", openFree, stockFree);
        printRatio("coupled", coupled, stockCoupled);
        printRatio("coupled, Contrast window open", openCoupled, stockCoupled);
        std::printf("\n");
        std::fflush(stdout);
    }

private:
    // With the Contrast window open, as the page's key opens it, or closed (never opened, or closed again).
    double pageMoves(TCheckBoxState grouped, bool contrastOpen = false)
    {
        showContrast(contrastOpen);
        TRGBSlider *group = m_page.elli_group;
        group->setGrouped(cbUnchecked);
        group->setRGB(TColor::fromRgb(0, 128, 128));
        group->setGrouped(grouped);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (int move = 1; move <= m_options.moves; ++move) {
            QTest::keyClick(m_bar, keyOfMove(move));
            QCoreApplication::processEvents();
        }
        return double(timer.nsecsElapsed()) / m_options.moves;
    }

    void showContrast(bool open)
    {
        auto *window = m_page.page.findChild<QWidget *>(QStringLiteral("contrast_window"));
        if (!open) {
            if (window)
                window->close();
            return;
        }
        m_page.page.findChild<QAction *>(QStringLiteral("ShowContrast"))->trigger();
        window = m_page.page.findChild<QWidget *>(QStringLiteral("contrast_window"));
        if (!window || !QTest::qWaitForWindowExposed(window))
            std::fprintf(stderr, "bench_sliders: the Contrast window was not exposed\n");
    }

    double stockMoves(bool grouped)
    {
        StockGroup *group = m_stock.ellipseGroup();
        group->setGrouped(false);
        for (int i = 0; i < 3; ++i)
            group->slider(i)->setValue(i == 0 ? 0 : 128);
        group->setGrouped(grouped);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (int move = 1; move <= m_options.moves; ++move) {
            QTest::keyClick(group->slider(0), keyOfMove(move));
            QCoreApplication::processEvents();
        }
        return double(timer.nsecsElapsed()) / m_options.moves;
    }

    static void printSpread(const char *what, const Spread &s)
    {
        std::printf("  %-36s median %9.0f ns/move   min %9.0f   max %9.0f   spread %5.1f %%\n", what,
                    s.median, s.min, s.max, s.median > 0 ? 100.0 * (s.max - s.min) / s.median : 0.0);
    }

    static void printRatio(const char *what, const std::vector<double> &ours,
                           const std::vector<double> &theirs)
    {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < ours.size(); ++i)
            ratios.push_back(ours[i] / theirs[i]);
        const Spread s = spreadOf(ratios);
        std::printf("  %-44s %.3f x   (runs from %.3f to %.3f)\n", what, s.median, s.min, s.max);
    }

    Options m_options;
    RgbPageFixture m_page;
    QSlider *m_bar = nullptr;
    StockPage m_stock;
};

bool parse(int argc, char **argv, Options &options, QStringList &passOn)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        int *target = arg == "--runs" ? &options.runs : arg == "--moves" ? &options.moves : nullptr;
        if (!target || i + 1 == argc || std::atoi(argv[i + 1]) < 1)
            return false;
        *target = std::atoi(argv[++i]);
        passOn << QString::fromLocal8Bit(arg) << QString::number(*target);
    }
    return true;
}

// Runs this program once per platform, each in a process of its own.
int runOnBothPlatforms(int argc, char **argv, const QStringList &passOn)
{
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    int code = 0;
    auto runOn = [&](const QString &platform, const QString &program, const QStringList &args) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        child.setProcessEnvironment(env);
        child.start(program, args);
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0) {
            std::fprintf(stderr, "bench_sliders: the %s run failed\n", qPrintable(platform));
            code = 1;
        }
    };
    runOn(QStringLiteral("offscreen"), self, passOn);
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        runOn(QStringLiteral("xcb"), self, passOn);
    } else if (const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
               !xvfb.isEmpty()) {
        runOn(QStringLiteral("xcb"), xvfb, QStringList{QStringLiteral("-a"), self} + passOn);
    } else {
        std::printf("platform xcb: not measured, there is no X display and no xvfb-run\n");
    }
    return code;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    QStringList passOn;
    if (!parse(argc, argv, options, passOn)) {
        std::fprintf(stderr, "usage: %s [--runs N] [--moves M]\n", argv[0]);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return runOnBothPlatforms(argc, argv, passOn);
    QApplication app(argc, argv);
    {
        Bench bench(options);
        bench.run();
    }
    PageBench page(options);
    page.run();
    return 0;
}
