// The platform's text files: line ends, Ctrl+Z, past-the-end reads, CR LF writing and its safe replacement.
#include "platform/errors.h"
#include "platform/textfile.h"
#include "support/files.h"
#include "support/syscallfaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace {

bool isCharacterDevice(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

} // namespace

class tst_TextFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void readsLines_data();
    void readsLines();
    void crLfSplitAcrossReads();
    void readFailures_data();
    void readFailures();

    void writesEveryLineWithCrLfReplacingAllOldContent_data();
    void writesEveryLineWithCrLfReplacingAllOldContent();
    void writesThroughASymlinkKeepingTheLinkAndThePermissions();
    void writesThroughLinksOnlyOfTheFilesOwner_data();
    void writesThroughLinksOnlyOfTheFilesOwner();
    void removesStaleTemporariesOfItsOwnOnly_data();
    void removesStaleTemporariesOfItsOwnOnly();
    void failedWriteLeavesTheOldFileWhole();
    void writeFailures_data();
    void writeFailures();
    void writesInPlaceWhereTheDirectoryTakesNoNewFile();
    void writesInPlaceKeepingLinksAndOwner_data();
    void writesInPlaceKeepingLinksAndOwner();
    void failedWriteKeepsTheOldBytes_data();
    void failedWriteKeepsTheOldBytes();
    void readsADeviceInBoundedLines();
    void opensAPipeWithoutWaiting();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_TextFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_TextFile::cleanup()
{
    syscallfaults::reset();
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

void tst_TextFile::readsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("lines");

    const QByteArray longLine(100000, 'x');
    QTest::newRow("CR LF ends a line") << QByteArray("one\r\ntwo\r\n") << QByteArrayList{"one", "two"};
    QTest::newRow("CR alone ends a line") << QByteArray("one\rtwo\r") << QByteArrayList{"one", "two"};
    QTest::newRow("LF alone ends a line") << QByteArray("one\ntwo\n") << QByteArrayList{"one", "two"};
    QTest::newRow("CR, LF and CR LF mixed")
        << QByteArray("a\rb\nc\r\nd") << QByteArrayList{"a", "b", "c", "d"};
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\r\nb") << QByteArrayList{"a", "", "b"};
    QTest::newRow("only one LF belongs to a CR")
        << QByteArray("a\r\n\nb\r\n") << QByteArrayList{"a", "", "b"};
    QTest::newRow("LF LF is an empty line") << QByteArray("a\n\nb\n") << QByteArrayList{"a", "", "b"};
    QTest::newRow("CR CR LF is an empty line") << QByteArray("a\r\r\nb") << QByteArrayList{"a", "", "b"};
    QTest::newRow("last line without an end") << QByteArray("a\r\nb") << QByteArrayList{"a", "b"};
    QTest::newRow("empty file") << QByteArray() << QByteArrayList{};
    QTest::newRow("Ctrl+Z ends the file") << QByteArray("a\r\nb\x1A"
                                                        "c\r\nd\r\n")
                                          << QByteArrayList{"a", "b"};
    QTest::newRow("Ctrl+Z first") << QByteArray("\x1A"
                                                "a\r\n")
                                  << QByteArrayList{};
    QTest::newRow("Ctrl+Z between CR and LF") << QByteArray("a\r\x1A\nb") << QByteArrayList{"a"};
    QTest::newRow("Ctrl+Z after an LF") << QByteArray("a\n\x1A"
                                                      "b\n")
                                        << QByteArrayList{"a"};
    QTest::newRow("8-bit and NUL bytes")
        << QByteArray("\xE9\0\xFF\r\n", 5) << QByteArrayList{QByteArray("\xE9\0\xFF", 3)};
    QTest::newRow("line of any length") << longLine + "\r\nend" << QByteArrayList{longLine, "end"};
}

void tst_TextFile::readsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, lines);
    writeBytes(path("text"), bytes);

    platform::TextFileReader reader;
    reader.open(path("text"));
    QByteArrayList read;
    // Two more than there are: past the end come empty lines, not errors.
    for (qsizetype i = 0; i < lines.size() + 2; ++i)
        read.append(reader.readLine());
    reader.close();
    QCOMPARE(read, lines + QByteArrayList({"", ""}));
}

