// How readable one colour is on another: WCAG 2's contrast ratio and APCA's lightness contrast, their
// verdicts, and the nearest colour that passes a target by a change of OKLCH lightness alone.
#pragma once

#include "color/tcolor.h"

#include <QString>
#include <optional>

namespace color {

// WCAG 2's relative luminance: 0 for black to 1 for white.
double RelativeLuminance(TColor color);
// From 1 to 21, the same whichever colour is the lighter.
double ContrastRatio(TColor first, TColor second);
// The ratio cut (never rounded) to hundredths, so that a shown figure is never above the true one.
int RatioHundredths(double ratio);
// "4.47" for 4.478; "21.00" for 21.
QString FormatRatio(double ratio);

struct ContrastVerdict
{
    double ratio = 1;
    bool normalAA = false;  // 4.5
    bool normalAAA = false; // 7
    bool largeAA = false;   // 3
    bool largeAAA = false;  // 4.5
};
ContrastVerdict JudgeContrast(TColor foreground, TColor background);

// APCA-W3's lightness contrast Lc of text on a background, from about -108 to 106: positive for dark text
// on a light background, negative for light text on a dark one, 0 below APCA's low clip.
double ApcaContrast(TColor text, TColor background);
// Lc to one decimal, rounded as APCA's own figures are, signed: "63.1", "-68.5", "0.0".
QString FormatLc(double lc);

// What a text is, for the size-dependent verdicts.
struct TextSize
{
    double points = 12;
    bool bold = false;
};
// WCAG 2's large text: 18 pt, or 14 pt bold.
bool IsLargeText(TextSize size);

// APCA's Bronze simple levels, by the |Lc| each needs.
enum class ApcaLevel
{
    BodyText,    // 75
    ContentText, // 60
    LargeText,   // 45
    SpotText,    // 30
    NonText      // 15
};
double ApcaLevelLc(ApcaLevel level);
// "body text", "content text", "large text", "spot text", "non-text".
QString ApcaLevelName(ApcaLevel level);
// The level a line of that size and weight needs (text converted from points to CSS pixels, 96 per inch).
ApcaLevel ApcaLevelFor(TextSize size);

enum class ContrastTarget
{
    Aa,
    Aaa,
    ApcaBody,
    ApcaLarge
};
// "AA", "AAA", "APCA body text", "APCA large text".
QString ContrastTargetName(ContrastTarget target);
// Whether text on the background passes the target; for AA and AAA at the size given.
bool PassesTarget(TColor text, TColor background, ContrastTarget target, TextSize size = {});

enum class FixMove
{
    Text,
    Background
};
// The colour nearest the one moved, by OKLCH lightness alone (hue and chroma kept where sRGB's gamut lets
// them be, by CSS Color 4's gamut mapping), with the smallest change of lightness that passes after
// rounding to 8 bits; the colour itself when it already passes; nothing when no lightness passes.
std::optional<TColor> FixContrast(TColor text, TColor background, ContrastTarget target, FixMove move,
                                  TextSize size = {});
// The OKLCH lightness FixContrast gives the moved colour, before the mapping into sRGB and the rounding: the
// moved colour's own when it passes already.
std::optional<double> FixLightness(TColor text, TColor background, ContrastTarget target, FixMove move,
                                   TextSize size = {});
// The colour with its OKLCH lightness set (from 0 to 1), its hue and chroma kept where sRGB lets them be.
TColor ColorAtLightness(TColor color, double lightness);

} // namespace color
