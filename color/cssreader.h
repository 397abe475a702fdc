// CSS's own reading of a colour value: its tokens, the functions of CSS Color 4 and 5, calc(), relative
// colours and color-mix(). The colour parser hands it every functional form.
#pragma once

#include "color/colorspace.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace color {

struct CssColor
{
    ColorSpace space = ColorSpace::Srgb;
    Coords coords{};
    // CSS's none: a component the colour leaves out.
    std::array<bool, 3> missing{};
    double alpha = 1;
    bool alphaMissing = false;
};

struct CssColorReading
{
    std::optional<CssColor> color;
    // As ColorReading's problem.
    QString problem;
};

// Nesting of functions and parentheses beyond this is refused: a bound on the work any text can ask for.
inline constexpr int MostNesting = 32;

// The whole text as one CSS colour, with one leniency of Huemill's: blanks between a function's name and its
// "(". A ")" missing at the end is closed, as CSS closes it.
CssColorReading ReadCssColor(QStringView text);

} // namespace color
