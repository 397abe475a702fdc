// How many oklch() colours a second are read, converted and mapped into sRGB on one core: ReadColor alone,
// on texts of which most lie outside sRGB, and `huemill-color format html` over a million of them on
// standard input, its start included. Run by hand, pinned to one core:
//   taskset -c 0 ./build/bench/bench_parse
#include "color/colorparser.h"
#include "color/colorspace.h"
#include "pipedrun.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int Texts = 1 << 16;
constexpr int Lines = 1000000;

// oklch() as people write it: lightness in percent or not, a chroma up to 0.4 (most of them beyond sRGB
// there), a hue in degrees, now and then with deg.
QList<QString> oklchTexts(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<QString> texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double l = random.bounded(1.0);
        const double c = random.bounded(0.4);
        const double h = random.bounded(360.0);
        texts.append(
            random.bounded(2)
                ? QStringLiteral("oklch(%1% %2 %3deg)")
                      .arg(l * 100, 0, 'f', 2)
                      .arg(c, 0, 'f', 4)
                      .arg(h, 0, 'f', 2)
                : QStringLiteral("oklch(%1 %2 %3)").arg(l, 0, 'f', 4).arg(c, 0, 'f', 4).arg(h, 0, 'f', 2));
    }
    return texts;
}

void readOklch(benchmark::State &state)
{
    const QList<QString> texts = oklchTexts(Texts, 3);
    int outside = 0;
    for (const QString &t : texts)
        outside += color::ReadColor(t).mappedBy.has_value();
    qsizetype at = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(color::ReadColor(texts.at(at)));
        at = (at + 1) % texts.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["mapped"] = double(outside) / texts.size();
}
BENCHMARK(readOklch);

// The mapping on its own, for the share of the work it is.
void mapOklch(benchmark::State &state)
{
    QRandomGenerator random(5);
    std::vector<color::Coords> colors(Texts);
    for (auto &c : colors)
        c = {random.bounded(1.0), random.bounded(0.4), random.bounded(360.0)};
    std::size_t at = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(color::ToSrgbColor(color::ColorSpace::Oklch, colors[at]));
        at = (at + 1) % colors.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(mapOklch);

// The whole call: spawned with the lines on a pipe into its standard input, its output thrown away.
void huemillColorFormatHtml(benchmark::State &state)
{
    QByteArray input;
    for (const QString &t : oklchTexts(Lines, 7))
        input += t.toLatin1() + '\n';
    for (auto _ : state) {
        const PipedRun run = runPiped(HUEMILL_COLOR, {"format", "html", "-"}, input);
        if (!run.started) {
            state.SkipWithError("huemill-color did not start");
            return;
        }
        if (!run.succeeded) {
            state.SkipWithError("huemill-color failed");
            return;
        }
        state.SetIterationTime(double(run.nanoseconds) / 1e9);
    }
    state.SetItemsProcessed(state.iterations() * Lines);
}
BENCHMARK(huemillColorFormatHtml)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
