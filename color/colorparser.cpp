#include "color/colorparser.h"

#include "color/colornames.h"
#include "color/colorspace.h"
#include "color/cssreader.h"
#include "color/hexformat.h"

#include <QList>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace color {
namespace {

const QLatin1String Accepted(AcceptedColorForms);

// The value of the hex digits, or -1 when one is not a hex digit.
qint64 hexValue(QStringView digits)
{
    return ParseHex(digits).value_or(-1);
}

ColorReading refused(QString why)
{
    return {std::nullopt, std::move(why), std::nullopt};
}

ColorReading notAColor()
{
    return refused(QLatin1String("is not a colour; expected ") + Accepted);
}

ColorReading notOpaque()
{
    return refused(QStringLiteral("is not opaque; expected a colour without transparency"));
}

ColorReading rgb(int red, int green, int blue)
{
    return {TColor::fromRgb(red, green, blue), {}, std::nullopt};
}

// CSS rounds to the nearest integer, halves up. The slack keeps a half that floating point computes as
// a hair below it (hsl(120 100% 25%) is green 127.5) from rounding down.
double cssRound(double v)
{
    return std::floor(v + 0.5 + 1e-9);
}

// Twelve or sixteen bits per channel come down to eight with rounding, as the toolkit's colour does.
int fromSixteenBits(qint64 v)
{
    return int((v + 128 - ((v + 128) >> 8)) >> 8);
}

// The forms after "#": 3, 4, 6 and 8 digits as CSS reads them (alpha last), and the toolkit's 9 and 12.
ColorReading readHash(QStringView digits)
{
    if (digits.size() > 12 || hexValue(digits) < 0)
        return notAColor();
    auto channel = [&](int index, int width) { return int(hexValue(digits.mid(index * width, width))); };
    switch (digits.size()) {
    case 3:
    case 4:
        if (digits.size() == 4 && channel(3, 1) != 0xF)
            return notOpaque();
        return rgb(channel(0, 1) * 17, channel(1, 1) * 17, channel(2, 1) * 17);
    case 6:
    case 8:
        if (digits.size() == 8 && channel(3, 2) != 0xFF)
            return notOpaque();
        return rgb(channel(0, 2), channel(1, 2), channel(2, 2));
    case 9: {
        auto wide = [&](int index) {
            return fromSixteenBits((channel(index, 3) << 4) | (channel(index, 3) >> 8));
        };
        return rgb(wide(0), wide(1), wide(2));
    }
    case 12:
        return rgb(fromSixteenBits(channel(0, 4)), fromSixteenBits(channel(1, 4)),
                   fromSixteenBits(channel(2, 4)));
    default:
        return notAColor();
    }
}

// Three whole numbers split by commas, blanks allowed around each: Huemill's own "r,g,b".
ColorReading readTriple(QStringView inside)
{
    const QList<QStringView> parts = inside.split(QLatin1Char(','));
    if (parts.size() != 3)
        return notAColor();
    int channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        QStringView part = parts.at(i).trimmed();
        const bool negative = part.startsWith(QLatin1Char('-'));
        if (negative)
            part = part.mid(1);
        if (part.isEmpty())
            return notAColor();
        int value = 0;
        for (QChar c : part) {
            if (c.unicode() < '0' || c.unicode() > '9')
                return notAColor();
            // Anything above 255 is out of range however long it is.
            value = std::min(value * 10 + (c.unicode() - '0'), 256);
        }
        if (negative || value > 255)
            return refused(QStringLiteral("has a channel out of range; expected 0 to 255 for each"));
        channels[i] = value;
    }
    return rgb(channels[0], channels[1], channels[2]);
}

ColorReading fromCss(const CssColorReading &css)
{
    if (!css.color)
        return refused(css.problem);
    if (css.color->alphaMissing || css.color->alpha < 1)
        return notOpaque();
    const SrgbColor srgb = ToSrgbColor(css.color->space, css.color->coords);
    return {srgb.color, {}, srgb.mappedBy};
}

