// The settings file beside the executable: the splash decision, the menu item's reading and the toggle's
// rewrite.
#include "app/mainform.h"
#include "app/settings.h"
#include "platform/application.h"
#include "platform/errors.h"
#include "support/fakeservices.h"
#include "support/files.h"
#include "support/seeds.h"
#include "support/syscallfaults.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const QByteArray SplashOff("Splash: false");
const QByteArray SplashOn("Splash: true");

// Where the reader cuts a line, so that a huge file costs no more than the lines asked for.
constexpr qsizetype LineLimit = 1024 * 1024;

// The file's first lines as the format defines them, written apart from the program's reader: Ctrl+Z ends
// the text, a CR, an LF or a CR LF ends a line, a line is cut at 1 MiB and its rest is the next one, and
// past the end come empty lines.
QByteArrayList modelLines(const QByteArray &bytes, int count)
{
    const qsizetype end = bytes.indexOf('\x1A');
    const QByteArray text = end < 0 ? bytes : bytes.left(end);
    QByteArrayList lines;
    qsizetype start = 0;
    while (lines.size() < count && start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != '\r' && text.at(end) != '\n')
            ++end;
        if (end - start >= LineLimit) {
            lines.append(text.mid(start, LineLimit));
            start += LineLimit;
            continue;
        }
        lines.append(text.mid(start, end - start));
        start = end + 1;
        if (end < text.size() && text.at(end) == '\r' && start < text.size() && text.at(start) == '\n')
            ++start;
    }
    while (lines.size() < count)
        lines.append(QByteArray());
    return lines;
}

// Settings files as they come: random bytes rich in CR, LF, Ctrl+Z and NUL, lines that end across the
// reader's 4096-byte chunks, now and then a very long line, fewer or more than four lines, and first lines
// that miss "Splash: false" by a letter, a case or a blank.
class SettingsFileMaker
{
public:
    explicit SettingsFileMaker(quint32 seed) : m_random(seed) {}

    // A file of exactly four CR LF lines whose first line is one the toggle writes.
    bool fourLines = false;

    QByteArray next()
    {
        fourLines = pick(8) == 0;
        const int lines = fourLines ? 4 : pick(8);
        QByteArray bytes;
        for (int i = 0; i < lines; ++i) {
            bytes += i == 0 ? firstLine() : line(bytes.size());
            bytes += fourLines ? QByteArray("\r\n") : ending();
        }
        if (!fourLines && pick(4) == 0)
            bytes += noise(pick(64));
        return bytes;
    }

private:
    int pick(int bound) { return int(m_random.bounded(bound)); }

    QByteArray firstLine()
    {
        if (fourLines)
            return pick(2) ? SplashOff : SplashOn;
        QByteArray text = pick(2) ? SplashOff : SplashOn;
        switch (pick(6)) {
        case 0:
            return text;
        case 1: {
            const int at = pick(int(text.size()));
            text[at] = char(text.at(at) ^ 0x20);
            return text;
        }
        case 2:
            return text.insert(pick(int(text.size()) + 1), pick(2) ? ' ' : char(pick(256)));
        case 3:
            return text.remove(pick(int(text.size())), 1);
        case 4:
            return text + line(text.size());
        default:
            return line(0);
        }
    }

    // A line that starts at offset at of the file.
    QByteArray line(qsizetype at)
    {
        if (fourLines) {
            QByteArray text = noise(pick(40));
            return text.replace('\r', 'r').replace('\n', 'n').replace('\x1A', 'z');
        }
        switch (pick(16)) {
        case 0:
        case 1: {
            // Its end lies on the last byte of one of the reader's chunks, or one byte beside it, so that
            // a CR LF can straddle two reads.
            const qsizetype end = 4096 * (1 + pick(2)) - 2 + pick(3);
            return QByteArray(std::max<qsizetype>(end - at, 0), 'e');
        }
        case 2:
            return pick(50) == 0 ? QByteArray(100000 + pick(2000000), 'L')
                                 : QByteArray(5000 + pick(20000), 'l');
        default:
            return noise(pick(24));
        }
    }

    QByteArray ending()
    {
        static const char *const endings[] = {"\r\n", "\r\n", "\r", "\n", "\n\r", "\r\r\n", "\x1A", "\0", ""};
        const char *chosen = endings[pick(9)];
        return QByteArray(chosen, chosen[0] == '\0' ? 1 : qsizetype(std::strlen(chosen)));
    }

