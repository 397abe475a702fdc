#include "color/cssreader.h"

#include "color/colornames.h"
#include "color/colorparser.h"
#include "color/hexformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace color {
namespace {

// ---- CSS Syntax's tokens, as many as a colour needs ----

struct Token
{
    enum Type : std::uint8_t
    {
        Ident,
        Function, // a name and its "("
        Hash,
        Number,
        Percentage,
        Dimension,
        Whitespace,
        Comma,
        Open,
        Close,
        Delim,
        Other, // a string, a bracket: nothing a colour holds
        End
    } type = End;
    char16_t delim = 0;
    double value = 0;
    // The name of an ident, function or hash, or a dimension's unit, its escapes resolved.
    QStringView name;
};

Token make(Token::Type type, char16_t delim = 0)
{
    Token t;
    t.type = type;
    t.delim = delim;
    return t;
}

bool isNameStart(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}
bool isDigit(char16_t c)
{
    return c >= '0' && c <= '9';
}
bool isName(char16_t c)
{
    return isNameStart(c) || isDigit(c) || c == '-';
}
bool isBlank(char16_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
int hexDigit(char16_t c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class Tokenizer
{
public:
    explicit Tokenizer(QStringView text) : m_text(text) {}

    std::vector<Token> tokens()
    {
        std::vector<Token> out;
        out.reserve(16);
        while (true) {
            const Token t = next();
            out.push_back(t);
            if (t.type == Token::End)
                return out;
        }
    }

private:
    char16_t at(qsizetype i) const { return i < m_text.size() ? m_text[i].unicode() : 0; }
    bool validEscape(qsizetype i) const
    {
        return at(i) == '\\' && i + 1 < m_text.size() && at(i + 1) != '\n';
    }
    bool startsIdent(qsizetype i) const
    {
        if (at(i) == '-')
            return isNameStart(at(i + 1)) || at(i + 1) == '-' || validEscape(i + 1);
        return isNameStart(at(i)) || validEscape(i);
    }
    bool startsNumber(qsizetype i) const
    {
        if (at(i) == '+' || at(i) == '-')
            ++i;
        return isDigit(at(i)) || (at(i) == '.' && isDigit(at(i + 1)));
    }

    // A name; where it holds an escape, its characters are kept apart and the view is of them.
    QStringView name()
    {
        const qsizetype start = m_pos;
        bool escaped = false;
        QString spelled;
        while (m_pos < m_text.size()) {
            const char16_t c = at(m_pos);
            if (isName(c)) {
                if (escaped)
                    spelled += QChar(c);
                ++m_pos;
            } else if (validEscape(m_pos)) {
                if (!escaped)
                    spelled = m_text.sliced(start, m_pos - start).toString();
                escaped = true;
                ++m_pos;
                char32_t code = 0;
                int digits = 0;
                while (digits < 6 && hexDigit(at(m_pos)) >= 0) {
                    code = code * 16 + char32_t(hexDigit(at(m_pos++)));
                    ++digits;
                }
                if (digits > 0) {
                    if (isBlank(at(m_pos)))
                        ++m_pos;
                    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
                        code = 0xFFFD;
                    spelled += QString::fromUcs4(&code, 1);
                } else {
                    spelled += QChar(at(m_pos++));
                }
            } else {
                break;
            }
        }
        if (!escaped)
            return m_text.sliced(start, m_pos - start);
        m_spelled.push_back(std::move(spelled));
        return m_spelled.back();
    }

    double number()
    {
        // At most a few hundred characters: a longer run of digits still reads, through its first ones.
        std::array<char, 400> buffer{};
        std::size_t n = 0;
        const auto take = [&] {
            if (n < buffer.size() - 1)
                buffer.at(n++) = char(at(m_pos));
            ++m_pos;
        };
        bool negative = false;
        if (at(m_pos) == '+' || at(m_pos) == '-') {
            negative = at(m_pos) == '-';
            ++m_pos;
        }
        qsizetype intDigits = 0;
        bool nonZero = false;
        while (isDigit(at(m_pos))) {
            nonZero = nonZero || at(m_pos) != '0';
            if (nonZero)
                ++intDigits;
            take();
        }
        qsizetype leadingZeros = 0;
        if (at(m_pos) == '.' && isDigit(at(m_pos + 1))) {
            take();
            while (isDigit(at(m_pos))) {
                if (!nonZero && at(m_pos) == '0')
                    ++leadingZeros;
                nonZero = nonZero || at(m_pos) != '0';
                take();
            }
        }
        qint64 exponent = 0;
        const qsizetype e = m_pos;
        if ((at(e) == 'e' || at(e) == 'E') &&
            (isDigit(at(e + 1)) || ((at(e + 1) == '+' || at(e + 1) == '-') && isDigit(at(e + 2))))) {
            take();
            const bool negativeExponent = at(m_pos) == '-';
            if (at(m_pos) == '+' || at(m_pos) == '-')
                take();
            while (isDigit(at(m_pos))) {
                exponent = std::min<qint64>(exponent * 10 + (at(m_pos) - '0'), 100000);
                take();
            }
            if (negativeExponent)
                exponent = -exponent;
        }
        double value = 0;
        const auto [end, error] = std::from_chars(buffer.data(), buffer.data() + n, value);
        if (error == std::errc::result_out_of_range || end != buffer.data() + n) {
            // CSS clamps a number beyond the range it can hold; one too small to hold is 0.
            const qint64 magnitude = intDigits > 0 ? intDigits + exponent : exponent - leadingZeros;
            value = nonZero && magnitude > 0 ? std::numeric_limits<double>::max() : 0;
        }
        return negative ? -value : value;
    }

    Token next()
    {
        while (m_pos + 1 < m_text.size() && at(m_pos) == '/' && at(m_pos + 1) == '*') {
            const qsizetype close = m_text.indexOf(u"*/", m_pos + 2);
            m_pos = close < 0 ? m_text.size() : close + 2;
        }
        if (m_pos >= m_text.size())
            return make(Token::End);
        const char16_t c = at(m_pos);
        if (isBlank(c)) {
            while (isBlank(at(m_pos)))
                ++m_pos;
            return make(Token::Whitespace);
        }
        if (startsNumber(m_pos)) {
            Token t = make(Token::Number);
            t.value = number();
            if (startsIdent(m_pos)) {
                t.type = Token::Dimension;
                t.name = name();
            } else if (at(m_pos) == '%') {
                t.type = Token::Percentage;
                ++m_pos;
            }
            return t;
        }
        if (startsIdent(m_pos)) {
            Token t = make(Token::Ident);
            t.name = name();
            if (at(m_pos) == '(') {
                ++m_pos;
                t.type = Token::Function;
            }
            return t;
        }
        ++m_pos;
        switch (c) {
        case '#':
            if (isName(at(m_pos)) || validEscape(m_pos)) {
                Token t = make(Token::Hash);
                t.name = name();
                return t;
            }
            return make(Token::Delim, c);
        case ',':
            return make(Token::Comma);
        case '(':
            return make(Token::Open);
        case ')':
            return make(Token::Close);
        case '"':
        case '\'':
        case '[':
        case ']':
        case '{':
        case '}':
        case ';':
            return make(Token::Other);
        default:
            return make(Token::Delim, c);
        }
    }

    QStringView m_text;
    qsizetype m_pos = 0;
    // Views into these stay good as the vector grows: a moved string keeps its characters where they are.
    std::vector<QString> m_spelled;

public:
    std::vector<QString> takeSpelled() { return std::move(m_spelled); }
};

bool is(QStringView name, const char *word)
{
    return name.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// ---- What the functions take ----

struct Value
{
    enum Kind : std::uint8_t
    {
        Number,
        Percent,
        Angle, // in degrees
        None
    } kind;
    double v;
};

// A channel keyword of a relative colour and its value.
struct Channel
{
    const char *name;
    double value;
};
using Channels = std::array<Channel, 4>;

const char *const RgbForm = "rgb(r, g, b) or rgb(r g b), each 0 to 255 or 0% to 100%";
const char *const HueUnits = "the hue a number of degrees or with deg, grad, rad or turn";
const char *const SpaceNames =
    "srgb, srgb-linear, display-p3, display-p3-linear, a98-rgb, prophoto-rgb, rec2020, xyz, xyz-d50 or "
    "xyz-d65";

struct SpaceName
{
    const char *name;
    ColorSpace space;
};
constexpr std::array<SpaceName, 16> Spaces{{{"srgb", ColorSpace::Srgb},
                                            {"srgb-linear", ColorSpace::SrgbLinear},
                                            {"display-p3", ColorSpace::DisplayP3},
                                            {"display-p3-linear", ColorSpace::DisplayP3Linear},
                                            {"a98-rgb", ColorSpace::A98Rgb},
                                            {"prophoto-rgb", ColorSpace::ProphotoRgb},
                                            {"rec2020", ColorSpace::Rec2020},
                                            {"xyz", ColorSpace::XyzD65},
                                            {"xyz-d50", ColorSpace::XyzD50},
                                            {"xyz-d65", ColorSpace::XyzD65},
                                            {"lab", ColorSpace::Lab},
                                            {"lch", ColorSpace::Lch},
                                            {"oklab", ColorSpace::Oklab},
                                            {"oklch", ColorSpace::Oklch},
                                            {"hsl", ColorSpace::Hsl},
                                            {"hwb", ColorSpace::Hwb}}};
// The first nine are color()'s; color-mix() takes all.
constexpr std::size_t PredefinedSpaces = 10;

std::optional<ColorSpace> spaceNamed(QStringView name, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (is(name, Spaces.at(i).name))
            return Spaces.at(i).space;
    }
    return std::nullopt;
}

// CSS Color 4's analogous components, which a missing one is carried over to when a colour changes space.
enum class Analogy : std::uint8_t
{
    Red,
    Green,
    Blue,
    Lightness,
    Colorfulness,
    Hue,
    OpponentA,
    OpponentB,
    Other
};

std::array<Analogy, 3> analogies(ColorSpace space)
{
    switch (space) {
    case ColorSpace::Lab:
    case ColorSpace::Oklab:
        return {Analogy::Lightness, Analogy::OpponentA, Analogy::OpponentB};
    case ColorSpace::Lch:
    case ColorSpace::Oklch:
        return {Analogy::Lightness, Analogy::Colorfulness, Analogy::Hue};
    case ColorSpace::Hsl:
        return {Analogy::Hue, Analogy::Colorfulness, Analogy::Lightness};
    case ColorSpace::Hwb:
        return {Analogy::Hue, Analogy::Other, Analogy::Other};
    default:
        return {Analogy::Red, Analogy::Green, Analogy::Blue};
    }
}

Coords present(const CssColor &c)
{
    Coords v = c.coords;
    for (std::size_t i = 0; i < 3; ++i) {
        if (c.missing.at(i))
            v.at(i) = 0;
    }
    return v;
}

CssColor convert(const CssColor &c, ColorSpace to)
{
    // Within its own space every missing component stays missing, hwb()'s whiteness and blackness too,
    // which have no analogue to be carried over to.
    if (c.space == to)
        return c;
    CssColor out = c;
    out.space = to;
    out.coords = ConvertColor(c.space, to, present(c));
    out.missing = {};
    const std::array<Analogy, 3> from = analogies(c.space);
    const std::array<Analogy, 3> into = analogies(to);
    for (std::size_t i = 0; i < 3; ++i) {
        if (!c.missing.at(i) || from.at(i) == Analogy::Other)
            continue;
        for (std::size_t j = 0; j < 3; ++j) {
            if (into.at(j) == from.at(i))
                out.missing.at(j) = true;
        }
    }
    return out;
}

double normalHue(double h)
{
    // calc(infinity) names no angle: CSS takes it as 0deg. A number too large to hold is the largest one,
    // and turns like any other.
    if (!std::isfinite(h))
        return 0;
    const double r = std::fmod(h, 360.0);
    return r < 0 ? r + 360 : r;
}

// CSS censors NaN at the end of a calculation to 0. An infinity stays one until it is used: a hue takes it
// as 0deg, every other component clamps it.
double censored(double v)
{
    return std::isnan(v) ? 0 : v;
}

class Reader
{
public:
    Reader(const std::vector<Token> &tokens) : m_tokens(tokens) {}

    CssColorReading readWhole()
    {
        skipBlanks();
        std::optional<CssColor> c = color(true);
        if (c) {
            skipBlanks();
            if (peek().type != Token::End) {
                c.reset();
                fail("is not a colour; expected one colour alone");
            }
        }
        if (!c && m_problem.isEmpty())
            fail(QLatin1String("is not a colour; expected ") + QLatin1String(AcceptedColorForms));
        return {c, c ? QString() : m_problem};
    }

private:
    const Token &peek() const { return m_tokens.at(m_pos); }
    const Token &take()
    {
        const Token &t = m_tokens.at(m_pos);
        if (t.type != Token::End)
            ++m_pos;
        return t;
    }
    bool skipBlanks()
    {
        bool any = false;
        while (peek().type == Token::Whitespace) {
            ++m_pos;
            any = true;
        }
        return any;
    }
    // A ")" or the end of the text, which closes what is open.
    bool close()
    {
        skipBlanks();
        if (peek().type == Token::End)
            return true;
        if (peek().type != Token::Close)
            return false;
        ++m_pos;
        return true;
    }
    void fail(const QString &why)
    {
        if (m_problem.isEmpty())
            m_problem = why;
    }
    void fail(const char *why) { fail(QLatin1String(why)); }
    void expected(const char *form, const char *more = nullptr)
    {
        QString why = QLatin1String("is not a colour; expected ") + QLatin1String(form);
        if (more)
            why += QLatin1String(", ") + QLatin1String(more);
        fail(why);
    }
    bool deeper()
    {
        if (++m_depth > MostNesting) {
            fail(QStringLiteral("nests functions more than %1 deep; expected at most %1").arg(MostNesting));
            return false;
        }
        return true;
    }

    // ---- colours ----

    std::optional<CssColor> color(bool topLevel = false)
    {
        const Token &t = peek();
        if (t.type == Token::Hash) {
            ++m_pos;
            return hash(t.name);
        }
        if (t.type == Token::Ident) {
            ++m_pos;
            // Huemill's leniency: "rgb (" as "rgb(".
            if (topLevel) {
                const qsizetype at = m_pos;
                skipBlanks();
                if (peek().type == Token::Open) {
                    ++m_pos;
                    return function(t.name);
                }
                m_pos = at;
            }
            return keyword(t.name);
        }
        if (t.type == Token::Function) {
            ++m_pos;
            return function(t.name);
        }
        return std::nullopt;
    }

    std::optional<CssColor> hash(QStringView digits)
    {
        std::array<int, 4> v{0, 0, 0, 255};
        const auto at = [&](qsizetype i, qsizetype width) { return int(*ParseHex(digits.sliced(i, width))); };
        if (!ParseHex(digits) ||
            (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)) {
            fail("is not a colour; expected #RGB, #RGBA, #RRGGBB or #RRGGBBAA");
            return std::nullopt;
        }
        const qsizetype width = digits.size() <= 4 ? 1 : 2;
        for (qsizetype i = 0; i < digits.size() / width; ++i)
            v.at(std::size_t(i)) = width == 1 ? at(i, 1) * 17 : at(i * 2, 2);
        return CssColor{ColorSpace::Srgb, {v[0] / 255.0, v[1] / 255.0, v[2] / 255.0}, {}, v[3] / 255.0};
    }

    std::optional<CssColor> keyword(QStringView name)
    {
        if (const std::optional<TColor> named = NamedColorValue(name))
            return CssColor{ColorSpace::Srgb,
                            {named->red() / 255.0, named->green() / 255.0, named->blue() / 255.0}};
        if (is(name, "transparent"))
            return CssColor{ColorSpace::Srgb, {0, 0, 0}, {}, 0};
        if (is(name, "currentcolor"))
            fail("is the colour of the text around it; expected a colour of its own");
        else
            fail("is not a colour; expected a colour name such as rebeccapurple");
        return std::nullopt;
    }

    std::optional<CssColor> function(QStringView name)
    {
        if (!deeper())
            return std::nullopt;
        std::optional<CssColor> c;
        if (is(name, "rgb") || is(name, "rgba"))
            c = rgbLike(ColorSpace::Srgb);
        else if (is(name, "hsl") || is(name, "hsla"))
            c = rgbLike(ColorSpace::Hsl);
        else if (is(name, "hwb"))
            c = rgbLike(ColorSpace::Hwb);
        else if (is(name, "lab"))
            c = rgbLike(ColorSpace::Lab);
        else if (is(name, "lch"))
            c = rgbLike(ColorSpace::Lch);
        else if (is(name, "oklab"))
            c = rgbLike(ColorSpace::Oklab);
        else if (is(name, "oklch"))
            c = rgbLike(ColorSpace::Oklch);
        else if (is(name, "color"))
            c = colorFunction();
        else if (is(name, "color-mix"))
            c = colorMix();
        else if (is(name, "alpha"))
            c = alphaOf();
        else if (is(name, "device-cmyk"))
            fail("is a printer's colour, which has no one sRGB colour; expected a screen's colour");
        else
            fail("is not a colour; expected rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), "
                 "color-mix() or alpha()");
        --m_depth;
        return c;
    }

    // The form a function's refusal names.
    void expectedOf(ColorSpace space)
    {
        switch (space) {
        case ColorSpace::Srgb:
            return expected(RgbForm);
        case ColorSpace::Hsl:
            return expected("hsl(h, s%, l%) or hsl(h s% l%)", HueUnits);
        case ColorSpace::Hwb:
            return expected("hwb(h w% b%)", HueUnits);
        case ColorSpace::Lab:
            return expected("lab(L a b), L from 0 to 100 or 0% to 100%, a and b numbers or percentages");
        case ColorSpace::Lch:
            return expected("lch(L C h), L from 0 to 100 or 0% to 100%, C a number or percentage", HueUnits);
        case ColorSpace::Oklab:
            return expected("oklab(L a b), L from 0 to 1 or 0% to 100%, a and b numbers or percentages");
        case ColorSpace::Oklch:
            return expected("oklch(L C h), L from 0 to 1 or 0% to 100%, C a number or percentage", HueUnits);
        default:
            return fail(QLatin1String("is not a colour; expected color(space r g b), the space ") +
                        QLatin1String(SpaceNames) + QLatin1String(", each a number or percentage"));
        }
    }

    // The channel keywords of a relative colour in a space: the origin's coordinates as CSS numbers.
    static Channels channelsOf(const CssColor &origin, ColorSpace space, bool unitRange)
    {
        const CssColor c = convert(origin, space);
        const Coords v = present(c);
        const double alpha = origin.alphaMissing ? 0 : origin.alpha;
        switch (space) {
        case ColorSpace::Srgb:
            if (!unitRange)
                return {{{"r", v[0] * 255}, {"g", v[1] * 255}, {"b", v[2] * 255}, {"alpha", alpha}}};
            return {{{"r", v[0]}, {"g", v[1]}, {"b", v[2]}, {"alpha", alpha}}};
        case ColorSpace::Hsl:
            return {{{"h", v[0]}, {"s", v[1]}, {"l", v[2]}, {"alpha", alpha}}};
        case ColorSpace::Hwb:
            return {{{"h", v[0]}, {"w", v[1]}, {"b", v[2]}, {"alpha", alpha}}};
        case ColorSpace::Lab:
        case ColorSpace::Oklab:
            return {{{"l", v[0]}, {"a", v[1]}, {"b", v[2]}, {"alpha", alpha}}};
        case ColorSpace::Lch:
        case ColorSpace::Oklch:
            return {{{"l", v[0]}, {"c", v[1]}, {"h", v[2]}, {"alpha", alpha}}};
        case ColorSpace::XyzD50:
        case ColorSpace::XyzD65:
            return {{{"x", v[0]}, {"y", v[1]}, {"z", v[2]}, {"alpha", alpha}}};
        default:
            return {{{"r", v[0]}, {"g", v[1]}, {"b", v[2]}, {"alpha", alpha}}};
        }
    }

    // "from <colour>" and the blank after it, when the function starts so.
    std::optional<std::optional<CssColor>> origin()
    {
        skipBlanks();
        if (peek().type != Token::Ident || !is(peek().name, "from"))
            return std::optional<CssColor>();
        ++m_pos;
        if (!skipBlanks())
            return std::nullopt;
        std::optional<CssColor> c = color();
        if (!c)
            return std::nullopt;
        return c;
    }

    // rgb(), hsl(), hwb(), lab(), lch(), oklab() and oklch(): three components and an alpha, in the
    // comma syntax where the function has one, or relative to a colour. The older names rgba() and hsla()
    // are the same functions, the relative form included.
    std::optional<CssColor> rgbLike(ColorSpace space)
    {
        const std::optional<std::optional<CssColor>> from = origin();
        if (!from) {
            expectedOf(space);
            return std::nullopt;
        }
        std::optional<Channels> channels;
        if (*from)
            channels = channelsOf(**from, space, false);
        const std::optional<int> hueAt = HueIndex(space);
        std::array<Value, 4> v{};
        bool legacy = false;
        bool hasAlpha = false;
        for (std::size_t i = 0; i < 4; ++i) {
            skipBlanks();
            if (i == 1 && !channels && (space == ColorSpace::Srgb || space == ColorSpace::Hsl) &&
                peek().type == Token::Comma)
                legacy = true;
            if (i > 0 && legacy) {
                if (peek().type != Token::Comma) {
                    if (i == 3)
                        break;
                    expectedOf(space);
                    return std::nullopt;
                }
                ++m_pos;
                skipBlanks();
            }
            if (i == 3 && !legacy) {
                if (peek().type != Token::Delim || peek().delim != '/')
                    break;
                ++m_pos;
                skipBlanks();
            }
            const std::optional<Value> c = component(channels ? &*channels : nullptr);
            if (!c || (legacy && c->kind == Value::None)) {
                expectedOf(space);
                return std::nullopt;
            }
            const bool hue = hueAt && std::size_t(*hueAt) == i;
            if ((c->kind == Value::Angle && !hue) || (c->kind == Value::Percent && hue)) {
                expectedOf(space);
                return std::nullopt;
            }
            v.at(i) = *c;
            hasAlpha = i == 3;
        }
        if (!close()) {
            expectedOf(space);
            return std::nullopt;
        }
        if (legacy && !validLegacy(space, v)) {
            expectedOf(space);
            return std::nullopt;
        }
        CssColor out{space};
        for (std::size_t i = 0; i < 3; ++i) {
            out.missing.at(i) = v.at(i).kind == Value::None;
            out.coords.at(i) = scaled(space, i, v.at(i), !channels);
        }
        if (hasAlpha) {
            out.alphaMissing = v[3].kind == Value::None;
            out.alpha = std::clamp(v[3].kind == Value::Percent ? v[3].v / 100 : v[3].v, 0.0, 1.0);
        } else if (*from) {
            out.alpha = (*from)->alpha;
            out.alphaMissing = (*from)->alphaMissing;
        }
        if (space == ColorSpace::Srgb)
            out.coords = {out.coords[0] / 255, out.coords[1] / 255, out.coords[2] / 255};
        return out;
    }

    static bool validLegacy(ColorSpace space, const std::array<Value, 4> &v)
    {
        if (space == ColorSpace::Srgb)
            return v[1].kind == v[0].kind && v[2].kind == v[0].kind;
        return v[1].kind == Value::Percent && v[2].kind == Value::Percent;
    }

    // A component in the units the colour space keeps, clamped where CSS clamps at parse time.
    static double scaled(ColorSpace space, std::size_t i, const Value &c, bool absolute)
    {
        if (c.kind == Value::None)
            return 0;
        const bool percent = c.kind == Value::Percent;
        // Far beyond any colour, and still within what the conversions compute without overflow.
        const double raw = c.v;
        double v = std::clamp(raw, -1e9, 1e9);
        switch (space) {
        case ColorSpace::Srgb:
            v = percent ? v * 2.55 : v;
            return absolute ? std::clamp(v, 0.0, 255.0) : v;
        case ColorSpace::Hsl:
            if (i == 0)
                return normalHue(raw);
            return i == 1 ? std::max(v, 0.0) : v;
        case ColorSpace::Hwb:
            return i == 0 ? normalHue(raw) : v;
        case ColorSpace::Lab:
            if (i == 0)
                return std::clamp(v, 0.0, 100.0);
            return percent ? v * 1.25 : v;
        case ColorSpace::Lch:
            if (i == 0)
                return std::clamp(v, 0.0, 100.0);
            if (i == 1)
                return std::max(percent ? v * 1.5 : v, 0.0);
            return normalHue(raw);
        case ColorSpace::Oklab:
            if (i == 0)
                return std::clamp(percent ? v / 100 : v, 0.0, 1.0);
            return percent ? v * 0.004 : v;
        case ColorSpace::Oklch:
            if (i == 0)
                return std::clamp(percent ? v / 100 : v, 0.0, 1.0);
            if (i == 1)
                return std::max(percent ? v * 0.004 : v, 0.0);
            return normalHue(raw);
        default:
            return percent ? v / 100 : v;
        }
    }

    std::optional<CssColor> colorFunction()
    {
        const std::optional<std::optional<CssColor>> from = origin();
        if (!from) {
            expectedOf(ColorSpace::XyzD65);
            return std::nullopt;
        }
        skipBlanks();
        std::optional<ColorSpace> space;
        if (peek().type == Token::Ident)
            space = spaceNamed(take().name, PredefinedSpaces);
        if (!space) {
            expectedOf(ColorSpace::XyzD65);
            return std::nullopt;
        }
        std::optional<Channels> channels;
        if (*from)
            channels = channelsOf(**from, *space, true);
        CssColor out{*space};
        bool ok = true;
        for (std::size_t i = 0; i < 4 && ok; ++i) {
            const bool blank = skipBlanks();
            if (i == 0 && !blank)
                ok = false;
            if (i == 3) {
                if (peek().type != Token::Delim || peek().delim != '/')
                    break;
                ++m_pos;
                skipBlanks();
            }
            const std::optional<Value> c = component(channels ? &*channels : nullptr);
            if (!c || c->kind == Value::Angle) {
                ok = false;
                break;
            }
            const double v = std::clamp(c->kind == Value::Percent ? c->v / 100 : c->v, -1e9, 1e9);
            if (i < 3) {
                out.coords.at(i) = c->kind == Value::None ? 0 : v;
                out.missing.at(i) = c->kind == Value::None;
            } else {
                out.alpha = std::clamp(c->kind == Value::None ? 0 : v, 0.0, 1.0);
                out.alphaMissing = c->kind == Value::None;
            }
            if (i == 2 && *from) {
                out.alpha = (*from)->alpha;
                out.alphaMissing = (*from)->alphaMissing;
            }
        }
        if (!ok || !close()) {
            expectedOf(ColorSpace::XyzD65);
            return std::nullopt;
        }
        return out;
    }

    // CSS Color 5's alpha(): the colour from its origin with the alpha replaced, the origin's own alpha
    // being the keyword alpha; without a new alpha, the origin as it is.
    std::optional<CssColor> alphaOf()
    {
        const auto bad = [&] {
            expected("alpha(from colour / a), a from 0 to 1 or 0% to 100%");
            return std::nullopt;
        };
        const std::optional<std::optional<CssColor>> from = origin();
        if (!from || !*from)
            return bad();
        CssColor out = **from;
        skipBlanks();
        if (peek().type == Token::Delim && peek().delim == '/') {
            ++m_pos;
            skipBlanks();
            const Channels channels{{{"alpha", out.alphaMissing ? 0 : out.alpha}, {"", 0}, {"", 0}, {"", 0}}};
            const std::optional<Value> a = component(&channels);
            if (!a || a->kind == Value::Angle)
                return bad();
            out.alphaMissing = a->kind == Value::None;
            out.alpha =
                out.alphaMissing ? 0 : std::clamp(a->kind == Value::Percent ? a->v / 100 : a->v, 0.0, 1.0);
        }
        if (!close())
            return bad();
        return out;
    }

    // ---- color-mix() ----

    void expectedMix()
    {
        expected("color-mix(in space, colour p%, colour p%, ...), the space srgb, srgb-linear, display-p3, "
                 "display-p3-linear, a98-rgb, prophoto-rgb, rec2020, xyz, xyz-d50, xyz-d65, lab, lch, oklab, "
                 "oklch, hsl or hwb, "
                 "a hue method shorter, longer, increasing or decreasing, each p from 0% to 100%");
    }

    struct Mixed
    {
        CssColor color;
        std::optional<double> percent;
    };

    std::optional<double> mixPercent()
    {
        const qsizetype at = m_pos;
        if (peek().type != Token::Percentage && peek().type != Token::Function)
            return std::nullopt;
        if (peek().type == Token::Function && !is(peek().name, "calc"))
            return std::nullopt;
        const std::optional<Value> v = component(nullptr);
        if (!v || v->kind != Value::Percent) {
            m_pos = at;
            return std::nullopt;
        }
        return v->v;
    }

    std::optional<Mixed> mixComponent()
    {
        skipBlanks();
        Mixed m{};
        m.percent = mixPercent();
        if (m.percent)
            skipBlanks();
        std::optional<CssColor> c = color();
        if (!c)
            return std::nullopt;
        m.color = *c;
        skipBlanks();
        if (!m.percent) {
            m.percent = mixPercent();
            skipBlanks();
        }
        if (m.percent && (*m.percent < 0 || *m.percent > 100))
            return std::nullopt;
        return m;
    }

    enum class HueMethod
    {
        Shorter,
        Longer,
        Increasing,
        Decreasing
    };

    std::optional<CssColor> colorMix()
    {
        skipBlanks();
        ColorSpace space = ColorSpace::Oklab;
        HueMethod method = HueMethod::Shorter;
        const auto bad = [&] {
            expectedMix();
            return std::nullopt;
        };
        if (peek().type == Token::Ident && is(peek().name, "in")) {
            ++m_pos;
            if (!skipBlanks() || peek().type != Token::Ident)
                return bad();
            const std::optional<ColorSpace> s = spaceNamed(take().name, Spaces.size());
            if (!s)
                return bad();
            space = *s;
            skipBlanks();
            if (peek().type == Token::Ident) {
                if (!HueIndex(space))
                    return bad();
                const QStringView m = take().name;
                if (is(m, "shorter"))
                    method = HueMethod::Shorter;
                else if (is(m, "longer"))
                    method = HueMethod::Longer;
                else if (is(m, "increasing"))
                    method = HueMethod::Increasing;
                else if (is(m, "decreasing"))
                    method = HueMethod::Decreasing;
                else
                    return bad();
                if (!skipBlanks() || peek().type != Token::Ident || !is(take().name, "hue"))
                    return bad();
                skipBlanks();
            }
            if (peek().type != Token::Comma)
                return bad();
            ++m_pos;
        }
        // CSS Color 5 mixes any number of colours, one too: itself, taken into the space, its percentage as
        // its alpha.
        std::vector<Mixed> mixed;
        for (;;) {
            const std::optional<Mixed> m = mixComponent();
            if (!m)
                return bad();
            mixed.push_back(*m);
            if (peek().type != Token::Comma)
                break;
            ++m_pos;
        }
        if (!close())
            return bad();
        // CSS Color 5's normalisation of the percentages: the colours without one share what the others
        // leave of 100%.
        double given = 0;
        std::size_t omitted = 0;
        for (const Mixed &m : mixed) {
            given += m.percent.value_or(0);
            omitted += m.percent ? 0 : 1;
        }
        const double share = omitted > 0 ? std::max(100 - given, 0.0) / double(omitted) : 0;
        const double sum = given + share * double(omitted);
        if (sum <= 0) {
            fail("mixes 0% of each colour; expected percentages whose sum is above 0%");
            return std::nullopt;
        }
        // Each colour joins the running mix by its share of the weight so far, which for colours without a
        // hue is their weighted mean.
        CssColor out = convertForMix(mixed.front().color, space);
        double weight = mixed.front().percent.value_or(share);
        for (std::size_t i = 1; i < mixed.size(); ++i) {
            const double p = mixed.at(i).percent.value_or(share);
            weight += p;
            if (weight > 0)
                out = interpolate(out, convertForMix(mixed.at(i).color, space), p / weight, method);
        }
        if (sum < 100)
            out.alpha *= sum / 100;
        return out;
    }

    // In a polar space the hue a grey takes on when converted is powerless, which a mix treats as missing.
    static CssColor convertForMix(const CssColor &c, ColorSpace space)
    {
        CssColor out = convert(c, space);
        // A hue the text gives in the space itself is kept, as the reference keeps it.
        if (c.space == space)
            return out;
        switch (space) {
        case ColorSpace::Lch:
        case ColorSpace::Oklch:
            if (out.coords[1] < (space == ColorSpace::Lch ? 0.0015 : 0.000004))
                out.missing[2] = true;
            break;
        case ColorSpace::Hsl:
            if (std::abs(out.coords[1]) < 1e-9)
                out.missing[0] = true;
            break;
        case ColorSpace::Hwb:
            if (out.coords[1] + out.coords[2] >= 100 - 1e-9)
                out.missing[0] = true;
            break;
        default:
            break;
        }
        return out;
    }

    static CssColor interpolate(CssColor a, CssColor b, double p, HueMethod method)
    {
        const std::optional<int> hueAt = HueIndex(a.space);
        CssColor out{a.space};
        if (a.alphaMissing && !b.alphaMissing)
            a.alpha = b.alpha;
        if (b.alphaMissing && !a.alphaMissing)
            b.alpha = a.alpha;
        out.alphaMissing = a.alphaMissing && b.alphaMissing;
        const double alpha = a.alpha * (1 - p) + b.alpha * p;
        out.alpha = out.alphaMissing ? 0 : alpha;
        for (std::size_t i = 0; i < 3; ++i) {
            if (a.missing.at(i) && b.missing.at(i)) {
                out.missing.at(i) = true;
                continue;
            }
            double x = a.missing.at(i) ? b.coords.at(i) : a.coords.at(i);
            double y = b.missing.at(i) ? a.coords.at(i) : b.coords.at(i);
            if (hueAt && std::size_t(*hueAt) == i) {
                x = normalHue(x);
                y = normalHue(y);
                const double d = y - x;
                switch (method) {
                case HueMethod::Shorter:
                    if (d > 180)
                        x += 360;
                    else if (d < -180)
                        y += 360;
                    break;
                case HueMethod::Longer:
                    if (d > 0 && d < 180)
                        x += 360;
                    else if (d > -180 && d <= 0)
                        y += 360;
                    break;
                case HueMethod::Increasing:
                    if (d < 0)
                        y += 360;
                    break;
                case HueMethod::Decreasing:
                    if (d > 0)
                        x += 360;
                    break;
                }
                out.coords.at(i) = normalHue(x * (1 - p) + y * p);
                continue;
            }
            // Premultiplied by alpha, as CSS interpolates.
            const double mixed = x * a.alpha * (1 - p) + y * b.alpha * p;
            out.coords.at(i) = alpha > 0 ? mixed / alpha : x * (1 - p) + y * p;
        }
        return out;
    }

    // ---- components and calc() ----

    // A component as a colour function takes it: a term of calc() but for none, a bare parenthesis, and a
    // function's NaN, which CSS takes as 0 where a calculation ends.
    std::optional<Value> component(const Channels *channels)
    {
        const Token &t = peek();
        if (t.type == Token::Ident) {
            ++m_pos;
            if (is(t.name, "none"))
                return Value{Value::None, 0};
            return keywordValue(t.name, channels, false);
        }
        if (t.type == Token::Open)
            return std::nullopt;
        const bool function = t.type == Token::Function;
        std::optional<Value> v = term(channels);
        if (v && function)
            v->v = censored(v->v);
        return v;
    }

    static std::optional<Value> angle(const Token &t)
    {
        constexpr std::array<std::pair<const char *, double>, 4> units{
            {{"deg", 1.0}, {"grad", 0.9}, {"rad", 180 / std::numbers::pi}, {"turn", 360.0}}};
        for (const auto &[unit, degrees] : units) {
            if (is(t.name, unit))
                // A number too large to hold in degrees is the largest one, as a literal is.
                return Value{Value::Angle, std::clamp(t.value * degrees, -std::numeric_limits<double>::max(),
                                                      std::numeric_limits<double>::max())};
        }
        return std::nullopt;
    }

    static std::optional<Value> keywordValue(QStringView name, const Channels *channels, bool inCalc)
    {
        if (channels) {
            for (const Channel &c : *channels) {
                if (is(name, c.name))
                    return Value{Value::Number, c.value};
            }
        }
        if (!inCalc)
            return std::nullopt;
        if (is(name, "e"))
            return Value{Value::Number, std::numbers::e};
        if (is(name, "pi"))
            return Value{Value::Number, std::numbers::pi};
        if (is(name, "infinity"))
            return Value{Value::Number, std::numeric_limits<double>::infinity()};
        if (is(name, "-infinity"))
            return Value{Value::Number, -std::numeric_limits<double>::infinity()};
        if (is(name, "nan"))
            return Value{Value::Number, std::numeric_limits<double>::quiet_NaN()};
        return std::nullopt;
    }

    // calc()'s sum: its + and - need a blank on each side, as CSS has it.
    std::optional<Value> sum(const Channels *channels)
    {
        skipBlanks();
        std::optional<Value> left = product(channels);
        while (left) {
            const bool before = skipBlanks();
            const Token &t = peek();
            if (t.type != Token::Delim || (t.delim != '+' && t.delim != '-'))
                return left;
            if (!before)
                return std::nullopt;
            ++m_pos;
            if (!skipBlanks())
                return std::nullopt;
            const std::optional<Value> right = product(channels);
            if (!right || right->kind != left->kind)
                return std::nullopt;
            left->v = t.delim == '+' ? left->v + right->v : left->v - right->v;
        }
        return left;
    }

    std::optional<Value> product(const Channels *channels)
    {
        std::optional<Value> left = term(channels);
        while (left) {
            const qsizetype at = m_pos;
            skipBlanks();
            const Token &t = peek();
            if (t.type != Token::Delim || (t.delim != '*' && t.delim != '/')) {
                m_pos = at;
                return left;
            }
            ++m_pos;
            skipBlanks();
            const std::optional<Value> right = term(channels);
            if (!right)
                return std::nullopt;
            if (t.delim == '*') {
                if (left->kind != Value::Number && right->kind != Value::Number)
                    return std::nullopt;
                left = Value{left->kind == Value::Number ? right->kind : left->kind, left->v * right->v};
            } else if (right->kind == Value::Angle && left->kind == Value::Angle) {
                // An angle over an angle is a number, as CSS's typed arithmetic has it.
                left = Value{Value::Number, left->v / right->v};
            } else {
                if (right->kind != Value::Number)
                    return std::nullopt;
                left->v /= right->v;
            }
        }
        return left;
    }

    std::optional<Value> term(const Channels *channels)
    {
        const Token &t = peek();
        switch (t.type) {
        case Token::Number:
            ++m_pos;
            return Value{Value::Number, t.value};
        case Token::Percentage:
            ++m_pos;
            return Value{Value::Percent, t.value};
        case Token::Dimension:
            ++m_pos;
            return angle(t);
        case Token::Ident:
            ++m_pos;
            return keywordValue(t.name, channels, true);
        case Token::Open:
        case Token::Function: {
            const bool function = t.type == Token::Function && !is(t.name, "calc");
            if (function && !isMath(t.name))
                return std::nullopt;
            ++m_pos;
            if (!deeper())
                return std::nullopt;
            const std::optional<Value> v = function ? math(t.name, channels) : sum(channels);
            --m_depth;
            if (!v || (!function && !close()))
                return std::nullopt;
            return v;
        }
        default:
            return std::nullopt;
        }
    }

    static bool isMath(QStringView name)
    {
        static constexpr std::array<const char *, 17> names{"sin",   "cos",  "tan",  "asin",  "acos", "atan",
                                                            "atan2", "pow",  "sqrt", "hypot", "exp",  "log",
                                                            "abs",   "sign", "min",  "max",   "clamp"};
        return std::any_of(names.begin(), names.end(), [&](const char *n) { return is(name, n); });
    }

    // CSS Values 4's math functions beside calc(), on numbers and angles: their arguments, by commas, and
    // the closing parenthesis.
    std::optional<Value> math(QStringView name, const Channels *channels)
    {
        std::vector<Value> args;
        for (;;) {
            const std::optional<Value> v = sum(channels);
            if (!v)
                return std::nullopt;
            args.push_back(*v);
            skipBlanks();
            if (peek().type != Token::Comma)
                break;
            ++m_pos;
        }
        if (!close())
            return std::nullopt;
        const Value::Kind kind = args.front().kind;
        const bool alike =
            std::all_of(args.begin(), args.end(), [&](const Value &a) { return a.kind == kind; });
        if (!alike)
            return std::nullopt;
        const double a = args.front().v;
        const double b = args.size() > 1 ? args.at(1).v : 0;
        const auto number = [](double x) { return Value{Value::Number, x}; };
        const auto angle = [](double radians) {
            return Value{Value::Angle, radians * 180 / std::numbers::pi};
        };
        const bool one = args.size() == 1;
        const bool two = args.size() == 2;
        if (one && (kind == Value::Number || kind == Value::Angle)) {
            const double r = kind == Value::Angle ? a * std::numbers::pi / 180 : a;
            if (is(name, "sin"))
                return number(std::sin(r));
            if (is(name, "cos"))
                return number(std::cos(r));
            if (is(name, "tan"))
                return number(std::tan(r));
        }
        if (kind == Value::Number) {
            if (one && is(name, "asin"))
                return angle(std::asin(a));
            if (one && is(name, "acos"))
                return angle(std::acos(a));
            if (one && is(name, "atan"))
                return angle(std::atan(a));
            if (one && is(name, "sqrt"))
                return number(std::sqrt(a));
            if (one && is(name, "exp"))
                return number(std::exp(a));
            if (one && is(name, "log"))
                return number(std::log(a));
            if (two && is(name, "log"))
                return number(std::log(a) / std::log(b));
            if (two && is(name, "pow"))
                return number(std::pow(a, b));
        }
        if (two && is(name, "atan2"))
            return angle(std::atan2(a, b));
        if (one && is(name, "abs"))
            return Value{kind, std::abs(a)};
        if (one && is(name, "sign"))
            return number(a > 0 ? 1 : (a < 0 ? -1 : a));
        if (is(name, "hypot")) {
            double squares = 0;
            for (const Value &v : args)
                squares += v.v * v.v;
            return Value{kind, std::sqrt(squares)};
        }
        if (is(name, "min") || is(name, "max")) {
            const auto [low, high] = std::minmax_element(
                args.begin(), args.end(), [](const Value &x, const Value &y) { return x.v < y.v; });
            return is(name, "min") ? *low : *high;
        }
        if (args.size() == 3 && is(name, "clamp"))
            return Value{kind, std::max(a, std::min(b, args.at(2).v))};
        return std::nullopt;
    }

    const std::vector<Token> &m_tokens;
    std::size_t m_pos = 0;
    int m_depth = 0;
    QString m_problem;
};

// ---- The common case, before the tokens ----

// oklch(L C H) as scripts and style sheets mostly write it: plain decimal numbers, L perhaps in percent, H
// perhaps in deg, blanks between them and nothing else. Read as the reader reads it, without its tokens and
// their vector: a long list of such colours spends most of its time there. Any other text is left to the
// reader.
std::optional<CssColor> plainOklch(QStringView text)
{
    const qsizetype size = text.size();
    qsizetype at = 0;
    const auto next = [&] { return at < size ? text[at].unicode() : char16_t(0); };
    const auto blanks = [&] {
        const qsizetype start = at;
        while (isBlank(next()))
            ++at;
        return at > start;
    };
    // The letters of a name, in any case, and nothing of a longer name after them.
    const auto word = [&](const char *letters) {
        for (; *letters; ++letters, ++at) {
            char16_t c = next();
            if (c >= 'A' && c <= 'Z')
                c = char16_t(c - 'A' + 'a');
            if (c != char16_t(*letters))
                return false;
        }
        return !isName(next()) && next() != '\\';
    };
    // Digits with at most one point among them, as many as a double holds exactly: then the digits and the
    // power of ten are exact, and their quotient is rounded once, as from_chars rounds the tokenizer's.
    constexpr std::array<double, 16> PowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const auto number = [&](double &value) {
        std::uint64_t digits = 0;
        int count = 0;
        int decimals = 0;
        bool point = false;
        for (;; ++at) {
            const char16_t c = next();
            if (isDigit(c)) {
                if (++count >= int(PowersOfTen.size()))
                    return false;
                digits = digits * 10 + std::uint64_t(c - '0');
                decimals += point ? 1 : 0;
            } else if (c == '.' && !point && at + 1 < size && isDigit(text[at + 1].unicode())) {
                point = true;
            } else {
                break;
            }
        }
        // Not an exponent, a unit or the start of another token either.
        if (count == 0 || next() == 'e' || next() == 'E')
            return false;
        value = double(digits) / PowersOfTen.at(std::size_t(decimals));
        return true;
    };
    blanks();
    if (!word("oklch") || next() != '(')
        return std::nullopt;
    ++at;
    blanks();
    double lightness = 0;
    double chroma = 0;
    double hue = 0;
    if (!number(lightness))
        return std::nullopt;
    const bool percent = next() == '%';
    if (percent)
        ++at;
    if (!blanks() || !number(chroma) || !blanks() || !number(hue))
        return std::nullopt;
    const qsizetype unit = at;
    const bool degrees = word("deg");
    if (!degrees)
        at = unit;
    blanks();
    if (next() != ')')
        return std::nullopt;
    ++at;
    blanks();
    if (at != size)
        return std::nullopt;
    // What component(), angle() and scaled() make of them.
    const double l = std::clamp(lightness, -1e9, 1e9);
    const double h = !degrees ? hue
                              : std::clamp(hue * 1.0, -std::numeric_limits<double>::max(),
                                           std::numeric_limits<double>::max());
    return CssColor{ColorSpace::Oklch,
                    {std::clamp(percent ? l / 100 : l, 0.0, 1.0),
                     std::max(std::clamp(chroma, -1e9, 1e9), 0.0), normalHue(h)}};
}

} // namespace

CssColorReading ReadCssColor(QStringView text)
{
    if (std::optional<CssColor> plain = plainOklch(text))
        return {plain, {}};
    Tokenizer tokenizer(text);
    const std::vector<Token> tokens = tokenizer.tokens();
    const std::vector<QString> spelled = tokenizer.takeSpelled();
    return Reader(tokens).readWhole();
}

} // namespace color
