#include "colour/hexformat.h"

namespace colour {

void PutTwoHexDigits(int byte, char16_t *to)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    const int b = byte & 0xFF;
    to[0] = char16_t(digits[b >> 4]);
    to[1] = char16_t(digits[b & 0x0F]);
}

QString TwoHexDigits(int byte)
{
    char16_t text[2];
    PutTwoHexDigits(byte, text);
    return QString(reinterpret_cast<const QChar *>(text), 2);
}

QString RGBToHexSS(TColor color)
{
    char16_t text[7] = {u'#'};
    PutTwoHexDigits(color.red(), text + 1);
    PutTwoHexDigits(color.green(), text + 3);
    PutTwoHexDigits(color.blue(), text + 5);
    return QString(reinterpret_cast<const QChar *>(text), 7);
}

QString RGBToHex(TColor color)
{
    return QLatin1Char('"') + RGBToHexSS(color) + QLatin1String("\" ");
}

} // namespace colour
