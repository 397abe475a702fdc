// How many oklch() colours a second are read, converted and mapped into sRGB on one core: ReadColor alone,
// on texts of which most lie outside sRGB, and `huemill-color format html` over a million of them on
// standard input, its start and its messages (one line for each colour mapped, kept in a file) included.
// Run by hand, pinned to one core:
//   taskset -c 5 ./build/bench/bench_parse
// HUEMILL_COLOR=path/to/huemill-color in the environment times another build of the command.
#include "color/colorparser.h"
#include "color/colorspace.h"
#include "pipedrun.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QTemporaryDir>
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

// The whole call: spawned with the lines on a pipe into its standard input, its output thrown away, its
// messages written into a file, as a script that keeps them writes them.
void huemillColorFormatHtml(benchmark::State &state)
{
    QByteArray input;
    for (const QString &t : oklchTexts(Lines, 7))
        input += t.toLatin1() + '\n';
    const QTemporaryDir folder;
    const QString messages = folder.filePath(QStringLiteral("messages"));
    const QByteArray messagesPath = QFile::encodeName(messages);
    const QByteArray program =
        qEnvironmentVariableIsSet("HUEMILL_COLOR") ? qgetenv("HUEMILL_COLOR") : QByteArray(HUEMILL_COLOR);
    for (auto _ : state) {
        const PipedRun run =
            runPiped(program.constData(), {"format", "html", "-"}, input, messagesPath.constData());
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
    // A message a colour mapped: the share of the lines that say so.
    QFile written(messages);
    if (written.open(QIODevice::ReadOnly))
        state.counters["mapped"] = double(written.readAll().count('\n')) / Lines;
}
BENCHMARK(huemillColorFormatHtml)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
