#include "color/notation.h"

#include "color/hexformat.h"

#include <algorithm>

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
    // One allocation, written into in place: the command-line tool writes a literal for every line of its
    // input.
    QString text(prefix.size() + red.size() + green.size() + blue.size() + suffix.size(), Qt::Uninitialized);
    QChar *to = text.data();
    const auto put = [&](QStringView part) { to = std::copy(part.begin(), part.end(), to); };
    to = std::transform(prefix.begin(), prefix.end(), to, [](char c) { return QLatin1Char(c); });
    put(redFirst ? red : blue);
    put(green);
    put(redFirst ? blue : red);
    std::transform(suffix.begin(), suffix.end(), to, [](char c) { return QLatin1Char(c); });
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
