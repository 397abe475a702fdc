// The five notations of a hex colour string: a prefix, the order of the channels and a suffix.
#pragma once

#include "colour/tcolor.h"

#include <QString>
#include <array>
#include <cstdint>

enum TLanguage : std::uint8_t
{
    langHTML = 0,
    langJava = 1,
    langC = 2,
    langVB = 3,
    langPascal = 4
};

namespace colour {

enum class ChannelOrder
{
    RedFirst, // red, green, blue
    BlueFirst // blue, green, red
};

struct Notation
{
    TLanguage language;
    const char *prefix;
    ChannelOrder order;
    const char *suffix;
};

// Indexed by TLanguage.
inline constexpr std::array<Notation, 5> Notations = {{
    {langHTML, "#", ChannelOrder::RedFirst, ""},
    {langJava, "0x", ChannelOrder::RedFirst, ""},
    {langC, "0x", ChannelOrder::BlueFirst, ""},
    {langVB, "&H", ChannelOrder::BlueFirst, "&"},
    {langPascal, "$00", ChannelOrder::BlueFirst, ""},
}};

// True for the five languages above; any other byte value is not a language.
constexpr bool IsLanguage(int value)
{
    return value >= langHTML && value <= langPascal;
}

// Joins the three channel parts (two hex digits each) in the language's notation.
// A value outside the five languages throws std::out_of_range.
QString FormatNotation(TLanguage language, QStringView red, QStringView green, QStringView blue);
// The colour's three bytes, two upper-case hex digits each, in the language's notation.
QString FormatColor(TLanguage language, TColor color);

} // namespace colour
