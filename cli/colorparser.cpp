#include "cli/colorparser.h"

#include "cli/colornames.h"
#include "cli/inputtext.h"

#include <algorithm>
#include <array>

namespace cli {
namespace {

constexpr std::array<const char *, 5> LanguageNames = {"html", "java", "c", "vb", "pascal"};

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The value of the hex digits, or -1 when one is not a hex digit.
qint64 hexValue(QStringView digits)
{
    qint64 value = 0;
    for (QChar c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return -1;
        value = value * 16 + d;
    }
    return value;
}

ColorReading refused(QStringView text, const char *why)
{
    return {std::nullopt, QuoteInput(text) + QLatin1String(why)};
}

ColorReading notAColor(QStringView text)
{
    return refused(text,
                   " is not a colour; expected #RRGGBB, #RGB, RRGGBB, rgb(r, g, b), r,g,b or a colour name");
}

// Twelve or sixteen bits per channel come down to eight with rounding, as the toolkit's colour does.
int fromSixteenBits(qint64 v)
{
    return int((v + 128 - ((v + 128) >> 8)) >> 8);
}

// The forms after "#": 3, 6, 8 (alpha first), 9 and 12 digits.
ColorReading readHash(QStringView text, QStringView digits)
{
    if (digits.size() > 12 || hexValue(digits) < 0)
        return notAColor(text);
    auto channel = [&](int index, int width) { return hexValue(digits.mid(index * width, width)); };
    switch (digits.size()) {
    case 3:
        return {TColor::fromRgb(int(channel(0, 1)) * 17, int(channel(1, 1)) * 17, int(channel(2, 1)) * 17),
                {}};
    case 6:
        return {TColor::fromRgb(int(channel(0, 2)), int(channel(1, 2)), int(channel(2, 2))), {}};
    case 8:
        if (channel(0, 2) != 0xFF)
            return refused(text, " is not opaque; expected a colour without transparency");
        return {TColor::fromRgb(int(channel(1, 2)), int(channel(2, 2)), int(channel(3, 2))), {}};
    case 9: {
        auto wide = [&](int index) {
            return fromSixteenBits((channel(index, 3) << 4) | (channel(index, 3) >> 8));
        };
        return {TColor::fromRgb(wide(0), wide(1), wide(2)), {}};
    }
    case 12:
        return {TColor::fromRgb(fromSixteenBits(channel(0, 4)), fromSixteenBits(channel(1, 4)),
                                fromSixteenBits(channel(2, 4))),
                {}};
    default:
        return notAColor(text);
    }
}

// Three whole numbers split by commas, blanks allowed around each: "r,g,b" and the inside of "rgb(...)".
ColorReading readTriple(QStringView text, QStringView inside)
{
    const QList<QStringView> parts = inside.split(QLatin1Char(','));
    if (parts.size() != 3)
        return notAColor(text);
    int channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        QStringView part = parts.at(i).trimmed();
        const bool negative = part.startsWith(QLatin1Char('-'));
        if (negative)
            part = part.mid(1);
        if (part.isEmpty())
            return notAColor(text);
        int value = 0;
        for (QChar c : part) {
            if (c.unicode() < '0' || c.unicode() > '9')
                return notAColor(text);
            // Anything above 255 is out of range however long it is.
            value = std::min(value * 10 + (c.unicode() - '0'), 256);
        }
        if (negative || value > 255)
            return refused(text, " has a channel out of range; expected 0 to 255 for each");
        channels[i] = value;
    }
    return {TColor::fromRgb(channels[0], channels[1], channels[2]), {}};
}

} // namespace

ColorReading ReadColor(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.startsWith(QLatin1Char('#')))
        return readHash(text, t.mid(1));
    if (t.size() == 6 && hexValue(t) >= 0)
        return readHash(text, t);
    if (t.startsWith(QLatin1String("rgb"), Qt::CaseInsensitive)) {
        const QStringView rest = t.mid(3).trimmed();
        if (rest.startsWith(QLatin1Char('(')) && rest.endsWith(QLatin1Char(')')))
            return readTriple(text, rest.mid(1, rest.size() - 2));
    }
    if (t.contains(QLatin1Char(',')))
        return readTriple(text, t);
    if (const std::optional<TColor> named = NamedColorValue(t))
        return {named, {}};
    if (t.compare(QLatin1String("transparent"), Qt::CaseInsensitive) == 0)
        return refused(text, " is not opaque; expected a colour without transparency");
    return notAColor(text);
}

ColorReading ReadLiteral(TLanguage language, QStringView text)
{
    struct Form
    {
        const char *prefix;
        int maxDigits;
        const char *suffix; // may be left out
        const char *expected;
    };
    static constexpr std::array<Form, 5> Forms = {{
        {"#", 6, "", " is not an HTML literal; expected #RRGGBB, such as #C86432"},
        {"0x", 6, "", " is not a Java literal; expected 0xRRGGBB, such as 0xC86432"},
        {"0x", 6, "", " is not a C literal; expected 0xBBGGRR, such as 0x3264C8"},
        {"&H", 6, "&", " is not a Visual Basic literal; expected &HBBGGRR&, such as &H3264C8&"},
        {"$", 8, "", " is not a Pascal literal; expected $00BBGGRR, such as $003264C8"},
    }};
    const colour::Notation &notation = colour::Notations.at(std::size_t(language));
    const Form &form = Forms.at(std::size_t(language));
    QStringView t = text.trimmed();
    if (!t.startsWith(QLatin1String(form.prefix), Qt::CaseInsensitive))
        return refused(text, form.expected);
    t = t.mid(qsizetype(qstrlen(form.prefix)));
    if (*form.suffix && t.endsWith(QLatin1String(form.suffix)))
        t.chop(qsizetype(qstrlen(form.suffix)));
    // An HTML colour is six digits; the others are numbers, so leading zeros may go.
    const bool exact = language == langHTML;
    if (t.isEmpty() || (exact && t.size() != 6) || t.size() > form.maxDigits)
        return refused(text, form.expected);
    const qint64 value = hexValue(t);
    if (value < 0 || value > 0xFFFFFF)
        return refused(text, form.expected);
    const int high = int(value >> 16) & 0xFF;
    const int middle = int(value >> 8) & 0xFF;
    const int low = int(value) & 0xFF;
    if (notation.order == colour::ChannelOrder::RedFirst)
        return {TColor::fromRgb(high, middle, low), {}};
    return {TColor::fromRgb(low, middle, high), {}};
}

ColorReading ReadColor(QStringView text, std::optional<TLanguage> from)
{
    return from ? ReadLiteral(*from, text) : ReadColor(text);
}

std::optional<TLanguage> ParseLanguage(QStringView name)
{
    for (std::size_t i = 0; i < LanguageNames.size(); ++i) {
        if (name.compare(QLatin1String(LanguageNames[i]), Qt::CaseInsensitive) == 0)
            return TLanguage(i);
    }
    if (name.compare(QLatin1String("c++"), Qt::CaseInsensitive) == 0)
        return langC;
    if (name.compare(QLatin1String("delphi"), Qt::CaseInsensitive) == 0)
        return langPascal;
    return std::nullopt;
}

QString LanguageName(TLanguage language)
{
    return QLatin1String(LanguageNames.at(std::size_t(language)));
}

} // namespace cli
