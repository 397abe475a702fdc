// Reading a colour from text: every opaque sRGB form of CSS Color 4, a few older ones, and the literals of
// one notation. The command line and the window's paste and drop read colours here alone.
#pragma once

#include "color/notation.h"
#include "color/tcolor.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace color {

struct ColorReading
{
    std::optional<TColor> color;
    // When there is no colour: the rest of a sentence whose subject names the text, saying what is wrong
    // with it and what was expected ("is not opaque; expected a colour without transparency").
    QString problem;
    // Set when the colour lay outside sRGB and was mapped into it: how far, in deltaEOK.
    std::optional<double> mappedBy = std::nullopt;
};

// #RGB, #RRGGBB, #RGBA and #RRGGBBAA (opaque only), the toolkit's #RRRGGGBBB and #RRRRGGGGBBBB, RRGGBB,
// every function of CSS Color 4 and 5 (relative colours, calc() and color-mix() too), mapped into sRGB as
// CSS maps, r,g,b and the CSS colour names. Case and the blanks around the text do not count.
ColorReading ReadColor(QStringView text);
// The forms a refusal names as expected: the common ones of those above, each one read.
inline constexpr char AcceptedColorForms[] =
    "#RRGGBB, #RGB, #RRGGBBFF, RRGGBB, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), "
    "color-mix(), r,g,b or a colour name such as rebeccapurple";
// Exactly the literals of one notation; numeric ones may drop leading zeros, as the languages allow.
ColorReading ReadLiteral(TLanguage language, QStringView text);
ColorReading ReadColor(QStringView text, std::optional<TLanguage> from);
// What a user pastes or drops where colours are shown in a notation: any form of ReadColor, or a literal
// of that notation (0x3264C8 is red 200 where C is shown, red 50 where Java is).
ColorReading ReadShownColor(QStringView text, TLanguage shown);

// CSS's functional forms of a colour: "rgb(200, 100, 50)"; "hsl(20, 60%, 49%)", with as many decimals as
// ReadColor needs to give the same colour back and no more ("hsl(134, 56.5%, 53.1%)" for #44CB63).
QString FormatRgbFunction(TColor color);
QString FormatHslFunction(TColor color);

// html, java, c (or c++), vb, pascal (or delphi), in any case.
std::optional<TLanguage> ParseLanguage(QStringView name);
// The name under which ParseLanguage knows the language first: "html", "java", "c", "vb", "pascal".
QString LanguageName(TLanguage language);
// The names for a message or the help: "html, java, c, vb or pascal", or with extra last, "..., pascal or
// all".
QString LanguageNames(QLatin1String extra = {});
// A literal's form with RR, GG and BB for the digits: "0xBBGGRR" for C.
QString LiteralPattern(TLanguage language);

} // namespace color
