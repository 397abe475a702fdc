// The system clipboard, as plain text.
#pragma once

#include <QString>

namespace platform {

// Replaces the clipboard's contents with text.
void SetClipboardText(const QString &text);
QString ClipboardText();

} // namespace platform