    QByteArray noise(int size)
    {
        static const char special[] = {'\r', '\n', '\x1A', '\0', ' ', 'S', ':'};
        QByteArray bytes(size, Qt::Uninitialized);
        for (char &c : bytes)
            c = pick(3) == 0 ? special[pick(7)] : char(pick(256));
        return bytes;
    }

    QRandomGenerator m_random;
};

constexpr char RealServicesChild[] = "HUEMILL_TEST_REAL_SERVICES";

// Run as a copy of this test in a directory of its own, with the desktop's services: the start-up decision
// and a toggle on the settings file beside the copy. 0 when the file said "Splash: false" and was rewritten.
int runRealServicesChild()
{
    try {
        if (ReadSplashSetting())
            return 2;
        if (!RewriteSplashSetting(SettingsFilePath(), true))
            return 3;
    } catch (const platform::EInOutError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}

// Puts a copy of the running executable at path: a hard link where the file system allows one.
bool placeCopyOfThisExecutable(const QByteArray &path)
{
    if (::link("/proc/self/exe", path.constData()) == 0)
        return true;
    QFile self(QStringLiteral("/proc/self/exe"));
    const int out = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0700);
    if (out < 0 || !self.open(QIODevice::ReadOnly))
        return false;
    bool ok = true;
    while (ok && !self.atEnd()) {
        const QByteArray chunk = self.read(1 << 20);
        ok = !chunk.isEmpty() && ::write(out, chunk.constData(), size_t(chunk.size())) == chunk.size();
    }
    return ::close(out) == 0 && ok;
}

} // namespace

class tst_Settings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_dir.reset(); }

    void splashSettingAndToggle_data();
    void splashSettingAndToggle();
    void settingsPathThatIsADirectoryFailsEveryUse();
    void failedRewriteLeavesTheFileWhole();
    void settingsPathThatIsHugeOrNoRegularFile_data();
    void settingsPathThatIsHugeOrNoRegularFile();
    void executableInADirectoryNamedByNoValidText();
    void fuzzedFilesKeepTheRules_data();
    void fuzzedFilesKeepTheRules();
    void toggleUnderInjectedFaults_data();
    void toggleUnderInjectedFaults();

private:
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("huemill.ini")); }
    QByteArray settingsFile() const { return QFile::encodeName(settingsPath()); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_Settings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    installFakeServices()->exePath = QFile::encodeName(m_dir->filePath(QStringLiteral("huemill")));
}

