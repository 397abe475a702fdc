/*
 * Takes the place of fsync, fdatasync, close and read within the test process, so that a test can
 * make them fail or act at a chosen moment. The functions of the namespace set the globals, and
 * the wrappers at the end consult them on each call. A wrapper with nothing armed hands the call
 * to the next definition of the same name. Armed sync failures and close actions are used up by
 * one call, while the read limit stays until it is changed or reset.
 */
#include "support/syscallfaults.h"

#include <QFile>

#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int g_syncFailure = 0;
bool g_closeArmed = false;
dev_t g_closeDevice = 0;
ino_t g_closeInode = 0;
std::function<void()> g_closeAction;
// Negative means no limit, and then read counts nothing.
long long g_deviceLimit = -1;
long long g_deviceRead = 0;

template<typename Function> Function next(const char *name)
{
    // RTLD_NEXT searches past this object; a plain lookup could find the wrapper itself and
    // recurse without end.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

int failedSync()
{
    if (g_syncFailure == 0)
        return 0;
    errno = g_syncFailure;
    g_syncFailure = 0;
    return -1;
}

} // namespace

namespace syscallfaults {

void failNextSync(int code)
{
    g_syncFailure = code;
}

void afterClosing(const QString &path, std::function<void()> action)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return;
    // Device and inode identify the file even after its path is renamed or replaced.
    g_closeDevice = info.st_dev;
    g_closeInode = info.st_ino;
    g_closeAction = std::move(action);
    g_closeArmed = true;
}

void limitFileReads(long long limit)
{
    g_deviceLimit = limit;
    g_deviceRead = 0;
}

long long fileBytesRead()
{
    return g_deviceRead;
}

void reset()
{
    g_syncFailure = 0;
    g_closeArmed = false;
    g_closeAction = nullptr;
    g_deviceLimit = -1;
    g_deviceRead = 0;
}

} // namespace syscallfaults

extern "C" {

int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    if (failedSync() != 0)
        return -1;
    return real(fd);
}

int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    if (failedSync() != 0)
        return -1;
    return real(fd);
}

int close(int fd)
{
    static const auto real = next<int (*)(int)>("close");
    bool matches = false;
    if (g_closeArmed) {
        struct stat info = {};
        // Must come before the real close, after which fd no longer refers to the file.
        matches = ::fstat(fd, &info) == 0 && info.st_dev == g_closeDevice && info.st_ino == g_closeInode;
    }
    const int result = real(fd);
    if (matches) {
        const int saved = errno;
        // Disarmed before the action runs, because the action may close files itself and would
        // otherwise come back here.
        g_closeArmed = false;
        auto action = std::move(g_closeAction);
        g_closeAction = nullptr;
        action();
        errno = saved;
    }
    return result;
}

ssize_t read(int fd, void *buffer, size_t count)
{
    static const auto real = next<ssize_t (*)(int, void *, size_t)>("read");
    if (g_deviceLimit < 0)
        return real(fd, buffer, count);
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !(S_ISCHR(info.st_mode) || S_ISREG(info.st_mode)))
        return real(fd, buffer, count);
    if (g_deviceRead >= g_deviceLimit)
        return 0;
    // With a limit of 10 and 8 bytes read, a request for 4096 shrinks to 2, and the next one gives
    // 0.
    count = std::min<size_t>(count, size_t(g_deviceLimit - g_deviceRead));
    const ssize_t result = real(fd, buffer, count);
    if (result > 0)
        g_deviceRead += result;
    return result;
}

} // extern "C"
