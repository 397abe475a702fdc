// Hex digits: a colour as "#RRGGBB" in upper-case hex, quoted for HTML attributes or bare for CSS, and hex
// digits read back.
#pragma once

#include "color/tcolor.h"

#include <QString>
#include <QStringView>
#include <limits>
#include <optional>

namespace color {

// Exactly two upper-case hex digits; byte is taken modulo 256.
QString TwoHexDigits(int byte);
// The same two digits into to[0] and to[1], for texts built without temporaries.
void PutTwoHexDigits(int byte, char16_t *to);

// A double quote, "#", red, green, blue, a double quote and a blank: 10 characters.
QString RGBToHex(TColor color);
// "#" and red, green, blue: 7 characters.
QString RGBToHexSS(TColor color);

// The value of hex digits of either case, at least one; a value past cap reads as cap. Nothing when a
// character is not a hex digit, or there is none.
std::optional<qint64> ParseHex(QStringView digits, qint64 cap = std::numeric_limits<qint64>::max());

} // namespace color