void tst_Settings::splashSettingAndToggle_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("splash");
    // The file after one toggle, and after toggling back.
    QTest::addColumn<QByteArray>("toggled");
    QTest::addColumn<QByteArray>("toggledBack");

    const QByteArray blank3("\r\n\r\n\r\n");
    const QByteArray on("Splash: true\r\n");
    const QByteArray off("Splash: false\r\n");
    const QByteArray longLine(100000, 'x');
    const QByteArray eightBit("\xE9t\xE9\r\na\0b\r\n\xFF\r\n", 13);

    QTest::newRow("no file") << false << QByteArray() << true << QByteArray() << QByteArray();
    QTest::newRow("empty file") << true << QByteArray() << true << off + blank3 << on + blank3;
    QTest::newRow("Splash: false") << true << off << false << on + blank3 << off + blank3;
    QTest::newRow("Splash: false, no line end")
        << true << QByteArray("Splash: false") << false << on + blank3 << off + blank3;
    QTest::newRow("one line Splash: true") << true << on << true << off + blank3 << on + blank3;
    QTest::newRow("lower-case s") << true << QByteArray("splash: false\r\n") << true << off + blank3
                                  << on + blank3;
    QTest::newRow("upper-case F") << true << QByteArray("Splash: False\r\n") << true << off + blank3
                                  << on + blank3;
    QTest::newRow("missing blank") << true << QByteArray("Splash:false\r\n") << true << off + blank3
                                   << on + blank3;
    QTest::newRow("trailing blank") << true << QByteArray("Splash: false \r\n") << true << off + blank3
                                    << on + blank3;
    QTest::newRow("Splash: false, LF")
        << true << QByteArray("Splash: false\n") << false << on + blank3 << off + blank3;
    QTest::newRow("LF-only lines") << true << QByteArray("Splash: false\nA\nB\nC\n") << false
                                   << on + "A\r\nB\r\nC\r\n"
                                   << off + "A\r\nB\r\nC\r\n";
    QTest::newRow("CR, LF and CR LF mixed")
        << true << QByteArray("Splash: false\nA\rB\r\nC\n") << false << on + "A\r\nB\r\nC\r\n"
        << off + "A\r\nB\r\nC\r\n";
    QTest::newRow("LF inside line 1")
        << true << QByteArray("Splash:\n false\r\n") << true << off + " false\r\n\r\n\r\n"
        << on + " false\r\n\r\n\r\n";
    QTest::newRow("CR-only lines") << true << QByteArray("Splash: false\rA\rB\rC\r") << false
                                   << on + "A\r\nB\r\nC\r\n"
                                   << off + "A\r\nB\r\nC\r\n";
    QTest::newRow("Ctrl+Z ends the file") << true
                                          << off + "A\r\n\x1A"
                                                   "B\r\nC\r\n"
                                          << false << on + "A\r\n\r\n\r\n"
                                          << off + "A\r\n\r\n\r\n";
    QTest::newRow("Ctrl+Z inside line 1") << true
                                          << QByteArray("Splash: fa\x1A"
                                                        "lse\r\n")
                                          << true << off + blank3 << on + blank3;
    QTest::newRow("six lines become four") << true << on + "2\r\n3\r\n4\r\n5\r\n6\r\n"
                                           << true << off + "2\r\n3\r\n4\r\n"
                                           << on + "2\r\n3\r\n4\r\n";
    QTest::newRow("four lines, on, come back") << true << on + "A\r\nB\r\nC\r\n"
                                               << true << off + "A\r\nB\r\nC\r\n"
                                               << on + "A\r\nB\r\nC\r\n";
    QTest::newRow("four lines, off, come back") << true << off + "A\r\n\r\nC\r\n"
                                                << false << on + "A\r\n\r\nC\r\n"
                                                << off + "A\r\n\r\nC\r\n";
    QTest::newRow("8-bit lines kept") << true << off + eightBit << false << on + eightBit << off + eightBit;
    QTest::newRow("line of any length kept") << true << on + longLine + "\r\n"
                                             << true << off + longLine + "\r\n\r\n\r\n"
                                             << on + longLine + "\r\n\r\n\r\n";
}

void tst_Settings::splashSettingAndToggle()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, file);
    QFETCH(bool, splash);
    QFETCH(QByteArray, toggled);
    QFETCH(QByteArray, toggledBack);
    QCOMPARE(SettingsFilePath(), settingsFile());
    if (exists)
        writeBytes(settingsPath(), file);

    QCOMPARE(ReadSplashSetting(), splash);
    QCOMPARE(SplashTurnedOff(settingsFile()), !splash);

    QCOMPARE(RewriteSplashSetting(settingsFile(), !splash), exists);
    if (!exists) {
        QCOMPARE(entries(m_dir->path()), QStringList());
        return;
    }
    QCOMPARE(readBytes(settingsPath()), toggled);
    QCOMPARE(ReadSplashSetting(), !splash);

    QVERIFY(RewriteSplashSetting(settingsFile(), splash));
    QCOMPARE(readBytes(settingsPath()), toggledBack);
    QCOMPARE(ReadSplashSetting(), splash);
    QCOMPARE(entries(m_dir->path()), QStringList{"huemill.ini"});
}

void tst_Settings::settingsPathThatIsADirectoryFailsEveryUse()
{
    // Opens for no one as a file, root included.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("huemill.ini")));

    QCOMPARE(ioErrorOf([]() { ReadSplashSetting(); }), systemText(EISDIR));
    QCOMPARE(ioErrorOf([this]() { SplashTurnedOff(settingsFile()); }), systemText(EISDIR));
    QCOMPARE(ioErrorOf([this]() { RewriteSplashSetting(settingsFile(), false); }), systemText(EISDIR));
    QVERIFY(QFileInfo(settingsPath()).isDir());
    QCOMPARE(entries(m_dir->path()), QStringList{"huemill.ini"});
}

void tst_Settings::failedRewriteLeavesTheFileWhole()
{
    const QByteArray old("Splash: true\r\nline 2\r\nline 3\r\nline 4\r\n");
    writeBytes(settingsPath(), old);

    QString message;
    {
        const FileSizeLimit limit(8);
        message = ioErrorOf([this]() { RewriteSplashSetting(settingsFile(), false); });
    }
    QCOMPARE(message, systemText(EFBIG));
    QCOMPARE(readBytes(settingsPath()), old);
    QCOMPARE(entries(m_dir->path()), QStringList{"huemill.ini"});
    QVERIFY(!SplashTurnedOff(settingsFile()));
}

