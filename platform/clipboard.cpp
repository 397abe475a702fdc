/*
 * Passes text and mime data to and from Qt's clipboard, which needs a QGuiApplication to exist.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

void SetClipboardText(const QString &text)
{
    // Not deleted here, because setMimeData takes ownership of it.
    auto *data = new QMimeData;
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}

QString ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void SetClipboardData(QMimeData *data)
{
    QGuiApplication::clipboard()->setMimeData(data);
}

const QMimeData *ClipboardData()
{
    return QGuiApplication::clipboard()->mimeData();
}

} // namespace platform
