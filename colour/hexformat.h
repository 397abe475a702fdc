// A colour as "#RRGGBB" in upper-case hex, quoted for HTML attributes or bare for CSS.
#pragma once

#include "colour/tcolor.h"

#include <QString>

namespace colour {

// Exactly two upper-case hex digits; byte is taken modulo 256.
QString TwoHexDigits(int byte);
// The same two digits into to[0] and to[1], for texts built without temporaries.
void PutTwoHexDigits(int byte, char16_t *to);

// A double quote, "#", red, green, blue, a double quote and a blank: 10 characters.
QString RGBToHex(TColor color);
// "#" and red, green, blue: 7 characters.
QString RGBToHexSS(TColor color);

} // namespace colour
