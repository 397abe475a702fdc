#include "colour/colorparser.h"

#include "colour/colornames.h"
#include "colour/hexformat.h"

#include <QList>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace colour {
namespace {

const QLatin1String Accepted(AcceptedColorForms);
const QLatin1String HueUnits("the hue a number of degrees or with deg, grad, rad or turn");

// The value of the hex digits, or -1 when one is not a hex digit.
qint64 hexValue(QStringView digits)
{
    return ParseHex(digits).value_or(-1);
}

ColorReading refused(QString why)
{
    return {std::nullopt, std::move(why)};
}

ColorReading notAColor()
{
    return refused(QLatin1String("is not a colour; expected ") + Accepted);
}

ColorReading notOpaque()
{
    return refused(QStringLiteral("is not opaque; expected a colour without transparency"));
}

ColorReading notSrgb()
{
    return refused(QLatin1String("is not an sRGB colour; expected ") + Accepted);
}

ColorReading tooLarge()
{
    return refused(QStringLiteral(
        "has a number too large to compute with; expected numbers from -1.79e308 to 1.79e308"));
}

ColorReading hueTooLarge()
{
    return refused(QStringLiteral(
        "has a hue too large to compute with; expected a hue from -1.79e308 to 1.79e308 degrees"));
}

ColorReading rgb(int red, int green, int blue)
{
    return {TColor::fromRgb(red, green, blue), {}};
}

// CSS rounds to the nearest integer, halves up. The slack keeps a half that floating point computes as
// a hair below it (hsl(120 100% 25%) is green 127.5) from rounding down.
double cssRound(double v)
{
    return std::floor(v + 0.5 + 1e-9);
}

// Clamped while still a double: a channel of 2^31 or more has no int to be.
int channelOf(double v)
{
    return int(cssRound(std::clamp(v, 0.0, 255.0)));
}

int byteOf(double unit)
{
    return channelOf(unit * 255);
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

// One argument of a colour function: a number, a percentage, an angle (in degrees) or the keyword none.
struct Component
{
    enum Kind
    {
        Number,
        Percent,
        Angle,
        None
    } kind;
    double value;
};

std::optional<Component> readComponent(QStringView token)
{
    if (token.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return Component{Component::None, 0};
    // CSS's <number>: a sign, digits with at most one point, an exponent; then a unit or "%".
    qsizetype i = 0;
    auto digits = [&] {
        const qsizetype start = i;
        while (i < token.size() && token[i].unicode() >= '0' && token[i].unicode() <= '9')
            ++i;
        return i > start;
    };
    if (i < token.size() && (token[i] == QLatin1Char('+') || token[i] == QLatin1Char('-')))
        ++i;
    bool any = digits();
    if (i < token.size() && token[i] == QLatin1Char('.')) {
        ++i;
        if (!digits())
            return std::nullopt;
        any = true;
    }
    if (!any)
        return std::nullopt;
    if (i + 1 < token.size() && (token[i] == QLatin1Char('e') || token[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (token[j] == QLatin1Char('+') || token[j] == QLatin1Char('-'))
            ++j;
        if (j < token.size() && token[j].isDigit()) {
            i = j;
            digits();
        }
    }
    // The number's form is known good: a failure is an overflow, which gives an infinity for the readers
    // to refuse, or an underflow, which gives 0.
    const double value = token.first(i).toDouble();
    const QStringView unit = token.mid(i);
    if (unit.isEmpty())
        return Component{Component::Number, value};
    if (unit == QLatin1String("%"))
        return Component{Component::Percent, value};
    constexpr std::array<std::pair<const char *, double>, 4> angles{
        {{"deg", 1.0}, {"grad", 0.9}, {"rad", 180 / std::numbers::pi}, {"turn", 360.0}}};
    for (const auto &[name, degrees] : angles) {
        if (unit.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return Component{Component::Angle, value * degrees};
    }
    return std::nullopt;
}

// The arguments of a function: three components and, when given, the alpha.
struct Arguments
{
    std::array<Component, 3> channels;
    std::optional<Component> alpha;
    bool legacy; // the comma syntax, where none is not allowed and rgb() takes no mix of kinds
    // A number beyond a double's range; an angle too large in degrees is the hue's to refuse.
    bool tooLarge;
};

std::optional<Arguments> readArguments(QStringView inside)
{
    Arguments args{};
    // Four at most: a longer list is refused when its fifth is seen, however long the text.
    QVarLengthArray<QStringView, 4> tokens;
    const auto add = [&](QStringView token) {
        if (tokens.size() == 4)
            return false;
        tokens.append(token);
        return true;
    };
    if (inside.contains(QLatin1Char(','))) {
        args.legacy = true;
        for (QStringView part : inside.tokenize(QChar(u',')))
            if (!add(part.trimmed()))
                return std::nullopt;
        if (tokens.size() < 3)
            return std::nullopt;
    } else {
        const qsizetype slash = inside.indexOf(QLatin1Char('/'));
        if (slash >= 0 && inside.indexOf(QLatin1Char('/'), slash + 1) >= 0)
            return std::nullopt;
        for (QStringView t :
             (slash < 0 ? inside : inside.first(slash)).tokenize(QChar(u' '), Qt::SkipEmptyParts)) {
            for (QStringView u : t.tokenize(QChar(u'\t'), Qt::SkipEmptyParts))
                if (!add(u))
                    return std::nullopt;
        }
        if (tokens.size() != 3)
            return std::nullopt;
        if (slash >= 0)
            tokens.append(inside.sliced(slash + 1).trimmed());
    }
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const std::optional<Component> c = readComponent(tokens.at(i));
        if (!c || (args.legacy && c->kind == Component::None))
            return std::nullopt;
        if (c->kind != Component::Angle && !std::isfinite(c->value))
            args.tooLarge = true;
        if (i < 3)
            args.channels.at(std::size_t(i)) = *c;
        else
            args.alpha = c;
    }
    return args;
}

bool opaque(const std::optional<Component> &alpha)
{
    if (!alpha)
        return true;
    return (alpha->kind == Component::Percent ? alpha->value / 100 : alpha->value) >= 1;
}

// Refused as a percentage; an angle beyond a double in degrees is the caller's to refuse.
std::optional<double> hue(const Component &c)
{
    if (c.kind == Component::Percent)
        return std::nullopt;
    const double h = std::fmod(c.value, 360.0);
    return h < 0 ? h + 360 : h;
}

// A percentage, or in the space syntax a number, as a fraction from 0 to 1.
std::optional<double> fraction(const Component &c, bool legacy)
{
    if (c.kind == Component::Angle || (legacy && c.kind != Component::Percent))
        return std::nullopt;
    return std::clamp(c.value / 100, 0.0, 1.0);
}

// CSS Color 4's hslToRgb, each channel from 0 to 1.
std::array<double, 3> hslToRgb(double h, double s, double l)
{
    auto f = [&](double n) {
        const double k = std::fmod(n + h / 30, 12.0);
        const double a = s * std::min(l, 1 - l);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

ColorReading fromUnits(const std::array<double, 3> &c)
{
    return rgb(byteOf(c[0]), byteOf(c[1]), byteOf(c[2]));
}

ColorReading expected(const char *form)
{
    return refused(QLatin1String("is not a colour; expected ") + QLatin1String(form));
}

ColorReading readRgb(const Arguments &a)
{
    const auto bad = [] { return expected("rgb(r, g, b) or rgb(r g b), each 0 to 255 or 0% to 100%"); };
    int channels[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const Component &c = a.channels.at(i);
        if (c.kind == Component::Angle || (a.legacy && c.kind != a.channels[0].kind))
            return bad();
        const double v = c.kind == Component::Percent ? std::clamp(c.value, 0.0, 100.0) * 255 / 100 : c.value;
        channels[i] = channelOf(v);
    }
    if (a.alpha && a.alpha->kind == Component::Angle)
        return bad();
    if (!opaque(a.alpha))
        return notOpaque();
    return rgb(channels[0], channels[1], channels[2]);
}

ColorReading readHsl(const Arguments &a)
{
    const std::optional<double> h = hue(a.channels[0]);
    const std::optional<double> s = fraction(a.channels[1], a.legacy);
    const std::optional<double> l = fraction(a.channels[2], a.legacy);
    if (!h || !s || !l || (a.alpha && a.alpha->kind == Component::Angle))
        return refused(QLatin1String("is not a colour; expected hsl(h, s%, l%) or hsl(h s% l%), ") +
                       HueUnits);
    if (!std::isfinite(a.channels[0].value))
        return hueTooLarge();
    if (!opaque(a.alpha))
        return notOpaque();
    return fromUnits(hslToRgb(*h, *s, *l));
}

ColorReading readHwb(const Arguments &a)
{
    const std::optional<double> h = hue(a.channels[0]);
    const std::optional<double> w = fraction(a.channels[1], false);
    const std::optional<double> b = fraction(a.channels[2], false);
    if (a.legacy || !h || !w || !b || (a.alpha && a.alpha->kind == Component::Angle))
        return refused(QLatin1String("is not a colour; expected hwb(h w% b%), ") + HueUnits);
    if (!std::isfinite(a.channels[0].value))
        return hueTooLarge();
    if (!opaque(a.alpha))
        return notOpaque();
    // CSS Color 4's hwbToRgb.
    if (*w + *b >= 1) {
        const double grey = *w / (*w + *b);
        return fromUnits({grey, grey, grey});
    }
    std::array<double, 3> c = hslToRgb(*h, 1, 0.5);
    for (double &v : c)
        v = v * (1 - *w - *b) + *w;
    return fromUnits(c);
}

// color(srgb r g b): the one predefined space that is sRGB itself, in gamut from 0 to 1 (or 100%).
ColorReading readColorFunction(QStringView inside)
{
    inside = inside.trimmed();
    const QLatin1String srgb("srgb");
    if (!inside.startsWith(srgb, Qt::CaseInsensitive) || inside.size() == srgb.size() ||
        !inside[srgb.size()].isSpace())
        return notSrgb();
    const std::optional<Arguments> a = readArguments(inside.mid(srgb.size()));
    if (!a || a->legacy)
        return expected("color(srgb r g b), each 0 to 1 or 0% to 100%");
    if (a->tooLarge)
        return tooLarge();
    std::array<double, 3> c{};
    for (std::size_t i = 0; i < 3; ++i) {
        const Component &k = a->channels.at(i);
        if (k.kind == Component::Angle || (a->alpha && a->alpha->kind == Component::Angle))
            return expected("color(srgb r g b), each 0 to 1 or 0% to 100%");
        c.at(i) = k.kind == Component::Percent ? k.value / 100 : k.value;
        if (c.at(i) < 0 || c.at(i) > 1)
            return notSrgb();
    }
    if (!opaque(a->alpha))
        return notOpaque();
    return fromUnits(c);
}

ColorReading readFunction(QStringView name, QStringView inside)
{
    auto is = [&](const char *n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    if (is("color"))
        return readColorFunction(inside);
    for (const char *other : {"lab", "lch", "oklab", "oklch", "device-cmyk", "color-mix"}) {
        if (is(other))
            return notSrgb();
    }
    const bool isRgb = is("rgb") || is("rgba");
    const bool isHsl = is("hsl") || is("hsla");
    if (!isRgb && !isHsl && !is("hwb"))
        return notAColor();
    const std::optional<Arguments> a = readArguments(inside);
    if (!a) {
        if (isRgb)
            return expected("rgb(r, g, b) or rgb(r g b), each 0 to 255 or 0% to 100%");
        if (isHsl)
            return refused(QLatin1String("is not a colour; expected hsl(h, s%, l%) or hsl(h s% l%), ") +
                           HueUnits);
        return refused(QLatin1String("is not a colour; expected hwb(h w% b%), ") + HueUnits);
    }
    if (a->tooLarge)
        return tooLarge();
    return isRgb ? readRgb(*a) : isHsl ? readHsl(*a) : readHwb(*a);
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
    const Component h{Component::Number, hsl[0].value()};
    const Component s{Component::Percent, hsl[1].value()};
    const Component l{Component::Percent, hsl[2].value()};
    return *fromUnits(hslToRgb(*hue(h), *fraction(s, true), *fraction(l, true))).color;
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
    if (const qsizetype open = t.indexOf(QLatin1Char('(')); open > 0) {
        if (!t.endsWith(QLatin1Char(')')))
            return notAColor();
        return readFunction(t.first(open).trimmed(), t.sliced(open + 1, t.size() - open - 2));
    }
    if (t.contains(QLatin1Char(',')))
        return readTriple(t);
    if (const std::optional<TColor> named = NamedColorValue(t))
        return {named, {}};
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
    // CSS Color 4's rgbToHsl.
    const double r = color.red() / 255.0;
    const double g = color.green() / 255.0;
    const double b = color.blue() / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double light = (min + max) / 2;
    const double d = max - min;
    double hue = 0;
    double sat = 0;
    if (d != 0) {
        sat = (light == 0 || light == 1) ? 0 : (max - light) / std::min(light, 1 - light);
        if (max == r)
            hue = (g - b) / d + (g < b ? 6 : 0);
        else if (max == g)
            hue = (b - r) / d + 2;
        else
            hue = (r - g) / d + 4;
        hue *= 60;
    }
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
                shown = {Decimal::rounded(hue, h, 360), Decimal::rounded(sat * 100, s),
                         Decimal::rounded(light * 100, total - h - s)};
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

} // namespace colour
