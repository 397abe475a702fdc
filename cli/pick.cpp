#include "cli/pick.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace cli {

namespace {

// Beside the command in the build; in the program's own directory once installed.
QString PickerPath()
{
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString &place : {QStringLiteral("huemill-pick"), QStringLiteral(HUEMILL_PICK_INSTALLED)}) {
        const QFileInfo candidate(here.filePath(place));
        if (candidate.isExecutable())
            return candidate.absoluteFilePath();
    }
    return {};
}

} // namespace

PickResult PickFromScreen(int notation)
{
    const QString picker = PickerPath();
    if (picker.isEmpty())
        return {PickResult::Failed, QStringLiteral("huemill-pick is not installed beside huemill-color")};
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(picker, {QString::number(notation)});
    if (!process.waitForStarted() || !process.waitForFinished(-1))
        return {PickResult::Failed,
                QStringLiteral("huemill-pick could not be run: ") + process.errorString()};
    if (process.exitStatus() != QProcess::NormalExit)
        return {PickResult::Failed, QStringLiteral("huemill-pick stopped without a colour")};
    switch (process.exitCode()) {
    case 0:
        return {PickResult::Picked, QString::fromUtf8(process.readAllStandardOutput()).trimmed()};
    case 1:
        return {PickResult::Cancelled, {}};
    default:
        break;
    }
    QString reason = QString::fromUtf8(process.readAllStandardError()).trimmed();
    // Its last line is its own; what the toolkit said before it is not for the user.
    reason = reason.section(QLatin1Char('\n'), -1);
    if (reason.isEmpty())
        reason = QStringLiteral("huemill-pick could not pick a colour");
    return {PickResult::Failed, reason};
}

} // namespace cli
