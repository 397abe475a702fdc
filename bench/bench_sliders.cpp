// How much one slider move costs, free and coupled, with the group's change driving a preview panel, and
// how often each readout's text changes and it is repainted per move, watched from outside the slider.
// Qt's colour dialog is timed beside it as a yardstick: its figure is a whole dialog's update, not a
// like-for-like rival.
// Run by hand: bench_sliders [--runs N] [--moves M]. Without QT_QPA_PLATFORM it measures on the offscreen
// platform and then on xcb (under xvfb-run when there is no display); with it, on that platform only.
#include "controls/rgbslider.h"
#include "controls/vlslider.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "support/labelwatch.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cstdio>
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
        m_dialog = std::make_unique<QColorDialog>();
        m_dialog->setOption(QColorDialog::DontUseNativeDialog);
        m_dialog->show();
        if (!QTest::qWaitForWindowExposed(m_dialog.get()))
            std::fprintf(stderr, "bench_sliders: the colour dialog was not exposed\n");
    }

    void run()
    {
        std::vector<double> free, coupled, dialog;
        // Interleaved, so that a slow spell of the machine weighs on all three alike.
        for (int run = 0; run < m_options.runs; ++run) {
            free.push_back(sliderMoves(cbUnchecked, m_free));
            coupled.push_back(sliderMoves(cbChecked, m_coupled));
            dialog.push_back(dialogChanges());
        }
        report(spreadOf(free), spreadOf(coupled), spreadOf(dialog));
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

    void report(const Spread &free, const Spread &coupled, const Spread &dialog) const
    {
        std::printf("platform %s: %d runs of %d moves of the red thumb, each move followed by painting\n",
                    qPrintable(QGuiApplication::platformName()), m_options.runs, m_options.moves);
        printSpread("free group", free, "ns/move");
        printCounts(m_free);
        printSpread("coupled group", coupled, "ns/move");
        printCounts(m_coupled);
        printSpread("yardstick: QColorDialog", dialog, "ns/change");
        std::printf(
            "  The yardstick is a whole dialog's update (colour square, luminance strip, six spin boxes, "
            "hex field),\n  not a like-for-like rival; medians against it: free %.2f x, coupled %.2f x\n\n",
            free.median / dialog.median, coupled.median / dialog.median);
        std::fflush(stdout);
    }

    Options m_options;
    std::unique_ptr<QWidget> m_window;
    TRGBSlider *m_group = nullptr;
    widgets::TPanel *m_preview = nullptr;
    std::unique_ptr<QColorDialog> m_dialog;
    std::unique_ptr<LabelWatch> m_hexWatch[3];
    std::unique_ptr<LabelWatch> m_decWatch[3];
    Counts m_free;
    Counts m_coupled;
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
