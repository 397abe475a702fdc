// huemill-color: Huemill's colour logic on the command line. No window, no display.
#include "cli/colortool.h"
#include "cli/inputtext.h"
#include "product.h"

#include <QCoreApplication>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <linux/kcmp.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Which of the standard descriptors the caller closed.
using Closed = std::array<bool, 3>;

// /dev/null takes the place of each closed one, or the toolkit's first descriptors would, and the
// command's output would go into them. False when one cannot be filled.
bool fillClosedStandardDescriptors(Closed &closed)
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        closed.at(std::size_t(fd)) = ::fcntl(fd, F_GETFD) == -1 && errno == EBADF;
        // The lowest free descriptor is this one, the ones below it being open by now.
        if (closed.at(std::size_t(fd)) && ::open("/dev/null", O_RDWR) != fd)
            return false;
    }
    return true;
}

class FdInput : public cli::InputSource
{
public:
    FdInput(int fd, bool closed) : m_fd(fd), m_closed(closed) {}
    qint64 read(char *data, qint64 size) override
    {
        if (m_closed)
            return -1;
        for (;;) {
            const ssize_t got = ::read(m_fd, data, size_t(size));
            if (got >= 0 || errno != EINTR)
                return got;
        }
    }

private:
    int m_fd;
    bool m_closed;
};

class FdOutput : public cli::OutputSink
{
public:
    FdOutput(int fd, bool closed) : m_fd(fd), m_closed(closed) {}
    cli::WriteResult write(const char *data, qint64 size) override
    {
        if (m_closed)
            return cli::WriteResult::Failed;
        while (size > 0) {
            const ssize_t put = ::write(m_fd, data, size_t(size));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0 && errno == EPIPE)
                return cli::WriteResult::Closed;
            if (put <= 0)
                return cli::WriteResult::Failed;
            data += put;
            size -= put;
        }
        return cli::WriteResult::Written;
    }

private:
    int m_fd;
    bool m_closed;
};

// Whether the output and the messages may each be gathered, and whether together. A terminal sees each
// message as it comes, as does a file that the two hold open apart (>f 2>f), where the order of the writes
// is what each overwrites.
cli::Streams streamsOf(const Closed &closed)
{
    if (closed[STDOUT_FILENO] || closed[STDERR_FILENO] || ::isatty(STDOUT_FILENO) == 1 ||
        ::isatty(STDERR_FILENO) == 1)
        return cli::Streams::Ordered;
    struct stat out = {};
    struct stat err = {};
    if (::fstat(STDOUT_FILENO, &out) != 0 || ::fstat(STDERR_FILENO, &err) != 0)
        return cli::Streams::Ordered;
    if (out.st_dev != err.st_dev || out.st_ino != err.st_ino)
        return cli::Streams::Apart;
    // A pipe, a socket or a device is one stream however often it was opened.
    if (S_ISFIFO(out.st_mode) || S_ISSOCK(out.st_mode) || S_ISCHR(out.st_mode))
        return cli::Streams::Shared;
    const pid_t self = ::getpid();
    if (::syscall(SYS_kcmp, self, self, KCMP_FILE, STDOUT_FILENO, STDERR_FILENO) == 0)
        return cli::Streams::Shared;
    return cli::Streams::Ordered;
}

} // namespace

int main(int argc, char **argv)
{
    Closed closed{};
    if (!fillClosedStandardDescriptors(closed))
        return cli::ExitBadInput;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("huemill-color"));
    QCoreApplication::setApplicationVersion(QLatin1String(product::Version));
    // A closed pipe is told by the write's EPIPE, not by a signal that ends the process.
    std::signal(SIGPIPE, SIG_IGN);
    // The arguments byte for byte, so that a message shows a bad one as it came.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(cli::DecodeInput(QByteArrayView(argv[i])));
    FdInput input(STDIN_FILENO, closed[STDIN_FILENO]);
    FdOutput output(STDOUT_FILENO, closed[STDOUT_FILENO]);
    FdOutput errors(STDERR_FILENO, closed[STDERR_FILENO]);
    cli::Terminal terminal;
    terminal.output = !closed[STDOUT_FILENO] && ::isatty(STDOUT_FILENO) == 1;
    terminal.noColor = QString::fromLocal8Bit(::getenv("NO_COLOR"));
    terminal.colorTerm = QString::fromLocal8Bit(::getenv("COLORTERM"));
    terminal.term = QString::fromLocal8Bit(::getenv("TERM"));
    return cli::RunColorTool(arguments, input, output, errors, terminal, streamsOf(closed));
}
