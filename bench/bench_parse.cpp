// How many oklch() colours a second are read, converted and mapped into sRGB on one core: ReadColor alone,
// on texts of which most lie outside sRGB, and `huemill-color format html` over a million of them on
// standard input, its start included. Run by hand, pinned to one core:
//   taskset -c 0 ./build/bench/bench_parse
#include "color/colorparser.h"
#include "color/colorspace.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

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
        int in[2];
        if (pipe(in) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        char *argv[] = {const_cast<char *>(HUEMILL_COLOR), const_cast<char *>("format"),
                        const_cast<char *>("html"), const_cast<char *>("-"), nullptr};
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, HUEMILL_COLOR, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        if (spawned != 0) {
            close(in[1]);
            state.SkipWithError("huemill-color did not start");
            return;
        }
        for (qsizetype done = 0; done < input.size();) {
            const ssize_t n = write(in[1], input.constData() + done, size_t(input.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        close(in[1]);
        int status = 0;
        waitpid(pid, &status, 0);
        const auto end = std::chrono::steady_clock::now();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("huemill-color failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.SetItemsProcessed(state.iterations() * Lines);
}
BENCHMARK(huemillColorFormatHtml)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