void tst_Settings::settingsPathThatIsHugeOrNoRegularFile_data()
{
    QTest::addColumn<QString>("target");
    // The toggle's outcome: the system's description of its failure, empty when it writes.
    QTest::addColumn<QString>("toggleError");
    // The devices are root's: a link of another user to them is not written through.
    const QString devicesError = ::geteuid() == 0 ? QString() : linkOfAnotherOwnerText();
    QTest::newRow("a pipe no one writes to") << "pipe" << systemText(ENXIO);
    QTest::newRow("an endless device") << "/dev/zero" << devicesError;
    QTest::newRow("an empty device") << "/dev/null" << devicesError;
    // Once read whole, twice, before any window.
    QTest::newRow("a 64 GiB file of one line") << "huge" << QString();
}

void tst_Settings::settingsPathThatIsHugeOrNoRegularFile()
{
    QFETCH(QString, target);
    QFETCH(QString, toggleError);
    if (target == QLatin1String("pipe")) {
        target = m_dir->filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    }
    if (target == QLatin1String("huge")) {
        target = m_dir->filePath(QStringLiteral("huge"));
        QFile huge(target);
        // Sparse: it costs the disk nothing, and reads as zeros.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(64LL << 30));
    }
    QVERIFY(QFile::link(target, settingsPath()));
    // A safety stop for an endless device or a huge file: a reader without a bound of its own would stop
    // here.
    syscallfaults::limitFileReads(64LL * 1024 * 1024);

    std::atomic<bool> done = false;
    bool splash = false;
    bool rewritten = false;
    QString decisionError, error;
    std::thread work([&]() {
        decisionError = ioErrorOf([&]() { splash = ReadSplashSetting(); });
        error = ioErrorOf([&]() { rewritten = RewriteSplashSetting(settingsFile(), false); });
        done = true;
    });
    for (int i = 0; i < 500 && !done; ++i)
        QTest::qSleep(10);
    const bool hung = !done;
    while (!done && target.endsWith(QLatin1String("pipe"))) {
        // Lets each blocked open go, whichever side it waits for, so that the test can end.
        const int reader = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_NONBLOCK);
        const int writer = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_NONBLOCK);
        QTest::qSleep(10);
        ::close(writer);
        ::close(reader);
    }
    work.join();
    const long long deviceRead = syscallfaults::fileBytesRead();
    syscallfaults::reset();

    QVERIFY(!hung);
    QCOMPARE(decisionError, QString());
    QVERIFY(splash);
    QCOMPARE(error, toggleError);
    QCOMPARE(rewritten, toggleError.isEmpty());
    // The decision reads one line, the toggle four, each cut at 1 MiB.
    QVERIFY2(deviceRead <= 5 * (1024 * 1024 + 4096), qPrintable(QString::number(deviceRead)));
    QVERIFY(QFileInfo(settingsPath()).isSymLink());
}

