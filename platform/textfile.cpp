#include "platform/textfile.h"

#include "platform/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr char EndOfFile = '\x1A';
constexpr qsizetype ChunkSize = 4096;

[[noreturn]] void raiseSystemError(int code)
{
    throw EInOutError(QString::fromLocal8Bit(std::strerror(code)));
}

// Writes all of data; the device's own error text is kept before anything else can clear it.
void writeAll(QFileDevice &file, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const qint64 written = file.write(data.constData() + done, data.size() - done);
        if (written <= 0)
            throw EInOutError(file.errorString());
        done += written;
    }
}

void writeInPlace(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EInOutError(file.errorString());
    writeAll(file, data);
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(file.errorString());
}

} // namespace

TextFileReader::~TextFileReader()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void TextFileReader::open(const QString &path)
{
    Q_ASSERT(!isOpen());
    // Plain system calls: their errors are the system's own texts, and a directory fails on reading.
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        raiseSystemError(errno);
    m_fd = fd;
    m_buffer.clear();
    m_pos = 0;
    m_ended = false;
}

bool TextFileReader::fill()
{
    m_buffer.resize(ChunkSize);
    ssize_t count;
    do
        count = ::read(m_fd, m_buffer.data(), size_t(ChunkSize));
    while (count < 0 && errno == EINTR);
    if (count < 0) {
        const int code = errno;
        m_buffer.clear();
        m_pos = 0;
        raiseSystemError(code);
    }
    m_buffer.resize(count);
    m_pos = 0;
    return count > 0;
}

QByteArray TextFileReader::readLine()
{
    Q_ASSERT(isOpen());
    QByteArray line;
    while (!m_ended) {
        if (m_pos == m_buffer.size() && !fill()) {
            m_ended = true;
            break;
        }
        const char *rest = m_buffer.constData() + m_pos;
        const qsizetype available = m_buffer.size() - m_pos;
        qsizetype length = 0;
        while (length < available && rest[length] != '\r' && rest[length] != EndOfFile)
            ++length;
        line.append(rest, length);
        m_pos += length;
        if (length == available)
            continue;
        if (rest[length] == EndOfFile) {
            m_ended = true;
            break;
        }
        ++m_pos;
        // The LF of a CR LF may lie in the next chunk.
        if (m_pos == m_buffer.size() && !fill())
            m_ended = true;
        else if (m_buffer.at(m_pos) == '\n')
            ++m_pos;
        break;
    }
    return line;
}

void TextFileReader::close()
{
    Q_ASSERT(isOpen());
    const int fd = m_fd;
    m_fd = -1;
    m_buffer.clear();
    if (::close(fd) != 0 && errno != EINTR)
        raiseSystemError(errno);
}

void WriteTextFile(const QString &path, const QList<QByteArray> &lines)
{
    QByteArray data;
    for (const QByteArray &line : lines)
        data += line + "\r\n";

    // QSaveFile words a read-only file in its own terms; the system's text is the one to show.
    const QFileInfo target(path);
    if (target.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        raiseSystemError(errno);

    // What is not a regular file (a device, a directory) is opened as it is: a file renamed over it
    // would replace it.
    if (target.exists() && !target.isFile()) {
        writeInPlace(path, data);
        return;
    }

    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    // Unbuffered, so that each write reports its own failure at once.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EInOutError(file.errorString());
    // On a failure the destructor drops the temporary file and the old one stays as it was.
    writeAll(file, data);
    if (!file.commit() || file.error() != QFileDevice::NoError)
        throw EInOutError(file.errorString());
}

} // namespace platform