void tst_TextFile::crLfSplitAcrossReads()
{
    // Nine bytes a line put a CR at every offset of any read size below 5000 that is prime to 3.
    const int count = 5000;
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "abcdefg\r\n";
    writeBytes(path("text"), bytes);

    platform::TextFileReader reader;
    reader.open(path("text"));
    for (int i = 0; i < count; ++i) {
        const QByteArray line = reader.readLine();
        if (line != "abcdefg")
            QFAIL(
                qPrintable(QStringLiteral("line %1 reads \"%2\"").arg(i + 1).arg(QString::fromLatin1(line))));
    }
    QCOMPARE(reader.readLine(), QByteArray());
    reader.close();
}

void tst_TextFile::readFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");

    QTest::newRow("missing file") << QStringLiteral("missing") << ENOENT;
    QTest::newRow("directory") << QStringLiteral("folder") << EISDIR;
}

void tst_TextFile::readFailures()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));

    platform::TextFileReader reader;
    QCOMPARE(ioErrorOf([&]() {
                 reader.open(path(name));
                 reader.readLine();
             }),
             systemText(code));
}

void tst_TextFile::writesEveryLineWithCrLfReplacingAllOldContent_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("lines") << QByteArrayList{"Splash: true", "two"} << QByteArray("Splash: true\r\ntwo\r\n");
    QTest::newRow("empty lines") << QByteArrayList{"", "", ""} << QByteArray("\r\n\r\n\r\n");
    QTest::newRow("no lines") << QByteArrayList{} << QByteArray();
    QTest::newRow("8-bit and NUL bytes")
        << QByteArrayList{QByteArray("\xE9\0\xFF", 3)} << QByteArray("\xE9\0\xFF\r\n", 5);
}

void tst_TextFile::writesEveryLineWithCrLfReplacingAllOldContent()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArray, bytes);
    writeBytes(path("text"), QByteArray(300, 'o') + "\r\nold\r\nold\r\nold\r\nold\r\n");

    platform::WriteTextFile(path("text"), lines);
    QCOMPARE(readBytes(path("text")), bytes);
    QCOMPARE(entries(m_dir->path()), QStringList{"text"});
}

void tst_TextFile::writesThroughASymlinkKeepingTheLinkAndThePermissions()
{
    const auto permissions =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup;
    writeBytes(path("real"), "old\r\n");
    QVERIFY(QFile::setPermissions(path("real"), permissions));
    QVERIFY(QFile::link(path("real"), path("link")));

    platform::WriteTextFile(path("link"), {"new"});
    QCOMPARE(QFileInfo(path("link")).symLinkTarget(), path("real"));
    QCOMPARE(readBytes(path("real")), QByteArray("new\r\n"));
    QCOMPARE(QFileInfo(path("real")).permissions(), permissions);
    QCOMPARE(entries(m_dir->path()), (QStringList{"link", "real"}));
}

namespace {
// Another user, as root can make one own a file or a link.
constexpr uid_t OtherUser = 65534;

bool giveTo(const QString &path, uid_t owner)
{
    return ::lchown(QFile::encodeName(path).constData(), owner, gid_t(-1)) == 0;
}
} // namespace

void tst_TextFile::writesThroughLinksOnlyOfTheFilesOwner_data()
{
    // Whose each is: "m" the running user, "o" another; the links in the order they are followed.
    QTest::addColumn<QString>("linkOwners");
    QTest::addColumn<QString>("fileOwner");
    QTest::addColumn<bool>("relative");
    QTest::addColumn<bool>("written");
    QTest::newRow("own link to own file") << "m"
                                          << "m" << false << true;
    QTest::newRow("own relative links to own file") << "mm"
                                                    << "m" << true << true;
    QTest::newRow("own link to another user's file") << "m"
                                                     << "o" << false << false;
    QTest::newRow("another user's link to their own file") << "o"
                                                           << "o" << false << true;
    QTest::newRow("another user's link to own file") << "o"
                                                     << "m" << true << false;
    QTest::newRow("own link to another user's link to their file") << "mo"
                                                                   << "o" << false << false;
    QTest::newRow("another user's link on the way to own file") << "mom"
                                                                << "m" << true << false;
}

