// huemill-color: Huemill's colour logic on the command line. No window, no display.
#include "cli/colortool.h"
#include "cli/inputtext.h"
#include "product.h"

#include <QCoreApplication>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

class FdInput : public cli::InputSource
{
public:
    explicit FdInput(int fd) : m_fd(fd) {}
    qint64 read(char *data, qint64 size) override
    {
        for (;;) {
            const ssize_t got = ::read(m_fd, data, size_t(size));
            if (got >= 0 || errno != EINTR)
                return got;
        }
    }

private:
    int m_fd;
};

class FdOutput : public cli::OutputSink
{
public:
    explicit FdOutput(int fd) : m_fd(fd) {}
    cli::WriteResult write(const char *data, qint64 size) override
    {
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
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("huemill-color"));
    QCoreApplication::setApplicationVersion(QLatin1String(product::Version));
    // A closed pipe is told by the write's EPIPE, not by a signal that ends the process.
    std::signal(SIGPIPE, SIG_IGN);
    // The arguments byte for byte, so that a message shows a bad one as it came.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(cli::DecodeInput(QByteArrayView(argv[i])));
    FdInput input(STDIN_FILENO);
    FdOutput output(STDOUT_FILENO);
    FdOutput errors(STDERR_FILENO);
    return cli::RunColorTool(arguments, input, output, errors);
}
