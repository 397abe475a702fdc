#include "color/contrast.h"

#include "color/colorspace.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace color {
namespace {

// Each of the 256 channel values, once, by WCAG 2's piecewise curve.
const std::array<double, 256> WcagLinear = [] {
    std::array<double, 256> table{};
    for (int channel = 0; channel < 256; ++channel) {
        const double c = channel / 255.0;
        table.at(std::size_t(channel)) = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return table;
}();

// APCA-W3 0.0.98G-4g as published: a plain 2.4 power for the display, its own channel weights, exponents for
// each polarity, a soft clamp near black, and a scale and offset that put the levels at round figures.
namespace apca {
constexpr double MainTrc = 2.4;
constexpr double RedWeight = 0.2126729;
constexpr double GreenWeight = 0.7151522;
constexpr double BlueWeight = 0.0721750;
constexpr double NormalBackground = 0.56;
constexpr double NormalText = 0.57;
constexpr double ReverseText = 0.62;
constexpr double ReverseBackground = 0.65;
constexpr double BlackThreshold = 0.022;
constexpr double BlackClamp = 1.414;
constexpr double Scale = 1.14;
constexpr double LowOffset = 0.027;
constexpr double LowClip = 0.1;
constexpr double DeltaYMin = 0.0005;
} // namespace apca

const std::array<double, 256> ApcaLinear = [] {
    std::array<double, 256> table{};
    for (int channel = 0; channel < 256; ++channel)
        table.at(std::size_t(channel)) = std::pow(channel / 255.0, apca::MainTrc);
    return table;
}();

double apcaLuminance(TColor color)
{
    const auto at = [](int channel) { return ApcaLinear.at(std::size_t(channel)); };
    const double y = apca::RedWeight * at(color.red()) + apca::GreenWeight * at(color.green()) +
                     apca::BlueWeight * at(color.blue());
    return y > apca::BlackThreshold ? y : y + std::pow(apca::BlackThreshold - y, apca::BlackClamp);
}

// CSS pixels per point at CSS's 96 pixels to the inch.
constexpr double PixelsPerPoint = 96.0 / 72.0;

} // namespace

double RelativeLuminance(TColor color)
{
    const auto at = [](int channel) { return WcagLinear.at(std::size_t(channel)); };
    return 0.2126 * at(color.red()) + 0.7152 * at(color.green()) + 0.0722 * at(color.blue());
}

double ContrastRatio(TColor first, TColor second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // (L1 + 0.05) / (L2 + 0.05) scaled by 20, which keeps black on white at exactly 21.
    return (20 * std::max(a, b) + 1) / (20 * std::min(a, b) + 1);
}

int RatioHundredths(double ratio)
{
    int hundredths = int(std::floor(ratio * 100));
    // The product can round up to the next whole hundredth; step back until the figure is not above the
    // ratio.
    while (hundredths / 100.0 > ratio)
        --hundredths;
    return hundredths;
}

QString FormatRatio(double ratio)
{
    const int h = RatioHundredths(ratio);
    return QString::number(h / 100) + QLatin1Char('.') +
           QString::number(h % 100).rightJustified(2, QLatin1Char('0'));
}

ContrastVerdict JudgeContrast(TColor foreground, TColor background)
{
    ContrastVerdict v;
    v.ratio = ContrastRatio(foreground, background);
    v.normalAA = v.ratio >= 4.5;
    v.normalAAA = v.ratio >= 7;
    v.largeAA = v.ratio >= 3;
    v.largeAAA = v.ratio >= 4.5;
    return v;
}

double ApcaContrast(TColor text, TColor background)
{
    const double textY = apcaLuminance(text);
    const double backgroundY = apcaLuminance(background);
    if (std::abs(backgroundY - textY) < apca::DeltaYMin)
        return 0;
    if (backgroundY > textY) {
        const double sapc =
            (std::pow(backgroundY, apca::NormalBackground) - std::pow(textY, apca::NormalText)) * apca::Scale;
        return sapc < apca::LowClip ? 0 : (sapc - apca::LowOffset) * 100;
    }
    const double sapc =
        (std::pow(backgroundY, apca::ReverseBackground) - std::pow(textY, apca::ReverseText)) * apca::Scale;
    return sapc > -apca::LowClip ? 0 : (sapc + apca::LowOffset) * 100;
}

QString FormatLc(double lc)
{
    const double tenths = std::round(lc * 10);
    // No "-0.0" for a contrast that rounds to nothing.
    return QString::number(tenths == 0 ? 0.0 : tenths / 10, 'f', 1);
}

bool IsLargeText(TextSize size)
{
    return size.points >= 18 || (size.bold && size.points >= 14);
}

double ApcaLevelLc(ApcaLevel level)
{
    switch (level) {
    case ApcaLevel::BodyText:
        return 75;
    case ApcaLevel::ContentText:
        return 60;
    case ApcaLevel::LargeText:
        return 45;
    case ApcaLevel::SpotText:
        return 30;
    case ApcaLevel::NonText:
        return 15;
    }
    return 75;
}

QString ApcaLevelName(ApcaLevel level)
{
    switch (level) {
    case ApcaLevel::BodyText:
        return QStringLiteral("body text");
    case ApcaLevel::ContentText:
        return QStringLiteral("content text");
    case ApcaLevel::LargeText:
        return QStringLiteral("large text");
    case ApcaLevel::SpotText:
        return QStringLiteral("spot text");
    case ApcaLevel::NonText:
        return QStringLiteral("non-text");
    }
    return {};
}

// Bronze's text levels name the smallest text each is for: large text (Lc 45) from 36 px, or 24 px bold;
// content text (Lc 60) from 24 px, or 16 px bold; body text (Lc 75) from 18 px, or 14 px bold. A size
// between two of them takes the higher level, the one whose smallest size it reaches; text below body
// text's smallest size has no Bronze level of its own and is held to body text's. Spot text and non-text
// are for what is not read as text, so no size maps to them.
ApcaLevel ApcaLevelFor(TextSize size)
{
    const double pixels = size.points * PixelsPerPoint;
    if (pixels >= (size.bold ? 24 : 36))
        return ApcaLevel::LargeText;
    if (pixels >= (size.bold ? 16 : 24))
        return ApcaLevel::ContentText;
    return ApcaLevel::BodyText;
}

QString ContrastTargetName(ContrastTarget target)
{
    switch (target) {
    case ContrastTarget::Aa:
        return QStringLiteral("AA");
    case ContrastTarget::Aaa:
        return QStringLiteral("AAA");
    case ContrastTarget::ApcaBody:
        return QStringLiteral("APCA body text");
    case ContrastTarget::ApcaLarge:
        return QStringLiteral("APCA large text");
    }
    return {};
}

bool PassesTarget(TColor text, TColor background, ContrastTarget target, TextSize size)
{
    switch (target) {
    case ContrastTarget::Aa:
        return ContrastRatio(text, background) >= (IsLargeText(size) ? 3 : 4.5);
    case ContrastTarget::Aaa:
        return ContrastRatio(text, background) >= (IsLargeText(size) ? 4.5 : 7);
    case ContrastTarget::ApcaBody:
        return std::abs(ApcaContrast(text, background)) >= ApcaLevelLc(ApcaLevel::BodyText);
    case ContrastTarget::ApcaLarge:
        return std::abs(ApcaContrast(text, background)) >= ApcaLevelLc(ApcaLevel::LargeText);
    }
    return false;
}

TColor ColorAtLightness(TColor color, double lightness)
{
    const Coords lch = FromSrgbColor(color, ColorSpace::Oklch);
    return ToSrgbColor(ColorSpace::Oklch, {std::clamp(lightness, 0.0, 1.0), lch[1], lch[2]}).color;
}

// The line is walked outwards from the colour's own lightness in both directions at once, a step at a time.
// Whether a colour passes depends on its luminance alone, and the luminances that fail are one interval (the
// ratio and |Lc| grow both ways from the fixed colour's), so a step holds no colour that passes when the box
// spanned by the 8-bit colours at its two ends fails at its darkest and its lightest corner. The box is
// widened by two units a channel: the mapping into sRGB seeks its chroma by bisection, and its rounded
// result wavers by a unit between neighbouring lightnesses. Any other step is scanned finely, and the first
// fine point that passes is narrowed by bisection towards the last that failed.
std::optional<double> FixLightness(TColor text, TColor background, ContrastTarget target, FixMove move,
                                   TextSize size)
{
    const TColor moved = move == FixMove::Text ? text : background;
    const Coords lch = FromSrgbColor(moved, ColorSpace::Oklch);
    const double from = lch[0];
    const auto passes = [&](TColor candidate) {
        return move == FixMove::Text ? PassesTarget(candidate, background, target, size)
                                     : PassesTarget(text, candidate, target, size);
    };
    if (passes(moved))
        return from;

    // The colour at a change of lightness in one direction.
    const auto colorAt = [&](int sign, double change) {
        return ToSrgbColor(ColorSpace::Oklch, {std::clamp(from + sign * change, 0.0, 1.0), lch[1], lch[2]})
            .color;
    };
    const auto mayPass = [&](TColor a, TColor b) {
        constexpr int Waver = 2;
        const auto low = [](int x, int y) { return std::max(0, std::min(x, y) - Waver); };
        const auto high = [](int x, int y) { return std::min(255, std::max(x, y) + Waver); };
        return passes(TColor::fromRgb(low(a.red(), b.red()), low(a.green(), b.green()),
                                      low(a.blue(), b.blue()))) ||
               passes(TColor::fromRgb(high(a.red(), b.red()), high(a.green(), b.green()),
                                      high(a.blue(), b.blue())));
    };

    constexpr double Step = 1.0 / 4096;
    constexpr int FinePerStep = 64;
    struct Direction
    {
        int sign;
        double room;
        TColor last;
        std::optional<double> found;
    };
    // The nearest change in (near, far] that passes, where the colour at near fails.
    const auto scan = [&](const Direction &d, double near, double far) -> std::optional<double> {
        double failed = near;
        for (int j = 1; j <= FinePerStep; ++j) {
            const double change = std::min(near + j * (Step / FinePerStep), far);
            if (passes(colorAt(d.sign, change))) {
                double passing = change;
                for (int i = 0; i < 40 && passing - failed > 1e-13; ++i) {
                    const double middle = (failed + passing) / 2;
                    (passes(colorAt(d.sign, middle)) ? passing : failed) = middle;
                }
                return passing;
            }
            failed = change;
            if (change >= far)
                break;
        }
        return std::nullopt;
    };
    Direction up{1, 1 - from, moved, std::nullopt};
    Direction down{-1, from, moved, std::nullopt};
    for (int k = 1; !up.found && !down.found; ++k) {
        const double near = (k - 1) * Step;
        if (near >= up.room && near >= down.room)
            return std::nullopt;
        for (Direction *d : {&up, &down}) {
            if (near >= d->room)
                continue;
            const double far = std::min(k * Step, d->room);
            const TColor farColor = colorAt(d->sign, far);
            if (mayPass(d->last, farColor))
                d->found = scan(*d, near, far);
            d->last = farColor;
        }
    }
    const auto lightnessOf = [&](const Direction &d) { return from + d.sign * *d.found; };
    if (up.found && down.found) {
        if (*up.found != *down.found)
            return lightnessOf(*up.found < *down.found ? up : down);
        // As near both ways: the side with more contrast.
        const auto strength = [&](const Direction &d) {
            const TColor candidate = colorAt(d.sign, *d.found);
            const TColor t = move == FixMove::Text ? candidate : text;
            const TColor b = move == FixMove::Text ? background : candidate;
            return target == ContrastTarget::Aa || target == ContrastTarget::Aaa
                       ? ContrastRatio(t, b)
                       : std::abs(ApcaContrast(t, b));
        };
        return lightnessOf(strength(up) >= strength(down) ? up : down);
    }
    return lightnessOf(up.found ? up : down);
}

std::optional<TColor> FixContrast(TColor text, TColor background, ContrastTarget target, FixMove move,
                                  TextSize size)
{
    const TColor moved = move == FixMove::Text ? text : background;
    if (PassesTarget(text, background, target, size))
        return moved;
    const std::optional<double> lightness = FixLightness(text, background, target, move, size);
    if (!lightness)
        return std::nullopt;
    return ColorAtLightness(moved, *lightness);
}

} // namespace color
