// File helpers of the tests that read and write real files: bytes in and out, the system's error texts,
// and a file-size limit that makes writes fail for root too.
#pragma once

#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

inline QString systemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Why a write through a symbolic link of another owner than its file's is refused.
inline QString linkOfAnotherOwnerText()
{
    return systemText(EACCES) +
           QStringLiteral(": the symbolic link and the file it leads to have different owners");
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable: ") + file.errorString().toLocal8Bit() + '>';
    return file.readAll();
}

inline QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The message of the EInOutError that action raises; empty when it raises none.
template<typename Action> QString ioErrorOf(Action action)
{
    try {
        action();
    } catch (const platform::EInOutError &error) {
        return error.message();
    }
    return QString();
}

// Makes the process unable to grow any file beyond a few bytes: a write failure that stops root too.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// A small file system of its own, where the machine lets the test mount one (root, outside a locked-down
// container): it fills up for real and can be made read-only.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(const QByteArray &options) : m_dir(std::make_unique<QTemporaryDir>())
    {
        // In a mount namespace of the test's own where it can have one, so that a test that crashes or is
        // stopped leaves no mount behind on the machine.
        static const bool ownNamespace =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        Q_UNUSED(ownNamespace);
        m_mounted = m_dir->isValid() && ::mount("tmpfs", QFile::encodeName(m_dir->path()).constData(),
                                                "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir->path()).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString filePath(const QString &name) const { return m_dir->filePath(name); }
    QString path() const { return m_dir->path(); }
    bool makeReadOnly()
    {
        return ::mount(nullptr, QFile::encodeName(m_dir->path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                       nullptr) == 0;
    }
    // Takes every free block and, if asked, every free inode, with files named fill*.
    void fillUp(bool inodesToo)
    {
        QFile filler(filePath(QStringLiteral("fill")));
        if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size()) {
            }
            // The last part of a block that did not fit whole.
            while (filler.write("f", 1) == 1) {
            }
        }
        for (int i = 0; inodesToo && i < 100000; ++i) {
            QFile empty(filePath(QStringLiteral("fill%1").arg(i)));
            if (!empty.open(QIODevice::WriteOnly))
                break;
        }
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_mounted = false;
};