void tst_Settings::executableInADirectoryNamedByNoValidText()
{
    // Latin-1 bytes, as an old archive or a foreign disk leaves them: no valid UTF-8.
    const QByteArray dir = QFile::encodeName(m_dir->path()) + "/caf\xE9-\xFF";
    QCOMPARE(::mkdir(dir.constData(), 0700), 0);
    const QByteArray settings = dir + "/huemill.ini";
    const QByteArray program = dir + "/huemill";
    // QTemporaryDir removes entries by names it decodes as text, which cannot name this folder again.
    const auto removeFolder = qScopeGuard([&]() {
        ::unlink(program.constData());
        ::unlink(settings.constData());
        ::rmdir(dir.constData());
    });
    const QByteArray old("Splash: false\r\nA\r\nB\r\nC\r\n");
    const int fd = ::open(settings.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, old.constData(), size_t(old.size())), ssize_t(old.size()));
    QCOMPARE(::close(fd), 0);
    QVERIFY(placeCopyOfThisExecutable(program));

    QByteArrayList environment;
    for (char **variable = environ; *variable; ++variable)
        environment.append(*variable);
    environment.append(QByteArray(RealServicesChild) + "=1");
    QList<char *> envp;
    for (QByteArray &variable : environment)
        envp.append(variable.data());
    envp.append(nullptr);
    char *argv[] = {const_cast<char *>(program.constData()), nullptr};
    pid_t child = 0;
    QCOMPARE(::posix_spawn(&child, program.constData(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);

    QVERIFY2(WIFEXITED(status), qPrintable(QString::number(status)));
    // 2: the real file was not read; 3: the toggle found no file to write.
    QCOMPARE(WEXITSTATUS(status), 0);
    QFile written;
    const int in = ::open(settings.constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(in >= 0 && written.open(in, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    QCOMPARE(written.readAll(), QByteArray("Splash: true\r\nA\r\nB\r\nC\r\n"));
}

void tst_Settings::fuzzedFilesKeepTheRules_data()
{
    // A seed that ever finds a fault joins these.
    addSeedRows("HUEMILL_FUZZ_SEED", {1, 20261224, 3735928559u});
}

void tst_Settings::fuzzedFilesKeepTheRules()
{
    // HUEMILL_FUZZ_FILES=100000 for the long run by hand; HUEMILL_FUZZ_SEED replays a run.
    QFETCH(quint32, seed);
    bool sized = false;
    const int files = qEnvironmentVariableIntValue("HUEMILL_FUZZ_FILES", &sized);
    const int count = sized ? files : 3000;
    std::printf("settings fuzz: HUEMILL_FUZZ_SEED=%u HUEMILL_FUZZ_FILES=%d\n", seed, count);
    std::fflush(stdout);

    // The rules are the reader's and the writer's, not the disk's: a memory file system keeps syncs cheap.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()) {
        m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/huemill-fuzz-XXXXXX"));
        QVERIFY(m_dir->isValid());
        installFakeServices()->exePath = QFile::encodeName(m_dir->filePath(QStringLiteral("huemill")));
    }
    SettingsFileMaker maker(seed);
    int fourLineFiles = 0;
    for (int n = 0; n < count; ++n) {
        const QByteArray bytes = maker.next();
        writeBytes(settingsPath(), bytes);
        const QByteArrayList lines = modelLines(bytes, 4);
        const QString where = QStringLiteral("file %1 of seed %2 (%3 bytes, starting %4)")
                                  .arg(n)
                                  .arg(seed)
                                  .arg(bytes.size())
                                  .arg(QString::fromLatin1(bytes.left(48).toHex()));
        const bool off = lines.at(0) == SplashOff;
        if (ReadSplashSetting() == off)
            QFAIL(qPrintable(QStringLiteral("decision differs: ") + where));

        const QByteArray expected = (off ? SplashOn : SplashOff) + "\r\n" + lines.at(1) + "\r\n" +
                                    lines.at(2) + "\r\n" + lines.at(3) + "\r\n";
        if (!RewriteSplashSetting(settingsFile(), off) || readBytes(settingsPath()) != expected)
            QFAIL(qPrintable(QStringLiteral("toggle differs: ") + where));
        if (maker.fourLines) {
            ++fourLineFiles;
            if (!RewriteSplashSetting(settingsFile(), !off) || readBytes(settingsPath()) != bytes)
                QFAIL(qPrintable(QStringLiteral("two toggles differ: ") + where));
        }
    }
    QVERIFY(fourLineFiles > 0);
    QCOMPARE(entries(m_dir->path()), QStringList{"huemill.ini"});
}

void tst_Settings::toggleUnderInjectedFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("hardLinked");
    QTest::newRow("full disk, replaced") << "full" << false;
    QTest::newRow("full disk, written in place") << "full" << true;
    QTest::newRow("read-only directory") << "read-only" << false;
    QTest::newRow("I/O error, replaced") << "io" << false;
    QTest::newRow("I/O error, written in place") << "io" << true;
    QTest::newRow("replaced by a directory between read and rewrite") << "directory" << false;
    // Root's toggle once turned another user's file into four settings lines.
    QTest::newRow("a link to another user's file") << "foreign link" << false;
}

void tst_Settings::toggleUnderInjectedFaults()
{
    QFETCH(QString, fault);
    QFETCH(bool, hardLinked);
    // A settings file of exactly one 4 KiB page: the new first line is one byte longer.
    QByteArray old = "Splash: true\r\nline 2\r\nline 3\r\n";
    old += QByteArray(4096 - old.size() - 2, '4') + "\r\n";
    QByteArray written = "Splash: false\r\n" + old.mid(14);

    std::unique_ptr<SmallFileSystem> small;
    QString dir = m_dir->path();
    if (fault == QLatin1String("full") || fault == QLatin1String("read-only")) {
        small = std::make_unique<SmallFileSystem>("size=64k,nr_inodes=64");
        if (!small->isMounted()) {
            if (::geteuid() == 0)
                QSKIP("this machine lets no test mount a file system, and root writes anywhere else");
            // A directory that takes no new file: the file itself is still written, in place.
            if (fault == QLatin1String("full"))
                QSKIP("a full disk needs a file system of the test's own");
        }
        if (small->isMounted())
            dir = small->path();
    }
    const QString settings = dir + QStringLiteral("/huemill.ini");
    const QString foreign = dir + QStringLiteral("/their-file");
    if (fault == QLatin1String("foreign link")) {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        writeBytes(foreign, old);
        QCOMPARE(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        QVERIFY(QFile::link(foreign, settings));
    } else {
        writeBytes(settings, old);
    }
    if (hardLinked)
        QCOMPARE(
            ::link(QFile::encodeName(settings).constData(), QFile::encodeName(dir + "/link").constData()), 0);
    FakeServices *fake = installFakeServices();
    fake->exePath = QFile::encodeName(dir + QStringLiteral("/huemill"));
    Tmain_form form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *item = form.findChild<QAction *>(QStringLiteral("SplashScreen1"));
    QVERIFY(item && item->isChecked());

    int code = 0;
    QString reason;
    if (fault == QLatin1String("foreign link")) {
        code = EACCES;
        reason = linkOfAnotherOwnerText();
    } else if (fault == QLatin1String("full")) {
        small->fillUp(false);
        code = ENOSPC;
    } else if (fault == QLatin1String("read-only")) {
        if (small && small->isMounted()) {
            QVERIFY(small->makeReadOnly());
            code = EROFS;
        } else {
            QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
        }
    } else if (fault == QLatin1String("io")) {
        syscallfaults::failNextSync(EIO);
        code = EIO;
    } else {
        syscallfaults::afterClosing(settings, [&]() {
            QFile::rename(settings, settings + QStringLiteral(".moved"));
            QDir(dir).mkdir(QStringLiteral("huemill.ini"));
        });
        code = EISDIR;
    }
    const QStringList before = entries(dir);

    item->trigger();
    syscallfaults::reset();
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The program goes on with the new check mark, whatever the file did.
    QVERIFY(form.isVisible());
    QVERIFY(!item->isChecked());
    if (code == 0) {
        QVERIFY(fake->messages.isEmpty());
        QCOMPARE(readBytes(settings), written);
        return;
    }
    QCOMPARE(fake->messages.size(), 1);
    QCOMPARE(fake->messages.first().caption, QStringLiteral("Huemill"));
    QCOMPARE(fake->messages.first().icon, platform::MessageIcon::Error);
    QCOMPARE(fake->messages.first().text,
             platform::ErrorBoxText(reason.isEmpty() ? systemText(code) : reason));
    // The old file whole, never a mix; nothing left beside it.
    if (fault == QLatin1String("directory")) {
        QCOMPARE(entries(dir), (QStringList{"huemill.ini", "huemill.ini.moved"}));
        QCOMPARE(readBytes(settings + QStringLiteral(".moved")), old);
        QVERIFY(entries(settings).isEmpty());
        return;
    }
    QCOMPARE(entries(dir), before);
    QCOMPARE(readBytes(settings), old);
    if (hardLinked)
        QCOMPARE(readBytes(dir + "/link"), old);
    if (fault == QLatin1String("foreign link")) {
        QCOMPARE(QFileInfo(settings).symLinkTarget(), foreign);
        return;
    }

    // Once the fault is gone, the next toggle writes again.
    if (fault == QLatin1String("full"))
        QVERIFY(QFile::remove(dir + QStringLiteral("/fill")));
    if (fault == QLatin1String("read-only"))
        return;
    item->trigger();
    QVERIFY(item->isChecked());
    QCOMPARE(fake->messages.size(), 1);
    QCOMPARE(readBytes(settings), old);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(RealServicesChild))
        return runRealServicesChild();
    platform::TApplication app(argc, argv);
    app.setTitle(QStringLiteral("Huemill"));
    tst_Settings test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_settings.moc"
