#include "color/cssformat.h"

#include "color/colornames.h"
#include "color/colorparser.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace color {
namespace {

constexpr std::array<double, 9> PowersOfTen{1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
// More than any channel of any form needs; the powers and the digits stay exact doubles.
constexpr int MostDecimals = int(PowersOfTen.size()) - 1;

// A number as the text shows it: digits over a power of ten.
struct Shown
{
    qint64 digits = 0;
    int decimals = 0;

    static Shown rounded(double v, int decimals)
    {
        return {std::llround(v * PowersOfTen.at(std::size_t(decimals))), decimals};
    }
    // What the reader makes of the text: the digits and the power are exact, and their quotient is rounded
    // once, as reading the decimal text is.
    double value() const { return double(digits) / PowersOfTen.at(std::size_t(decimals)); }
    // Locale-independent, without trailing zeros or a "-0".
    void appendTo(QString &text) const
    {
        if (digits == 0) {
            text += QLatin1Char('0');
            return;
        }
        std::array<char, 24> reversed{};
        std::size_t n = 0;
        int decimalsLeft = decimals;
        qint64 v = digits < 0 ? -digits : digits;
        while (decimalsLeft > 0 && v % 10 == 0) {
            v /= 10;
            --decimalsLeft;
        }
        for (; v > 0 || n <= std::size_t(decimalsLeft); v /= 10)
            reversed.at(n++) = char('0' + v % 10);
        if (digits < 0)
            text += QLatin1Char('-');
        while (n > 0) {
            text += QLatin1Char(reversed.at(--n));
            if (n == std::size_t(decimalsLeft) && n > 0)
                text += QLatin1Char('.');
        }
    }
};

// How a form of three numbers is read and written: its space, the text around the numbers, and which
// numbers the reader clamps.
struct Layout
{
    ColorSpace space;
    const char *opening;
    std::array<const char *, 3> after;
    // The lightness's range, clamped by the reader; the chroma's index, never below 0, for a polar space.
    double mostLightness;
    std::optional<std::size_t> chroma;
};

constexpr Layout HwbLayout{ColorSpace::Hwb, "hwb(", {" ", "% ", "%)"}, 0, std::nullopt};
constexpr Layout LabLayout{ColorSpace::Lab, "lab(", {" ", " ", ")"}, 100, std::nullopt};
constexpr Layout LchLayout{ColorSpace::Lch, "lch(", {" ", " ", ")"}, 100, 1};
constexpr Layout OklabLayout{ColorSpace::Oklab, "oklab(", {" ", " ", ")"}, 1, std::nullopt};
constexpr Layout OklchLayout{ColorSpace::Oklch, "oklch(", {" ", " ", ")"}, 1, 1};
constexpr Layout P3Layout{ColorSpace::DisplayP3, "color(display-p3 ", {" ", " ", ")"}, 0, std::nullopt};

// The search for each number's fewest decimals, with the reading back done as the parser does it, on the
// numbers alone rather than on the text.
class Fit
{
public:
    Fit(const Layout &layout, TColor color)
        : m_layout(layout), m_color(color), m_exact(FromSrgbColor(color, layout.space))
    {}

    // Decimals of each number; below 0 leaves that number unrounded.
    using Decimals = std::array<int, 3>;

    std::array<Shown, 3> shown(const Decimals &d) const
    {
        std::array<Shown, 3> s{};
        for (std::size_t i = 0; i < 3; ++i)
            s.at(i) = Shown::rounded(m_exact.at(i), std::max(d.at(i), 0));
        if (const std::optional<int> hue = HueIndex(m_layout.space)) {
            Shown &h = s.at(std::size_t(*hue));
            if (h.digits == qint64(360 * PowersOfTen.at(std::size_t(h.decimals))))
                h.digits = 0;
            // A hue without chroma does nothing: it is written 0.
            if (m_layout.chroma && d.at(*m_layout.chroma) >= 0 && s.at(*m_layout.chroma).digits == 0)
                h = Shown{};
        }
        return s;
    }

    bool readsBack(const Decimals &d) const
    {
        const std::array<Shown, 3> s = shown(d);
        Coords c{};
        for (std::size_t i = 0; i < 3; ++i)
            c.at(i) = d.at(i) < 0 ? m_exact.at(i) : s.at(i).value();
        if (m_layout.mostLightness > 0)
            c[0] = std::clamp(c[0], 0.0, m_layout.mostLightness);
        if (m_layout.chroma)
            c.at(*m_layout.chroma) = std::max(c.at(*m_layout.chroma), 0.0);
        // Past sRGB the reader maps a colour back in, and a far more vivid one than this would read back as
        // it too: the text must stand for this colour, not for one the reader has to move.
        const SrgbColor read = ToSrgbColor(m_layout.space, c);
        return read.color == m_color && !read.mappedBy;
    }

    // The fewest decimals in all, found among those no fewer than each number alone needs; then none of
    // them could lose one more.
    Decimals fewest() const
    {
        Decimals least{};
        for (std::size_t i = 0; i < 3; ++i) {
            Decimals alone{-1, -1, -1};
            for (alone.at(i) = 0; alone.at(i) < MostDecimals && !readsBack(alone); ++alone.at(i)) {
            }
            least.at(i) = alone.at(i);
        }
        Decimals found{MostDecimals, MostDecimals, MostDecimals};
        const int lowest = least[0] + least[1] + least[2];
        bool done = false;
        for (int total = lowest; total <= 3 * MostDecimals && !done; ++total) {
            for (int a = least[0]; a <= std::min(MostDecimals, total - least[1] - least[2]) && !done; ++a) {
                for (int b = least[1]; b <= std::min(MostDecimals, total - a - least[2]) && !done; ++b) {
                    const Decimals d{a, b, total - a - b};
                    if (d[2] <= MostDecimals && readsBack(d)) {
                        found = d;
                        done = true;
                    }
                }
            }
        }
        // Below a number's own least, the others' rounding may still make up for it.
        for (bool shorter = true; shorter;) {
            shorter = false;
            for (std::size_t i = 0; i < 3 && !shorter; ++i) {
                if (found.at(i) == 0)
                    continue;
                Decimals d = found;
                --d.at(i);
                if (readsBack(d)) {
                    found = d;
                    shorter = true;
                }
            }
        }
        return found;
    }

    QString text() const
    {
        const std::array<Shown, 3> s = shown(fewest());
        QString t;
        t.reserve(40);
        t += QLatin1String(m_layout.opening);
        for (std::size_t i = 0; i < 3; ++i) {
            s.at(i).appendTo(t);
            t += QLatin1String(m_layout.after.at(i));
        }
        return t;
    }

private:
    const Layout &m_layout;
    TColor m_color;
    Coords m_exact;
};

template<const Layout &layout> WrittenColor writeFitted(TColor color)
{
    return {Fit(layout, color).text()};
}

QString lowerHex(TColor color)
{
    static constexpr char Digits[] = "0123456789abcdef";
    QString t(7, QLatin1Char('#'));
    const std::array<int, 3> channels{color.red(), color.green(), color.blue()};
    for (std::size_t i = 0; i < 3; ++i) {
        t[qsizetype(1 + 2 * i)] = QLatin1Char(Digits[channels.at(i) >> 4]);
        t[qsizetype(2 + 2 * i)] = QLatin1Char(Digits[channels.at(i) & 0xF]);
    }
    return t;
}

WrittenColor writeHex(TColor color)
{
    return {lowerHex(color)};
}

WrittenColor writeShortHex(TColor color)
{
    const QString full = lowerHex(color);
    if (full[1] != full[2] || full[3] != full[4] || full[5] != full[6])
        return {full, false};
    const std::array<QChar, 4> digits{QLatin1Char('#'), full[1], full[3], full[5]};
    return {QString(digits.data(), qsizetype(digits.size()))};
}

WrittenColor writeRgb(TColor color)
{
    return {FormatRgbFunction(color)};
}

WrittenColor writeHsl(TColor color)
{
    return {FormatHslFunction(color)};
}

WrittenColor writeName(TColor color)
{
    const NearestName nearest = NearestColorName(color);
    return {nearest.name, nearest.color == color};
}

struct NameEntry
{
    QString name;
    TColor color;
    Coords oklab;
};

const std::vector<NameEntry> &nameEntries()
{
    static const std::vector<NameEntry> entries = [] {
        std::vector<NameEntry> e;
        for (const QString &name : ColorNames()) {
            const TColor c = *NamedColorValue(name);
            e.push_back({name, c, FromSrgbColor(c, ColorSpace::Oklab)});
        }
        return e;
    }();
    return entries;
}

} // namespace

const std::array<CssFormat, 11> CssFormats{{
    {CssForm::Hex, "hex", &writeHex},
    {CssForm::ShortHex, "short", &writeShortHex},
    {CssForm::Rgb, "rgb", &writeRgb},
    {CssForm::Hsl, "hsl", &writeHsl},
    {CssForm::Hwb, "hwb", &writeFitted<HwbLayout>},
    {CssForm::Lab, "lab", &writeFitted<LabLayout>},
    {CssForm::Lch, "lch", &writeFitted<LchLayout>},
    {CssForm::Oklab, "oklab", &writeFitted<OklabLayout>},
    {CssForm::Oklch, "oklch", &writeFitted<OklchLayout>},
    {CssForm::DisplayP3, "p3", &writeFitted<P3Layout>},
    {CssForm::Name, "name", &writeName},
}};

WrittenColor WriteCssForm(CssForm form, TColor color)
{
    return CssFormats.at(std::size_t(form)).write(color);
}

std::optional<Coords> CssFormNumbers(CssForm form, TColor color)
{
    switch (form) {
    case CssForm::Hex:
    case CssForm::ShortHex:
    case CssForm::Name:
        return std::nullopt;
    case CssForm::Rgb:
        return Coords{double(color.red()), double(color.green()), double(color.blue())};
    case CssForm::Hsl:
        return FromSrgbColor(color, ColorSpace::Hsl);
    case CssForm::Hwb:
        return FromSrgbColor(color, ColorSpace::Hwb);
    case CssForm::Lab:
        return FromSrgbColor(color, ColorSpace::Lab);
    case CssForm::Lch:
        return FromSrgbColor(color, ColorSpace::Lch);
    case CssForm::Oklab:
        return FromSrgbColor(color, ColorSpace::Oklab);
    case CssForm::Oklch:
        return FromSrgbColor(color, ColorSpace::Oklch);
    case CssForm::DisplayP3:
        return FromSrgbColor(color, ColorSpace::DisplayP3);
    }
    return std::nullopt;
}

NearestName NearestColorName(TColor color)
{
    const Coords oklab = FromSrgbColor(color, ColorSpace::Oklab);
    const NameEntry *best = nullptr;
    double bestDistance = 0;
    for (const NameEntry &entry : nameEntries()) {
        // The colour's own name, exactly, whatever the rounding of the conversions.
        const double d = entry.color == color ? 0 : DeltaEOK(oklab, entry.oklab);
        if (!best || d < bestDistance) {
            best = &entry;
            bestDistance = d;
        }
    }
    return {best->name, best->color, bestDistance};
}

} // namespace color
