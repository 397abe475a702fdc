// Reading a colour from a command-line argument or an input line, in the common forms or one notation.
#pragma once

#include "colour/notation.h"
#include "colour/tcolor.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace cli {

struct ColorReading
{
    std::optional<TColor> color;
    // When there is no colour: the input quoted, what is wrong with it and what was expected.
    QString problem;
};

// #RRGGBB, RRGGBB, #RGB, the toolkit's longer #-forms, rgb(r, g, b), r,g,b and the colour names.
// Blanks around the text do not count; colours with transparency are refused.
ColorReading ReadColor(QStringView text);
// Exactly the literals of one notation; numeric ones may drop leading zeros, as the languages allow.
ColorReading ReadLiteral(TLanguage language, QStringView text);
ColorReading ReadColor(QStringView text, std::optional<TLanguage> from);

// html, java, c (or c++), vb, pascal (or delphi), in any case.
std::optional<TLanguage> ParseLanguage(QStringView name);
// The name under which ParseLanguage knows the language first: "html", "java", "c", "vb", "pascal".
QString LanguageName(TLanguage language);
// The names for a message or the help: "html, java, c, vb or pascal", or with extra last, "..., pascal or
// all".
QString LanguageNames(QLatin1String extra = {});
// A literal's form with RR, GG and BB for the digits: "0xBBGGRR" for C.
QString LiteralPattern(TLanguage language);

} // namespace cli
