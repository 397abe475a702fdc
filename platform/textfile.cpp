#include "platform/textfile.h"

#include "platform/errors.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr char EndOfFile = '\x1A';
constexpr qsizetype ChunkSize = 4096;
constexpr qsizetype DeviceLineLimit = 1024 * 1024;

[[noreturn]] void raiseSystemError(int code)
{
    throw EInOutError(QString::fromLocal8Bit(std::strerror(code)));
}

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

int openFile(const QByteArray &path, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(path.constData(), flags | O_CLOEXEC | O_NOCTTY, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Closes without a report, keeping errno for the failure being reported.
void closeQuietly(int fd)
{
    const int saved = errno;
    ::close(fd);
    errno = saved;
}

// Writes all of data at offset (or at the current position for -1); false with errno set on a failure.
bool writeAll(int fd, const QByteArray &data, off_t offset = -1)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t written = offset < 0 ? ::write(fd, data.constData() + done, size_t(data.size() - done))
                                           : ::pwrite(fd, data.constData() + done, size_t(data.size() - done),
                                                      offset + off_t(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

bool readAll(int fd, qsizetype size, QByteArray &bytes)
{
    bytes.resize(size);
    qsizetype done = 0;
    while (done < size) {
        const ssize_t count = ::pread(fd, bytes.data() + done, size_t(size - done), off_t(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            break;
        done += count;
    }
    bytes.resize(done);
    return true;
}

// A device or a pipe takes the bytes as they come; nothing of it can be replaced or put back.
void writeToDevice(const QByteArray &path, const QByteArray &data)
{
    const int fd = openFile(path, O_WRONLY | O_NONBLOCK);
    if (fd < 0)
        raiseSystemError(errno);
    if (!writeAll(fd, data)) {
        closeQuietly(fd);
        raiseSystemError(errno);
    }
    if (::close(fd) != 0 && errno != EINTR)
        raiseSystemError(errno);
}

// Overwrites the file itself, keeping its links and its owner. The old bytes stay in memory until the new
// ones are safely down, so that a failure half-way (a full disk, an I/O error) can put them back.
void rewriteInPlace(const QByteArray &path, const QByteArray &data)
{
    const int fd = openFile(path, O_RDWR);
    if (fd < 0)
        raiseSystemError(errno);
    struct stat info = {};
    QByteArray old;
    if (::fstat(fd, &info) != 0 || !readAll(fd, qsizetype(info.st_size), old)) {
        closeQuietly(fd);
        raiseSystemError(errno);
    }
    // The file is not emptied first: its blocks are kept, so the old bytes always fit back in.
    if (!writeAll(fd, data, 0) || ::ftruncate(fd, off_t(data.size())) != 0 || ::fsync(fd) != 0) {
        const int code = errno;
        if (writeAll(fd, old, 0) && ::ftruncate(fd, off_t(old.size())) == 0)
            ::fsync(fd);
        ::close(fd);
        raiseSystemError(code);
    }
    if (::close(fd) != 0 && errno != EINTR)
        raiseSystemError(errno);
}

// Writes a new file beside the old one and renames it over it: the file is old or new, never a mix.
// Returns false, leaving everything as it was, where the new file cannot take the old one's group.
bool replaceFile(const QByteArray &path, const struct stat *old, const QByteArray &data)
{
    const qsizetype slash = path.lastIndexOf('/');
    QByteArray temporary = path.left(slash + 1) + '.' + path.mid(slash + 1) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        raiseSystemError(errno);
    const auto fail = [&](int code) {
        ::close(fd);
        ::unlink(temporary.constData());
        raiseSystemError(code);
    };
    if (old) {
        if (old->st_gid != getegid() && ::fchown(fd, uid_t(-1), old->st_gid) != 0) {
            closeQuietly(fd);
            ::unlink(temporary.constData());
            return false;
        }
        if (::fchmod(fd, old->st_mode & 07777) != 0)
            fail(errno);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd, 0666 & ~mask) != 0)
            fail(errno);
    }
    if (!writeAll(fd, data) || ::fsync(fd) != 0)
        fail(errno);
    if (::close(fd) != 0 && errno != EINTR) {
        const int code = errno;
        ::unlink(temporary.constData());
        raiseSystemError(code);
    }
    if (::rename(temporary.constData(), path.constData()) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        raiseSystemError(code);
    }
    return true;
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
    // Never waiting: a pipe with no one at the other end must not hold the program before any window.
    const int fd = openFile(nativePath(path), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        raiseSystemError(errno);
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        closeQuietly(fd);
        raiseSystemError(errno);
    }
    m_fd = fd;
    // A device such as /dev/zero never ends: its lines are cut, so that reading one is bounded.
    m_lineLimit = S_ISREG(info.st_mode) ? -1 : DeviceLineLimit;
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
        qsizetype available = m_buffer.size() - m_pos;
        const bool limited = m_lineLimit >= 0 && line.size() + available >= m_lineLimit;
        if (limited)
            available = m_lineLimit - line.size();
        qsizetype length = 0;
        while (length < available && rest[length] != '\r' && rest[length] != EndOfFile)
            ++length;
        line.append(rest, length);
        m_pos += length;
        if (length == available) {
            if (limited)
                break;
            continue;
        }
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

    const QByteArray name = nativePath(path);
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0) {
        if (errno != ENOENT)
            raiseSystemError(errno);
        replaceFile(name, nullptr, data);
        return;
    }
    if (::access(name.constData(), W_OK) != 0)
        raiseSystemError(errno);
    // What is not a regular file (a device, a directory) is opened as it is: a file renamed over it
    // would replace it.
    if (!S_ISREG(info.st_mode)) {
        writeToDevice(name, data);
        return;
    }
    // A symlink stays: what is replaced is the file it leads to.
    char *resolved = ::realpath(name.constData(), nullptr);
    if (!resolved)
        raiseSystemError(errno);
    const QByteArray target(resolved);
    std::free(resolved);
    const QByteArray directory = target.left(qMax<qsizetype>(target.lastIndexOf('/'), 1));
    // A rename would cut the other hard links off, or hand the file to the user running the program.
    const bool replaceable =
        info.st_nlink == 1 && info.st_uid == ::geteuid() && ::access(directory.constData(), W_OK | X_OK) == 0;
    if (!replaceable || !replaceFile(target, &info, data))
        rewriteInPlace(target, data);
}

} // namespace platform
