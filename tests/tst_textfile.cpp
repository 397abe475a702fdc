// The platform's text files: line ends, Ctrl+Z, past-the-end reads, CR LF writing and its safe replacement.
#include "platform/errors.h"
#include "platform/textfile.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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
    void failedWriteLeavesTheOldFileWhole();
    void writeFailures_data();
    void writeFailures();
    void writesInPlaceWhereTheDirectoryTakesNoNewFile();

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
    QTest::newRow("LF alone is a character") << QByteArray("one\ntwo\n") << QByteArrayList{"one\ntwo\n"};
    QTest::newRow("LF before a CR stays") << QByteArray("a\n\r\nb") << QByteArrayList{"a\n", "b"};
    QTest::newRow("only one LF belongs to a CR") << QByteArray("a\r\n\nb\r\n") << QByteArrayList{"a", "\nb"};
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
    if (name != QLatin1String("folder")) {
        // A private twin of /dev/full: should the device ever be replaced by a file, it is only ours.
        // A process that may not make one may not create files in /dev either: there the real one is safe.
        if (::mknod(QFile::encodeName(path("full")).constData(), S_IFCHR | 0600, makedev(1, 7)) != 0) {
            if (::geteuid() == 0)
                QSKIP("this file system takes no device node");
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), path("full")));
        }
        QVERIFY(QFile::link(path("full"), path("link")));
    }
    const QStringList before = entries(m_dir->path());

    QCOMPARE(ioErrorOf([&]() { platform::WriteTextFile(path(name), {"Splash: false"}); }), systemText(code));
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

QTEST_GUILESS_MAIN(tst_TextFile)
#include "tst_textfile.moc"
