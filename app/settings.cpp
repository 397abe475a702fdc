#include "app/settings.h"

#include "platform/services.h"
#include "platform/textfile.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>

namespace {

const QByteArray SplashOffLine = QByteArrayLiteral("Splash: false");
const QByteArray SplashOnLine = QByteArrayLiteral("Splash: true");

} // namespace

QString SettingsFilePath()
{
    const QString executable = platform::services().executablePath();
    const qsizetype separator = executable.lastIndexOf(QLatin1Char('/'));
    return executable.left(qMax<qsizetype>(separator, 0)) + QStringLiteral("/huemill.ini");
}

bool ReadSplashSetting()
{
    return !SplashTurnedOff(SettingsFilePath());
}

bool SplashTurnedOff(const QString &path)
{
    if (!QFileInfo::exists(path))
        return false;
    platform::TextFileReader reader;
    reader.open(path);
    const QByteArray first = reader.readLine();
    reader.close();
    return first == SplashOffLine;
}

bool RewriteSplashSetting(const QString &path, bool splashOn)
{
    if (!QFileInfo::exists(path))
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
