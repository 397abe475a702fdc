#include "colour/notation.h"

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

} // namespace colour
