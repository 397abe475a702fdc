#include "app/settings.h"

#include "platform/services.h"
#include "platform/textfile.h"

#include <QByteArray>
#include <QList>

namespace {

const QByteArray SplashOffLine = QByteArrayLiteral("Splash: false");
const QByteArray SplashOnLine = QByteArrayLiteral("Splash: true");

} // namespace

QByteArray SettingsFilePath()
{
    const QByteArray executable = platform::services().executablePath();
    const qsizetype separator = executable.lastIndexOf('/');
    return executable.left(qMax<qsizetype>(separator, 0)) + QByteArrayLiteral("/huemill.ini");
}

bool ReadSplashSetting()
{
    return !SplashTurnedOff(SettingsFilePath());
}

bool SplashTurnedOff(const QByteArray &path)
{
    if (!platform::FileExists(path))
        return false;
    platform::TextFileReader reader;
    reader.open(path);
    const QByteArray first = reader.readLine();
    reader.close();
    return first == SplashOffLine;
}

bool RewriteSplashSetting(const QByteArray &path, bool splashOn)
{
    if (!platform::FileExists(path))
        return false;
    QList<QByteArray> lines;
    platform::TextFileReader reader;
    reader.open(path);
    reader.readLine();
    for (int i = 0; i < 3; ++i)
        lines.append(reader.readLine());
    reader.close();
    lines.prepend(splashOn ? SplashOnLine : SplashOffLine);
    platform::WriteTextFile(path, lines);
    return true;
}
