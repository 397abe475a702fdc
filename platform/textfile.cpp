#include "platform/textfile.h"

#include "platform/errors.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr char EndOfFile = '\x1A';
constexpr qsizetype ChunkSize = 4096;
constexpr qsizetype LineLimit = 1024 * 1024;
// The system's own limit on the links one path may pass through.
constexpr int MaxLinkHops = 40;
// A temporary file this old was left by a rewrite that was killed: none takes a minute.
constexpr time_t LeftoverAge = 60;
const char TemporarySuffix[] = ".XXXXXX";

// Ctrl+Z ends the line as well as the file.
bool isLineEnd(char c)
{
    return c == '\r' || c == '\n' || c == EndOfFile;
}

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
void rewriteInPlace(const QByteArray &path, const struct stat &expected, const QByteArray &data)
{
    const int fd = openFile(path, O_RDWR | O_NOFOLLOW);
    if (fd < 0)
        raiseSystemError(errno);
    struct stat info = {};
    QByteArray old;
    if (::fstat(fd, &info) != 0 || !readAll(fd, qsizetype(info.st_size), old)) {
        closeQuietly(fd);
        raiseSystemError(errno);
    }
    if (info.st_dev != expected.st_dev || info.st_ino != expected.st_ino) {
        ::close(fd);
        raiseSystemError(EAGAIN);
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
    QByteArray temporary = path.left(slash + 1) + '.' + path.mid(slash + 1) + TemporarySuffix;
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        raiseSystemError(errno);
    // Held until the file is closed: tells another instance's clean-up that this one is in use.
    ::flock(fd, LOCK_EX | LOCK_NB);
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

QByteArray directoryOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray readLink(const QByteArray &path)
{
    QByteArray target(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            raiseSystemError(errno);
        if (length < target.size()) {
            target.resize(length);
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// Someone who owns a link on the way to a file could point it at any file of another user, and a writer
// with more rights (root) would then overwrite that file: write through links only of the file's own owner.
void refuseLinksOfAnotherOwner(const QByteArray &path)
{
    QList<uid_t> linkOwners;
    QByteArray current = path;
    struct stat info = {};
    for (;;) {
        if (::lstat(current.constData(), &info) != 0)
            raiseSystemError(errno);
        if (!S_ISLNK(info.st_mode))
            break;
        if (linkOwners.size() == MaxLinkHops)
            raiseSystemError(ELOOP);
        linkOwners.append(info.st_uid);
        const QByteArray target = readLink(current);
        current = target.startsWith('/') ? target : directoryOf(current) + '/' + target;
    }
    for (const uid_t owner : linkOwners) {
        if (owner != info.st_uid)
            throw EInOutError(QString::fromLocal8Bit(std::strerror(EACCES)) +
                              QStringLiteral(": the symbolic link and the file it leads to have different "
                                             "owners"));
    }
}

// A rewrite killed between making its temporary file and renaming it leaves the file behind. Only names
// of the pattern that path's own rewrites use are looked at; of them, only the running user's regular
// files that have not changed for a minute and that no rewrite holds locked are removed. Nothing of this
// is reported: the rewrite itself has succeeded.
void removeLeftoverTemporaries(const QByteArray &path)
{
    const QByteArray directory = directoryOf(path);
    const QByteArray prefix = '.' + path.mid(path.lastIndexOf('/') + 1) + '.';
    const qsizetype randomPart = qsizetype(sizeof(TemporarySuffix)) - 2;
    const int directoryFd = openFile(directory, O_RDONLY | O_DIRECTORY);
    if (directoryFd < 0)
        return;
    DIR *entries = ::fdopendir(directoryFd);
    if (!entries) {
        ::close(directoryFd);
        return;
    }
    const time_t now = std::time(nullptr);
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || name.size() != prefix.size() + randomPart)
            continue;
        const int fd =
            ::openat(directoryFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat info = {};
        const bool stale = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
                           info.st_mtime <= now - LeftoverAge && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        struct stat named = {};
        // The name must still be the file just checked, not one put there since.
        if (stale && ::fstatat(directoryFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == info.st_dev && named.st_ino == info.st_ino)
            ::unlinkat(directoryFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(entries);
}

} // namespace

TextFileReader::~TextFileReader()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void TextFileReader::open(const QString &path)
{
    open(nativePath(path));
}

void TextFileReader::open(const QByteArray &path)
{
    Q_ASSERT(!isOpen());
    // Plain system calls: their errors are the system's own texts, and a directory fails on reading.
    // Never waiting: a pipe with no one at the other end must not hold the program before any window.
    const int fd = openFile(path, O_RDONLY | O_NONBLOCK);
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
        qsizetype available = m_buffer.size() - m_pos;
        // A device such as /dev/zero never ends and a regular file may be huge: a line is cut, so that
        // reading one is bounded; the rest of it is read as the next line.
        const bool limited = line.size() + available >= LineLimit;
        if (limited)
            available = LineLimit - line.size();
        qsizetype length = 0;
        while (length < available && !isLineEnd(rest[length]))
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
        if (rest[length] == '\n')
            break;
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

bool FileExists(const QByteArray &path)
{
    struct stat info = {};
    return ::stat(path.constData(), &info) == 0;
}

void WriteTextFile(const QString &path, const QList<QByteArray> &lines)
{
    WriteTextFile(nativePath(path), lines);
}

void WriteTextFile(const QByteArray &name, const QList<QByteArray> &lines)
{
    QByteArray data;
    for (const QByteArray &line : lines)
        data += line + "\r\n";

    struct stat info = {};
    if (::stat(name.constData(), &info) != 0) {
        if (errno != ENOENT)
            raiseSystemError(errno);
        replaceFile(name, nullptr, data);
        removeLeftoverTemporaries(name);
        return;
    }
    refuseLinksOfAnotherOwner(name);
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
    // The links were checked on the way to the file first found; one changed since could lead elsewhere.
    struct stat reached = {};
    if (::lstat(target.constData(), &reached) != 0)
        raiseSystemError(errno);
    if (reached.st_dev != info.st_dev || reached.st_ino != info.st_ino)
        raiseSystemError(EAGAIN);
    const QByteArray directory = directoryOf(target);
    // A rename would cut the other hard links off, or hand the file to the user running the program.
    const bool replaceable =
        info.st_nlink == 1 && info.st_uid == ::geteuid() && ::access(directory.constData(), W_OK | X_OK) == 0;
    if (replaceable && replaceFile(target, &info, data))
        removeLeftoverTemporaries(target);
    else
        rewriteInPlace(target, info, data);
}

} // namespace platform