void tst_TextFile::writesThroughLinksOnlyOfTheFilesOwner()
{
    QFETCH(QString, linkOwners);
    QFETCH(QString, fileOwner);
    QFETCH(bool, relative);
    QFETCH(bool, written);
    if ((linkOwners + fileOwner).contains(QLatin1Char('o')) && ::geteuid() != 0)
        QSKIP("only root can give a file to another user");
    const QByteArray old("name:x:0:0::/root:/bin/sh\n");
    writeBytes(path("file"), old);
    QVERIFY(giveTo(path("file"), fileOwner == QLatin1String("o") ? OtherUser : ::geteuid()));
    // link0 -> link1 -> ... -> file
    for (qsizetype i = linkOwners.size() - 1; i >= 0; --i) {
        const QString next = i + 1 < linkOwners.size() ? QStringLiteral("link%1").arg(i + 1) : "file";
        const QString link = path(QStringLiteral("link%1").arg(i));
        QVERIFY(QFile::link(relative ? next : path(next), link));
        QVERIFY(giveTo(link, linkOwners.at(i) == QLatin1Char('o') ? OtherUser : ::geteuid()));
    }
    const QStringList before = entries(m_dir->path());

    const QString error = ioErrorOf([&]() { platform::WriteTextFile(path("link0"), {"Splash: false"}); });

    QCOMPARE(error, written ? QString() : linkOfAnotherOwnerText());
    QCOMPARE(readBytes(path("file")), written ? QByteArray("Splash: false\r\n") : old);
    QCOMPARE(entries(m_dir->path()), before);
    QVERIFY(QFileInfo(path("link0")).isSymLink());
    // Reading through the link stays as it was.
    platform::TextFileReader reader;
    reader.open(path("link0"));
    QCOMPARE(reader.readLine(), written ? QByteArray("Splash: false") : old.chopped(1));
    reader.close();
}

void tst_TextFile::removesStaleTemporariesOfItsOwnOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // file, directory or link
    QTest::addColumn<int>("age");      // seconds since its last change
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<bool>("locked"); // held by a rewrite still at work
    QTest::addColumn<bool>("removed");
    QTest::newRow("left by a killed rewrite") << ".text.Ab3xZ9"
                                              << "file" << 120 << false << false << true;
    QTest::newRow("just made by another rewrite") << ".text.Ab3xZ9"
                                                  << "file" << 5 << false << false << false;
    QTest::newRow("old, but a rewrite holds it") << ".text.Ab3xZ9"
                                                 << "file" << 120 << false << true << false;
    QTest::newRow("another user's") << ".text.Ab3xZ9"
                                    << "file" << 120 << true << false << false;
    QTest::newRow("another file's") << ".other.Ab3xZ9"
                                    << "file" << 120 << false << false << false;
    QTest::newRow("not of the pattern") << ".text.Ab3xZ"
                                        << "file" << 120 << false << false << false;
    QTest::newRow("a directory") << ".text.Ab3xZ9"
                                 << "directory" << 120 << false << false << false;
    QTest::newRow("a link") << ".text.Ab3xZ9"
                            << "link" << 120 << false << false << false;
}

void tst_TextFile::removesStaleTemporariesOfItsOwnOnly()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, age);
    QFETCH(bool, otherOwner);
    QFETCH(bool, locked);
    QFETCH(bool, removed);
    if (otherOwner && ::geteuid() != 0)
        QSKIP("only root can give a file to another user");
    writeBytes(path("text"), "Splash: true\r\n");
    writeBytes(path("kept"), "a file a link may lead to\r\n");
    const QByteArray leftover = QFile::encodeName(path(name));
    if (kind == QLatin1String("directory"))
        QCOMPARE(::mkdir(leftover.constData(), 0700), 0);
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(path("kept"), path(name)));
    else
        writeBytes(path(name), "Splash: fa");
    if (otherOwner)
        QVERIFY(giveTo(path(name), OtherUser));
    int holder = -1;
    if (locked) {
        holder = ::open(leftover.constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(holder >= 0 && ::flock(holder, LOCK_EX | LOCK_NB) == 0);
    }
    const timespec then[2] = {{std::time(nullptr) - age, 0}, {std::time(nullptr) - age, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, leftover.constData(), then, AT_SYMLINK_NOFOLLOW), 0);

    platform::WriteTextFile(path("text"), {"Splash: false"});
    if (holder >= 0)
        ::close(holder);

    QCOMPARE(readBytes(path("text")), QByteArray("Splash: false\r\n"));
    struct stat info = {};
    QCOMPARE(::lstat(leftover.constData(), &info) != 0, removed);
    QCOMPARE(readBytes(path("kept")), QByteArray("a file a link may lead to\r\n"));
}

