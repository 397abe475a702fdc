// A colour written in each form a style sheet takes, each number with as few decimals as read back as the
// same 8-bit colour, and none that the reader must map into sRGB; one table that the window's Copy As and
// huemill-color format both read. A hue without chroma is written 0.
#pragma once

#include "color/colorspace.h"
#include "color/tcolor.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace color {

// The examples are #3a7bd5's.
enum class CssForm : std::uint8_t
{
    Hex,       // #3a7bd5
    ShortHex,  // #fff, where the colour has one
    Rgb,       // rgb(58, 123, 213)
    Hsl,       // hsl(215, 65%, 53.14%)
    Hwb,       // hwb(215 22.7% 16.47%)
    Lab,       // lab(51 2.6 -53.35)
    Lch,       // lch(51 53.4 272.8)
    Oklab,     // oklab(0.586 -0.034 -0.15)
    Oklch,     // oklch(0.586 0.153 257.2)
    DisplayP3, // color(display-p3 0.293 0.476 0.81)
    Name       // royalblue, the nearest CSS colour name
};

struct WrittenColor
{
    QString text;
    // False where the form cannot hold the colour itself: a short hex the colour has not (the text is then
    // the full hex), or a name that is only the nearest.
    bool exact = true;
};

struct CssFormat
{
    CssForm form;
    // The command line's name for the form.
    const char *name;
    WrittenColor (*write)(TColor color);
};

// In the order the menu and format all show them.
extern const std::array<CssFormat, 11> CssFormats;

WrittenColor WriteCssForm(CssForm form, TColor color);

// The numbers the form writes, unrounded, in the units of its text: rgb() from 0 to 255, the percentages
// of hsl() and hwb() from 0 to 100, the rest as colorspace.h keeps them. Nothing for hex and names.
std::optional<Coords> CssFormNumbers(CssForm form, TColor color);

struct NearestName
{
    // Lower case, as ColorNames lists it; of names for one colour (gray, grey), the first in that list.
    QString name;
    TColor color;
    // How far the name's colour is from the colour, in deltaEOK; 0 when it is the colour's own.
    double deltaEOK = 0;
};
// The CSS colour name nearest to the colour in OKLab.
NearestName NearestColorName(TColor color);

} // namespace color
