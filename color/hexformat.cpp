#include "color/hexformat.h"

namespace color {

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

std::optional<qint64> ParseHex(QStringView digits, qint64 cap)
{
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        int digit = 0;
        if (u >= '0' && u <= '9')
            digit = u - '0';
        else if (u >= 'a' && u <= 'f')
            digit = u - 'a' + 10;
        else if (u >= 'A' && u <= 'F')
            digit = u - 'A' + 10;
        else
            return std::nullopt;
        value = value > (cap - digit) / 16 ? cap : value * 16 + digit;
    }
    return value;
}

} // namespace color
