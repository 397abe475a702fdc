#include "colour/hexformat.h"

namespace colour {

QString TwoHexDigits(int byte)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    const int b = byte & 0xFF;
    const QChar text[2] = {QLatin1Char(digits[b >> 4]), QLatin1Char(digits[b & 0x0F])};
    return QString(text, 2);
}

QString RGBToHexSS(TColor color)
{
    return QLatin1Char('#') + TwoHexDigits(color.red()) + TwoHexDigits(color.green()) +
           TwoHexDigits(color.blue());
}

QString RGBToHex(TColor color)
{
    return QLatin1Char('"') + RGBToHexSS(color) + QLatin1String("\" ");
}

} // namespace colour
