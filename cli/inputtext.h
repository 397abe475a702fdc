// Text that comes from outside (arguments, input lines): decoded without losing a byte, and quoted for a
// message so that it can neither forge a line nor steer the terminal.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace cli {

// UTF-8 as text; a byte that is not part of valid UTF-8 becomes the lone surrogate U+DC00 + byte, so no
// colour reads it and QuoteInput can show it as it came.
QString DecodeInput(QByteArrayView bytes);

// The text between single quotes: backslash, control and format characters escaped (\n, \x1b, \u202e),
// a byte DecodeInput kept as \xNN; past 60 characters it is cut and "..." follows the closing quote.
QString QuoteInput(QStringView text);
// The same in UTF-8, as a message writes it; a short text of plain ASCII, a colour's as a rule, is quoted
// without a QString on the way.
QByteArray QuoteInputUtf8(QStringView text);

} // namespace cli