// A number as hsl() text shows it: digits with that many after the point.
struct Decimal
{
    qint64 digits;
    int decimals;

    static qint64 scale(int decimals)
    {
        qint64 s = 1;
        for (int i = 0; i < decimals; ++i)
            s *= 10;
        return s;
    }
    // Rounded as CSS rounds; a value of wrap, as a hue of 360, is 0.
    static Decimal rounded(double v, int decimals, qint64 wrap = 0)
    {
        const qint64 s = scale(decimals);
        const qint64 n = qint64(cssRound(v * double(s)));
        return {wrap && n == wrap * s ? 0 : n, decimals};
    }
    // What the reader makes of the text: both the digits and the power of ten are exact doubles, and
    // their quotient is rounded once, as the reading of the text is.
    double value() const { return double(digits) / double(scale(decimals)); }
    void appendTo(QString &text) const
    {
        std::array<char16_t, 24> reversed{};
        std::size_t n = 0;
        for (qint64 v = digits; v > 0 || n <= std::size_t(decimals); v /= 10)
            reversed.at(n++) = char16_t(u'0' + v % 10);
        while (n > 0) {
            text += QChar(reversed.at(--n));
            if (n == std::size_t(decimals) && n > 0)
                text += QLatin1Char('.');
        }
    }
};

// The colour that hsl(h, s%, l%) with these numbers reads as, by the reader's own road.
TColor readHslBack(const std::array<Decimal, 3> &hsl)
{
    return ToSrgbColor(ColorSpace::Hsl, {hsl[0].value(), hsl[1].value(), hsl[2].value()}).color;
}

bool isKeyword(QStringView t, std::initializer_list<const char *> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&](const char *w) { return t.compare(QLatin1String(w), Qt::CaseInsensitive) == 0; });
}

} // namespace

ColorReading ReadColor(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.startsWith(QLatin1Char('#')))
        return readHash(t.mid(1));
    if (t.size() == 6 && hexValue(t) >= 0)
        return readHash(t);
    if (t.contains(QLatin1Char('(')) || t.contains(QLatin1Char('\\')) || t.contains(QLatin1String("/*")))
        return fromCss(ReadCssColor(t));
    if (t.contains(QLatin1Char(',')))
        return readTriple(t);
    if (const std::optional<TColor> named = NamedColorValue(t))
        return {named, {}, std::nullopt};
    if (isKeyword(t, {"transparent"}))
        return notOpaque();
    if (isKeyword(t, {"currentcolor"}))
        return refused(QLatin1String("is the colour of the text around it; expected a colour of its own: ") +
                       Accepted);
    // CSS Color 4's system colours and the older ones it keeps as aliases.
    if (isKeyword(t, {"accentcolor",
                      "accentcolortext",
                      "activetext",
                      "buttonborder",
                      "buttonface",
                      "buttontext",
                      "canvas",
                      "canvastext",
                      "field",
                      "fieldtext",
                      "graytext",
                      "highlight",
                      "highlighttext",
                      "linktext",
                      "mark",
                      "marktext",
                      "selecteditem",
                      "selecteditemtext",
                      "visitedtext",
                      "activeborder",
                      "activecaption",
                      "appworkspace",
                      "background",
                      "buttonhighlight",
                      "buttonshadow",
                      "captiontext",
                      "inactiveborder",
                      "inactivecaption",
                      "inactivecaptiontext",
                      "infobackground",
                      "infotext",
                      "menu",
                      "menutext",
                      "scrollbar",
                      "threeddarkshadow",
                      "threedface",
                      "threedhighlight",
                      "threedlightshadow",
                      "threedshadow",
                      "window",
                      "windowframe",
                      "windowtext"}))
        return refused(QLatin1String("is a system colour, which each desktop sets; expected ") + Accepted);
    return notAColor();
}

