// The colour spaces of CSS Color 4 and the conversions between them, with the gamut mapping CSS uses to
// bring a colour into sRGB. Plain values: no text, no widgets.
#pragma once

#include "color/tcolor.h"

#include <array>
#include <cstdint>
#include <optional>

namespace color {

// Each space's coordinates as CSS writes them, apart from percentages: the RGB spaces and XYZ from 0 to 1,
// lab()'s and lch()'s lightness from 0 to 100, oklab()'s and oklch()'s from 0 to 1, hues in degrees, and
// hsl()'s and hwb()'s percentages as numbers from 0 to 100.
enum class ColorSpace : std::uint8_t
{
    Srgb,
    SrgbLinear,
    DisplayP3,
    DisplayP3Linear,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD50,
    XyzD65,
    Lab,
    Lch,
    Oklab,
    Oklch,
    Hsl,
    Hwb
};
inline constexpr int ColorSpaceCount = 15;

using Coords = std::array<double, 3>;

// The index of the hue among the coordinates, or nothing for a space without one.
std::optional<int> HueIndex(ColorSpace space);
// The RGB spaces of color(), whose gamut is the cube from 0 to 1.
bool IsRgbSpace(ColorSpace space);

Coords ConvertColor(ColorSpace from, ColorSpace to, const Coords &c);

// std::cbrt's own value, the same double for every x, at less cost: OKLab's conversion takes three a colour,
// and the gamut mapping's search a dozen times that.
double CubeRoot(double x);

// CSS Color 4's deltaEOK: the Euclidean distance between two OKLab colours.
double DeltaEOK(const Coords &oklabA, const Coords &oklabB);

// CSS Color 4's gamut mapping to an RGB destination, here sRGB: the colour itself when it is in gamut, else
// its OKLCH chroma reduced until clipping it is no more than a just-noticeable difference (0.02 deltaEOK)
// away, then clipped. The result is sRGB, each coordinate from 0 to 1.
Coords MapIntoSrgb(ColorSpace from, const Coords &c);

struct SrgbColor
{
    TColor color;
    // Set when the colour lay outside sRGB: how far the mapping moved it, in deltaEOK, when that is 0.0005
    // or more.
    std::optional<double> mappedBy;
};
// Mapped into sRGB, then each channel rounded to 8 bits as CSS rounds.
SrgbColor ToSrgbColor(ColorSpace from, const Coords &c);

// The 8-bit colour's coordinates in a space, unrounded.
Coords FromSrgbColor(TColor color, ColorSpace to);

} // namespace color
