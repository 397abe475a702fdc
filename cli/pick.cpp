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
    // Its own complaints (the platform's, a sanitizer's) are the user's to read, as any program's are.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(picker, {QString::number(notation)});
    if (!process.waitForStarted() || !process.waitForFinished(-1))
        return {PickResult::Failed,
                QStringLiteral("huemill-pick could not be run: ") + process.errorString()};
    // Its word on the output says how the pick ended, whatever its status.
    const QString answer =
        QString::fromUtf8(process.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
    if (answer.startsWith(QLatin1String("picked ")))
        return {PickResult::Picked, answer.mid(7).trimmed()};
    if (answer == QLatin1String("cancelled"))
        return {PickResult::Cancelled, {}};
    QString reason = answer.startsWith(QLatin1String("failed ")) ? answer.mid(7).trimmed() : QString();
    if (reason.isEmpty())
        reason = QStringLiteral("huemill-pick stopped without a colour");
    return {PickResult::Failed, reason};
}

} // namespace cli