ColorReading ReadLiteral(TLanguage language, QStringView text)
{
    const Notation &notation = Notations.at(std::size_t(language));
    auto refuse = [&] {
        return refused(QLatin1String("is not ") + QLatin1String(notation.literalName) +
                       QLatin1String(" literal; expected ") + LiteralPattern(language) +
                       QLatin1String(", such as ") +
                       FormatColor(language, TColor::fromRgb(0xC8, 0x64, 0x32)));
    };
    const QLatin1String prefix(notation.literalPrefix);
    const QLatin1String suffix(notation.suffix);
    QStringView t = text.trimmed();
    if (!t.startsWith(prefix, Qt::CaseInsensitive))
        return refuse();
    t = t.mid(prefix.size());
    if (!suffix.isEmpty() && t.endsWith(suffix))
        t.chop(suffix.size());
    if (t.isEmpty() || t.size() > notation.literalDigits ||
        (notation.exactDigits && t.size() != notation.literalDigits))
        return refuse();
    const qint64 value = hexValue(t);
    if (value < 0 || value > 0xFFFFFF)
        return refuse();
    const int high = int(value >> 16) & 0xFF;
    const int middle = int(value >> 8) & 0xFF;
    const int low = int(value) & 0xFF;
    if (notation.order == ChannelOrder::RedFirst)
        return rgb(high, middle, low);
    return rgb(low, middle, high);
}

QString LiteralPattern(TLanguage language)
{
    return FormatNotation(language, u"RR", u"GG", u"BB");
}

ColorReading ReadColor(QStringView text, std::optional<TLanguage> from)
{
    return from ? ReadLiteral(*from, text) : ReadColor(text);
}

ColorReading ReadShownColor(QStringView text, TLanguage shown)
{
    const QLatin1String prefix(Notations.at(std::size_t(shown)).literalPrefix);
    // "#" starts CSS's own forms, which the HTML literal is one of.
    if (prefix != QLatin1String("#") && text.trimmed().startsWith(prefix, Qt::CaseInsensitive))
        return ReadLiteral(shown, text);
    return ReadColor(text);
}

QString FormatRgbFunction(TColor color)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

QString FormatHslFunction(TColor color)
{
    const Coords hsl = FromSrgbColor(color, ColorSpace::Hsl);
    const double hue = hsl[0];
    // The fewest decimals in all that read back as the colour, with the hue's kept fewest, then the
    // saturation's. No colour needs more than three in all.
    constexpr int MostDecimals = 6;
    std::array<Decimal, 3> shown{};
    const auto text = [&] {
        QString t;
        t.reserve(32);
        t += QLatin1String("hsl(");
        shown[0].appendTo(t);
        t += QLatin1String(", ");
        shown[1].appendTo(t);
        t += QLatin1String("%, ");
        shown[2].appendTo(t);
        t += QLatin1String("%)");
        return t;
    };
    for (int total = 0; total <= 3 * MostDecimals; ++total) {
        for (int h = std::max(0, total - 2 * MostDecimals); h <= std::min(total, MostDecimals); ++h) {
            for (int s = std::max(0, total - h - MostDecimals); s <= std::min(total - h, MostDecimals); ++s) {
                shown = {Decimal::rounded(hue, h, 360), Decimal::rounded(hsl[1], s),
                         Decimal::rounded(hsl[2], total - h - s)};
                if (readHslBack(shown) == color)
                    return text();
            }
        }
    }
    return text();
}

std::optional<TLanguage> ParseLanguage(QStringView name)
{
    for (const Notation &n : Notations) {
        if (name.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0 ||
            (*n.alias && name.compare(QLatin1String(n.alias), Qt::CaseInsensitive) == 0))
            return n.language;
    }
    return std::nullopt;
}

QString LanguageName(TLanguage language)
{
    return QLatin1String(Notations.at(std::size_t(language)).name);
}

QString LanguageNames(QLatin1String extra)
{
    QStringList names;
    for (const Notation &n : Notations)
        names.append(QLatin1String(n.name));
    if (!extra.isEmpty())
        names.append(extra);
    const QString last = names.takeLast();
    return names.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
}

} // namespace color
