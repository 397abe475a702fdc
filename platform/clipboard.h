// The system clipboard: plain text, or data in several forms at once.
#pragma once

#include <QString>

class QMimeData;

namespace platform {

// Replaces the clipboard's contents with text.
void SetClipboardText(const QString &text);
QString ClipboardText();
// Replaces the clipboard's contents with data, which the clipboard then owns.
void SetClipboardData(QMimeData *data);
// What the clipboard holds now, or nullptr; valid until the clipboard changes.
const QMimeData *ClipboardData();

} // namespace platform
