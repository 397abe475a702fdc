#include "cli/inputtext.h"

namespace cli {
namespace {

constexpr char16_t KeptByte = 0xDC00;
constexpr qsizetype QuotedCharacters = 60;

// The length of the valid UTF-8 sequence at the start of bytes, or 0.
qsizetype sequenceLength(const uchar *bytes, qsizetype available)
{
    const uchar lead = bytes[0];
    qsizetype length = 0;
    uchar low = 0x80; // the range of the second byte, which rules out overlong forms and surrogates
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (available < length || bytes[1] < low || bytes[1] > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

void appendHex(QString &to, char32_t value, int digits)
{
    to += QString::number(uint(value), 16).rightJustified(digits, QLatin1Char('0'));
}

bool shownAsIs(char32_t c)
{
    if (c < 0x20 || c == 0x7F)
        return false;
    if (c < 0x7F)
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

} // namespace

QString DecodeInput(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype ascii = 0;
    while (ascii < size && data[ascii] < 0x80)
        ++ascii;
    // Colours are ASCII; the byte-wise road is for the rest.
    if (ascii == size)
        return QString::fromLatin1(bytes);
    QString text = QString::fromLatin1(bytes.first(ascii));
    text.reserve(size);
    for (qsizetype i = ascii; i < size;) {
        if (data[i] < 0x80) {
            text += QChar(char16_t(data[i++]));
            continue;
        }
        const qsizetype length = sequenceLength(data + i, size - i);
        if (length == 0) {
            text += QChar(char16_t(KeptByte + data[i++]));
            continue;
        }
        text += QString::fromUtf8(bytes.sliced(i, length));
        i += length;
    }
    return text;
}

QString QuoteInput(QStringView text)
{
    QString quoted(QLatin1Char('\''));
    qsizetype characters = 0;
    qsizetype i = 0;
    for (; i < text.size() && characters < QuotedCharacters; ++characters) {
        char32_t c = text.at(i).unicode();
        qsizetype width = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            width = 2;
        }
        const QStringView character = text.sliced(i, width);
        i += width;
        if (c == '\\') {
            quoted += QLatin1String("\\\\");
        } else if (shownAsIs(c)) {
            quoted += character;
        } else if (c == '\n') {
            quoted += QLatin1String("\\n");
        } else if (c == '\r') {
            quoted += QLatin1String("\\r");
        } else if (c == '\t') {
            quoted += QLatin1String("\\t");
        } else if (c < 0x80 || (c >= KeptByte + 0x80 && c <= KeptByte + 0xFF)) {
            quoted += QLatin1String("\\x");
            appendHex(quoted, c & 0xFF, 2);
        } else if (c <= 0xFFFF) {
            quoted += QLatin1String("\\u");
            appendHex(quoted, c, 4);
        } else {
            quoted += QLatin1String("\\U");
            appendHex(quoted, c, 8);
        }
    }
    quoted += QLatin1Char('\'');
    if (i < text.size())
        quoted += QLatin1String("...");
    return quoted;
}

QByteArray QuoteInputUtf8(QStringView text)
{
    if (text.size() > QuotedCharacters)
        return QuoteInput(text).toUtf8();
    QByteArray quoted(text.size() + 2, Qt::Uninitialized);
    char *to = quoted.data();
    *to++ = '\'';
    for (QChar c : text) {
        // What QuoteInput shows as it is and alone: the printable ASCII characters but the backslash.
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F || c.unicode() == '\\')
            return QuoteInput(text).toUtf8();
        *to++ = char(c.unicode());
    }
    *to = '\'';
    return quoted;
}

} // namespace cli
