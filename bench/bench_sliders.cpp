// How much one slider move costs, free and coupled, with the group's change driving a preview panel, and
// how often each readout's text changes and it is repainted per move, watched from outside the slider.
// The yardstick is a group of stock Qt widgets doing what one slider group does, in the same places and
// fonts: three QSliders, a label with the hex and one with the decimal value beside each, a line edit with
// the hex string and a Grouped check box, its change driving the same preview. Huemill is reported against
// it run by run. Qt's colour dialog is timed as a second line: its figure is a whole dialog's update.
// A third Huemill line has a page's undo watch (an application-wide event filter) installed, as the pages
// install it when first shown.
// Run by hand: bench_sliders [--runs N] [--moves M]. Without QT_QPA_PLATFORM it measures on the offscreen
// platform and then on xcb (under xvfb-run when there is no display); with it, on that platform only.
#include "colour/hexformat.h"
#include "colour/notation.h"
#include "controls/rgbslider.h"
#include "controls/vlslider.h"
#include "pages/page_history.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "support/labelwatch.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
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
        m_hex->setText(colour::FormatColor(langHTML, rgb()));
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
        c.hexLabel->setText(colour::TwoHexDigits(c.slider->value()));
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
        m_hex->setText(colour::FormatColor(langHTML, rgb()));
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
    Bench bench(options);
    bench.run();
    return 0;
}
