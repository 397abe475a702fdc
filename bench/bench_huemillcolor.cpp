// What a call of huemill-color costs: its start against a bare QCoreApplication program in the same run, and
// how many colours a second it gets through standard input. Run by hand: bench_huemillcolor [calls]
#include "pipedrun.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Colors = 100000;

// The wall time from the spawn to its end, in nanoseconds, or -1 when it failed.
qint64 runOnce(const char *program, const std::vector<const char *> &arguments, const QByteArray &input)
{
    const PipedRun run = runPiped(program, arguments, input);
    return run.succeeded ? run.nanoseconds : -1;
}

double median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return double(values.at(values.size() / 2));
}

} // namespace

int main(int argc, char **argv)
{
    const int calls = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    const char *tool = HUEMILL_COLOR;
    const char *bare = BARE_APP;

    // Start: the two programs take turns, so that a busy moment of the machine falls on both alike.
    QList<qint64> toolTimes, bareTimes;
    const std::vector<const char *> formatOne{"format", "html", "#C86432"};
    for (int i = 0; i < calls; ++i) {
        const qint64 b = runOnce(bare, {}, {});
        const qint64 t = runOnce(tool, formatOne, {});
        if (b < 0 || t < 0) {
            std::fprintf(stderr, "a call failed\n");
            return 1;
        }
        bareTimes.append(b);
        toolTimes.append(t);
    }
    const double bareStart = median(bareTimes);
    const double toolStart = median(toolTimes);
    // Paired: each call against the bare start just before it.
    QList<double> ratios;
    for (qsizetype i = 0; i < toolTimes.size(); ++i)
        ratios.append(double(toolTimes.at(i)) / double(bareTimes.at(i)));
    std::sort(ratios.begin(), ratios.end());
    std::printf("start, median of %d calls: bare QCoreApplication %.2f ms, huemill-color format %.2f ms; "
                "paired ratio %.3f [quartiles %.3f to %.3f] (goal <= 1.05)\n",
                calls, bareStart / 1e6, toolStart / 1e6, ratios.at(ratios.size() / 2),
                ratios.at(ratios.size() / 4), ratios.at(3 * ratios.size() / 4));

    // Throughput: 100,000 random colours, one a line, the whole call timed, start included.
    QRandomGenerator random(14);
    QByteArray input;
    for (int i = 0; i < Colors; ++i)
        input += '#' + QByteArray::number(random.bounded(0x1000000), 16).rightJustified(6, '0') + '\n';
    const QList<std::pair<const char *, std::vector<const char *>>> commands = {
        {"format html", {"format", "html"}},
        {"format all", {"format", "all"}},
        {"safe", {"safe"}},
        {"contrast - white", {"contrast", "-", "white"}},
        {"--json safe", {"--json", "safe"}},
    };
    for (const auto &[name, arguments] : commands) {
        QList<qint64> times;
        for (int i = 0; i < 7; ++i) {
            const qint64 t = runOnce(tool, arguments, input);
            if (t < 0) {
                std::fprintf(stderr, "%s failed\n", name);
                return 1;
            }
            times.append(t);
        }
        const double t = median(times);
        std::printf("%-17s %d colours through standard input: median %.1f ms, %.2f million colours/s "
                    "(goal >= 1)\n",
                    name, Colors, t / 1e6, Colors / (t / 1e9) / 1e6);
    }
    return 0;
}
