/*
 * Turns one typed text into an opaque colour, or into a message that quotes the text and says what
 * was expected. The general ReadColor tries the forms in a fixed order and leaves the work to
 * readHash, readTriple or the colour names, while ReadLiteral takes prefix, suffix, digit count
 * and channel order from the Notations table. The helpers get the whole text beside the part they
 * parse, because a refusal quotes the input as it came. Nothing is kept between calls.
 */
#include "cli/colorparser.h"

#include "cli/colornames.h"
#include "cli/inputtext.h"
#include "colour/hexformat.h"

#include <algorithm>
#include <array>

namespace cli {
namespace {

// The value of the hex digits, or -1 when one is not a hex digit.
qint64 hexValue(QStringView digits)
{
    return colour::ParseHex(digits).value_or(-1);
}

ColorReading refused(QStringView text, const char *why)
{
    // The reason follows the quote directly, so each one passed in begins with its own blank.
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
    // The subtraction keeps the top in range: 0xFFFF plus 128 is 65663, less 256 is 65407, and the
    // shift gives 255. Without it the shift would give 256.
    return int((v + 128 - ((v + 128) >> 8)) >> 8);
}

// The forms after "#": 3, 6, 8 (alpha first), 9 and 12 digits.
ColorReading readHash(QStringView text, QStringView digits)
{
    // Checking all digits here means that no slice taken by channel below can come back as -1.
    // Twelve digits are 48 bits, which a qint64 holds.
    if (digits.size() > 12 || hexValue(digits) < 0)
        return notAColor(text);
    auto channel = [&](int index, int width) { return hexValue(digits.mid(index * width, width)); };
    switch (digits.size()) {
    case 3:
        // Times 17 doubles a hex digit: A is 10, and 170 is 0xAA.
        return {TColor::fromRgb(int(channel(0, 1)) * 17, int(channel(1, 1)) * 17, int(channel(2, 1)) * 17),
                {}};
    case 6:
        return {TColor::fromRgb(int(channel(0, 2)), int(channel(1, 2)), int(channel(2, 2))), {}};
    case 8:
        // Alpha stands first, so #FFC86432 is read as #C86432, while #C86432FF has the alpha C8
        // and is refused.
        if (channel(0, 2) != 0xFF)
            return refused(text, " is not opaque; expected a colour without transparency");
        return {TColor::fromRgb(int(channel(1, 2)), int(channel(2, 2)), int(channel(3, 2))), {}};
    case 9: {
        // Three digits widen to four by repeating the first at the end: 0xABC becomes 0xABCA,
        // which rounds to 0xAB. So 0xFFF reaches the full 0xFFFF.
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
    // Empty parts count, so "1,,2" passes here and is refused below for its empty middle.
    if (parts.size() != 3)
        return notAColor(text);
    int channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        QStringView part = parts.at(i).trimmed();
        // The sign is taken off so that "-5" is reported as out of range, not as no colour at all.
        // "-0" is refused the same way.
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
        // Judged after the last digit, so "999x" is no colour rather than a channel out of range.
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
    // Only six bare digits count as hex; a bare "abc" goes on to the names.
    if (t.size() == 6 && hexValue(t) >= 0)
        return readHash(text, t);
    if (t.startsWith(QLatin1String("rgb"), Qt::CaseInsensitive)) {
        const QStringView rest = t.mid(3).trimmed();
        // A text without its closing bracket falls through to the comma test, where "rgb(1" fails
        // as a number.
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
    // The language is the index, so the table must stay in the order of the enum.
    const colour::Notation &notation = colour::Notations.at(std::size_t(language));
    auto refuse = [&] {
        return ColorReading{std::nullopt,
                            QuoteInput(text) + QLatin1String(" is not ") +
                                QLatin1String(notation.literalName) + QLatin1String(" literal; expected ") +
                                LiteralPattern(language) + QLatin1String(", such as ") +
                                colour::FormatColor(language, TColor::fromRgb(0xC8, 0x64, 0x32))};
    };
    const QLatin1String prefix(notation.literalPrefix);
    const QLatin1String suffix(notation.suffix);
    QStringView t = text.trimmed();
    if (!t.startsWith(prefix, Qt::CaseInsensitive))
        return refuse();
    t = t.mid(prefix.size());
    // The suffix may be left out, but unlike the prefix it must match in case.
    if (!suffix.isEmpty() && t.endsWith(suffix))
        t.chop(suffix.size());
    // Where exactDigits is not set, leading zeros may be missing: 0xC8 in C is 0x0000C8, the
    // colour #C80000.
    if (t.isEmpty() || t.size() > notation.literalDigits ||
        (notation.exactDigits && t.size() != notation.literalDigits))
        return refuse();
    const qint64 value = hexValue(t);
    // The digit limit comes from the table, so anything above 24 bits is refused here instead of
    // being cut off by the masks.
    if (value < 0 || value > 0xFFFFFF)
        return refuse();
    const int high = int(value >> 16) & 0xFF;
    const int middle = int(value >> 8) & 0xFF;
    const int low = int(value) & 0xFF;
    if (notation.order == colour::ChannelOrder::RedFirst)
        return {TColor::fromRgb(high, middle, low), {}};
    return {TColor::fromRgb(low, middle, high), {}};
}

QString LiteralPattern(TLanguage language)
{
    return colour::FormatNotation(language, u"RR", u"GG", u"BB");
}

ColorReading ReadColor(QStringView text, std::optional<TLanguage> from)
{
    return from ? ReadLiteral(*from, text) : ReadColor(text);
}

std::optional<TLanguage> ParseLanguage(QStringView name)
{
    for (const colour::Notation &n : colour::Notations) {
        // The alias is compared only when there is one; otherwise an empty name would match a
        // notation without an alias.
        if (name.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0 ||
            (*n.alias && name.compare(QLatin1String(n.alias), Qt::CaseInsensitive) == 0))
            return n.language;
    }
    return std::nullopt;
}

QString LanguageName(TLanguage language)
{
    return QLatin1String(colour::Notations.at(std::size_t(language)).name);
}

QString LanguageNames(QLatin1String extra)
{
    QStringList names;
    for (const colour::Notation &n : colour::Notations)
        names.append(QLatin1String(n.name));
    if (!extra.isEmpty())
        names.append(extra);
    const QString last = names.takeLast();
    return names.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
}

} // namespace cli
