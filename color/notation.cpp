#include "color/notation.h"

#include "color/hexformat.h"

namespace color {

static_assert([] {
    for (std::size_t i = 0; i < Notations.size(); ++i) {
        if (Notations[i].language != i)
            return false;
    }
    return true;
}());

QString FormatNotation(TLanguage language, QStringView red, QStringView green, QStringView blue)
{
    const Notation &n = Notations.at(std::size_t(language));
    const bool redFirst = n.order == ChannelOrder::RedFirst;
    const QLatin1String prefix(n.prefix);
    const QLatin1String suffix(n.suffix);
    QString text;
    // One allocation: the command-line tool writes a literal for every line of its input.
    text.reserve(prefix.size() + red.size() + green.size() + blue.size() + suffix.size());
    text += prefix;
    text += redFirst ? red : blue;
    text += green;
    text += redFirst ? blue : red;
    text += suffix;
    return text;
}

QString FormatColor(TLanguage language, TColor color)
{
    char16_t hex[6];
    PutTwoHexDigits(color.red(), hex);
    PutTwoHexDigits(color.green(), hex + 2);
    PutTwoHexDigits(color.blue(), hex + 4);
    return FormatNotation(language, QStringView(hex, 2), QStringView(hex + 2, 2), QStringView(hex + 4, 2));
}

} // namespace color