void tst_TextFile::failedWriteLeavesTheOldFileWhole()
{
    const QByteArray old("Splash: true\r\nline 2\r\nline 3\r\nline 4\r\n");
    writeBytes(path("text"), old);

    QString message;
    {
        const FileSizeLimit limit(8);
        message = ioErrorOf([&]() {
            platform::WriteTextFile(path("text"), {"Splash: false", "a", "b", "c"});
        });
    }
    QCOMPARE(message, systemText(EFBIG));
    QCOMPARE(readBytes(path("text")), old);
    QCOMPARE(entries(m_dir->path()), QStringList{"text"});
}

void tst_TextFile::writeFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");

    QTest::newRow("directory") << QStringLiteral("folder") << EISDIR;
    QTest::newRow("full device") << QStringLiteral("full") << ENOSPC;
    QTest::newRow("symlink to a full device") << QStringLiteral("link") << ENOSPC;
}

void tst_TextFile::writeFailures()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    QString expected = systemText(code);
    if (name != QLatin1String("folder")) {
        // A private twin of /dev/full: should the device ever be replaced by a file, it is only ours.
        // A process that may not make one may not create files in /dev either: there the real one is safe.
        if (::mknod(QFile::encodeName(path("full")).constData(), S_IFCHR | 0600, makedev(1, 7)) != 0) {
            if (::geteuid() == 0)
                QSKIP("this file system takes no device node");
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), path("full")));
            // Root owns the real device: an ordinary user's link to it is one of another owner's file.
            expected = linkOfAnotherOwnerText();
        }
        QVERIFY(QFile::link(path("full"), path("link")));
    }
    const QStringList before = entries(m_dir->path());

    QCOMPARE(ioErrorOf([&]() { platform::WriteTextFile(path(name), {"Splash: false"}); }), expected);
    QCOMPARE(entries(m_dir->path()), before);
    QVERIFY(QFileInfo(path("folder")).isDir());
    if (name != QLatin1String("folder")) {
        QVERIFY(isCharacterDevice(QFileInfo(path("full")).canonicalFilePath()));
        QVERIFY(QFileInfo(path("link")).isSymLink());
    }
}

void tst_TextFile::writesInPlaceWhereTheDirectoryTakesNoNewFile()
{
    if (::geteuid() == 0)
        QSKIP("root may create files in any directory");
    writeBytes(path("text"), "Splash: true\r\n");
    writeBytes(path("locked"), "Splash: true\r\n");
    QVERIFY(QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::ReadUser));
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));

    platform::WriteTextFile(path("text"), {"Splash: false"});
    QCOMPARE(readBytes(path("text")), QByteArray("Splash: false\r\n"));
    // Neither a new file nor the file itself can be written.
    QCOMPARE(ioErrorOf([&]() { platform::WriteTextFile(path("locked"), {"Splash: false"}); }),
             systemText(EACCES));
    QCOMPARE(readBytes(path("locked")), QByteArray("Splash: true\r\n"));
    QCOMPARE(entries(m_dir->path()), (QStringList{"locked", "text"}));
}

namespace {
struct stat statOf(const QString &path)
{
    struct stat info = {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}
} // namespace

void tst_TextFile::writesInPlaceKeepingLinksAndOwner_data()
{
    QTest::addColumn<bool>("otherOwner");
    QTest::newRow("a second hard link") << false;
    QTest::newRow("another user's private file") << true;
}

void tst_TextFile::writesInPlaceKeepingLinksAndOwner()
{
    QFETCH(bool, otherOwner);
    writeBytes(path("real"), "Splash: true\r\nkept\r\n");
    if (otherOwner) {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QCOMPARE(::chown(QFile::encodeName(path("real")).constData(), 65534, 65534), 0);
        QCOMPARE(::chmod(QFile::encodeName(path("real")).constData(), 0600), 0);
    } else {
        QCOMPARE(
            ::link(QFile::encodeName(path("real")).constData(), QFile::encodeName(path("other")).constData()),
            0);
    }
    const struct stat before = statOf(path("real"));

    platform::WriteTextFile(path("real"), {"Splash: false", "kept"});
    const struct stat after = statOf(path("real"));
    QCOMPARE(readBytes(path("real")), QByteArray("Splash: false\r\nkept\r\n"));
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_nlink, before.st_nlink);
    if (!otherOwner)
        QCOMPARE(readBytes(path("other")), QByteArray("Splash: false\r\nkept\r\n"));
    QCOMPARE(entries(m_dir->path()), (otherOwner ? QStringList{"real"} : QStringList{"other", "real"}));
}

