#include "colour/notation.h"

#include "colour/hexformat.h"

namespace colour {

static_assert([] {
    for (std::size_t i = 0; i < Notations.size(); ++i) {
        if (Notations[i].language != i)
            return false;
    }
    return true;
}());

QString FormatNotation(TLanguage language, const QString &red, const QString &green, const QString &blue)
{
    const Notation &n = Notations.at(std::size_t(language));
    const bool redFirst = n.order == ChannelOrder::RedFirst;
    return QLatin1String(n.prefix) + (redFirst ? red : blue) + green + (redFirst ? blue : red) +
           QLatin1String(n.suffix);
}

QString FormatColor(TLanguage language, TColor color)
{
    return FormatNotation(language, TwoHexDigits(color.red()), TwoHexDigits(color.green()),
                          TwoHexDigits(color.blue()));
}

} // namespace colour
