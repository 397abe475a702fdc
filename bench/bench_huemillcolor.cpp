// What a call of huemill-color costs: its start against a bare QCoreApplication program in the same run, and
// how many colours a second it gets through standard input. Run by hand: bench_huemillcolor [calls]
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr int Colors = 100000;

// Runs the program with the input written into its standard input through a pipe, its output thrown away;
// gives the wall time from the spawn to its end, in nanoseconds, or -1 when it failed.
qint64 runOnce(const char *program, const std::vector<const char *> &arguments, const QByteArray &input)
{
    int in[2];
    if (pipe(in) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program));
    for (const char *a : arguments)
        argv.push_back(const_cast<char *>(a));
    argv.push_back(nullptr);

    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    if (spawned != 0) {
        close(in[1]);
        return -1;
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
    const qint64 ns = timer.nsecsElapsed();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ns : -1;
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
