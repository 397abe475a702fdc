// The settings file beside the executable: the splash decision, the menu item's reading and the toggle's
// rewrite.
#include "app/settings.h"
#include "platform/errors.h"
#include "support/fake_services.h"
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
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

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
    void settingsPathThatIsNoRegularFile_data();
    void settingsPathThatIsNoRegularFile();

private:
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("huemill.ini")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_Settings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    installFakeServices()->exePath = m_dir->filePath(QStringLiteral("huemill"));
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
    QTest::newRow("LF-only lines are one line")
        << true << QByteArray("Splash: false\nA\nB\nC\n") << true << off + blank3 << on + blank3;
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
    QCOMPARE(SettingsFilePath(), settingsPath());
    if (exists)
        writeBytes(settingsPath(), file);

    QCOMPARE(ReadSplashSetting(), splash);
    QCOMPARE(SplashTurnedOff(settingsPath()), !splash);

    QCOMPARE(RewriteSplashSetting(settingsPath(), !splash), exists);
    if (!exists) {
        QCOMPARE(entries(m_dir->path()), QStringList());
        return;
    }
    QCOMPARE(readBytes(settingsPath()), toggled);
    QCOMPARE(ReadSplashSetting(), !splash);

    QVERIFY(RewriteSplashSetting(settingsPath(), splash));
    QCOMPARE(readBytes(settingsPath()), toggledBack);
    QCOMPARE(ReadSplashSetting(), splash);
    QCOMPARE(entries(m_dir->path()), QStringList{"huemill.ini"});
}

void tst_Settings::settingsPathThatIsADirectoryFailsEveryUse()
{
    // Opens for no one as a file, root included.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("huemill.ini")));

    QCOMPARE(ioErrorOf([]() { ReadSplashSetting(); }), systemText(EISDIR));
    QCOMPARE(ioErrorOf([this]() { SplashTurnedOff(settingsPath()); }), systemText(EISDIR));
    QCOMPARE(ioErrorOf([this]() { RewriteSplashSetting(settingsPath(), false); }), systemText(EISDIR));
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
        message = ioErrorOf([this]() { RewriteSplashSetting(settingsPath(), false); });
    }
    QCOMPARE(message, systemText(EFBIG));
    QCOMPARE(readBytes(settingsPath()), old);
    QCOMPARE(entries(m_dir->path()), QStringList{"huemill.ini"});
    QVERIFY(!SplashTurnedOff(settingsPath()));
}

void tst_Settings::settingsPathThatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("target");
    // The toggle's outcome: the system's description of its failure, empty when it writes.
    QTest::addColumn<QString>("toggleError");
    QTest::newRow("a pipe no one writes to") << "pipe" << systemText(ENXIO);
    QTest::newRow("an endless device") << "/dev/zero" << QString();
    QTest::newRow("an empty device") << "/dev/null" << QString();
}

void tst_Settings::settingsPathThatIsNoRegularFile()
{
    QFETCH(QString, target);
    QFETCH(QString, toggleError);
    if (target == QLatin1String("pipe")) {
        target = m_dir->filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    }
    QVERIFY(QFile::link(target, settingsPath()));
    // A safety stop for an endless device: a reader without a bound of its own would stop here.
    syscallfaults::limitDeviceReads(64LL * 1024 * 1024);

    std::atomic<bool> done = false;
    bool splash = false;
    bool rewritten = false;
    QString decisionError, error;
    std::thread work([&]() {
        decisionError = ioErrorOf([&]() { splash = ReadSplashSetting(); });
        error = ioErrorOf([&]() { rewritten = RewriteSplashSetting(settingsPath(), false); });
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
    const long long deviceRead = syscallfaults::deviceBytesRead();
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

QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_settings.moc"