void tst_TextFile::failedWriteKeepsTheOldBytes_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("hardLinked");
    QTest::addColumn<int>("code");
    QTest::newRow("file size limit, written in place") << "limit" << true << EFBIG;
    QTest::newRow("I/O error, written in place") << "io" << true << EIO;
    QTest::newRow("I/O error, replaced") << "io" << false << EIO;
    QTest::newRow("full disk, written in place") << "full" << true << ENOSPC;
    QTest::newRow("full disk, replaced") << "full" << false << ENOSPC;
    // The directory cannot take a new file, the file itself is writable.
    QTest::newRow("full disk without a free inode") << "inodes" << false << ENOSPC;
}

void tst_TextFile::failedWriteKeepsTheOldBytes()
{
    QFETCH(QString, fault);
    QFETCH(bool, hardLinked);
    QFETCH(int, code);
    // Four lines in a 4 KiB file: line 4 is the one a cut-short rewrite loses.
    QByteArray old = "Splash: true\r\n" + QByteArray(4000, '2') + "\r\nline 3\r\n";
    old += QByteArray(4096 - old.size() - 2, '4') + "\r\n";
    const QByteArrayList lines = {"Splash: false", QByteArray(6000, '2'), "line 3",
                                  old.mid(old.size() - 70, 68)};

    std::unique_ptr<SmallFileSystem> small;
    QString dir = m_dir->path();
    if (fault == QLatin1String("full") || fault == QLatin1String("inodes")) {
        small = std::make_unique<SmallFileSystem>("size=64k,nr_inodes=64");
        if (!small->isMounted())
            QSKIP("this machine lets no test mount a file system");
        dir = small->path();
    }
    const QString file = dir + QStringLiteral("/text");
    writeBytes(file, old);
    if (hardLinked)
        QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(dir + "/link").constData()),
                 0);
    if (small)
        small->fillUp(fault == QLatin1String("inodes"));
    const QStringList before = entries(dir);

    QString message;
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (fault == QLatin1String("limit"))
            limit = std::make_unique<FileSizeLimit>(old.size() + 100);
        if (fault == QLatin1String("io"))
            syscallfaults::failNextSync(EIO);
        message = ioErrorOf([&]() { platform::WriteTextFile(file, lines); });
    }
    QCOMPARE(message, systemText(code));
    QCOMPARE(readBytes(file), old);
    if (hardLinked)
        QCOMPARE(readBytes(dir + "/link"), old);
    QCOMPARE(entries(dir), before);
}

void tst_TextFile::readsADeviceInBoundedLines()
{
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path("zero")));
    // A safety stop: without a bound of its own the reader would eat memory for ever.
    const long long stop = 64LL * 1024 * 1024;
    syscallfaults::limitFileReads(stop);
    platform::TextFileReader reader;
    reader.open(path("zero"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(reader.readLine(), QByteArray(1024 * 1024, '\0'));
    reader.close();
    QVERIFY2(syscallfaults::fileBytesRead() <= 4 * 1024 * 1024 + 4096,
             qPrintable(QString::number(syscallfaults::fileBytesRead())));
}

void tst_TextFile::opensAPipeWithoutWaiting()
{
    QCOMPARE(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    QVERIFY(QFile::link(path("pipe"), path("link")));
    std::atomic<bool> done = false;
    QByteArray line = "unread";
    std::thread reading([&]() {
        try {
            platform::TextFileReader reader;
            reader.open(path("link"));
            line = reader.readLine();
            reader.close();
        } catch (const platform::EInOutError &) {
        }
        done = true;
    });
    for (int i = 0; i < 300 && !done; ++i)
        QTest::qSleep(10);
    const bool waited = !done;
    if (waited) {
        // Lets the blocked open go, so that the test can end.
        const int writer = ::open(QFile::encodeName(path("pipe")).constData(), O_WRONLY);
        ::close(writer);
    }
    reading.join();
    QVERIFY(!waited);
    // No one writes to the pipe: it reads as an empty file.
    QCOMPARE(line, QByteArray());
}

QTEST_GUILESS_MAIN(tst_TextFile)
#include "tst_textfile.moc"
