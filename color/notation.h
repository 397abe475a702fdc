// The five notations of a hex colour string: a prefix, the order of the channels and a suffix.
#pragma once

#include "color/tcolor.h"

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

namespace color {

enum class ChannelOrder
{
    RedFirst, // red, green, blue
    BlueFirst // blue, green, red
};

struct Notation
{
    TLanguage language;
    // The command line's name for it, and another it takes ("" when there is none).
    const char *name;
    const char *alias;
    // The RGB page's Hex Value Type box.
    const char *boxText;
    // How a colour is written: the prefix, the two hex digits of each channel in this order, the suffix.
    const char *prefix;
    ChannelOrder order;
    const char *suffix;
    // How a literal is read: the prefix, this many hex digits (numbers may drop leading zeros, so up to this
    // many unless exact), the suffix, which may be left out; and what messages call it, with its article.
    const char *literalPrefix;
    int literalDigits;
    bool exactDigits;
    const char *literalName;
};

// Indexed by TLanguage.
inline constexpr std::array<Notation, 5> Notations = {{
    {langHTML, "html", "", "HTML", "#", ChannelOrder::RedFirst, "", "#", 6, true, "an HTML"},
    {langJava, "java", "", "Java", "0x", ChannelOrder::RedFirst, "", "0x", 6, false, "a Java"},
    {langC, "c", "c++", "C / C++", "0x", ChannelOrder::BlueFirst, "", "0x", 6, false, "a C"},
    {langVB, "vb", "", "Visual Basic", "&H", ChannelOrder::BlueFirst, "&", "&H", 6, false, "a Visual Basic"},
    {langPascal, "pascal", "delphi", "Pascal/Delphi", "$00", ChannelOrder::BlueFirst, "", "$", 8, false,
     "a Pascal"},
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

} // namespace color
