#include "pages/lineplace.h"

#include <algorithm>

namespace pages {

std::optional<int> LineLeft(int alignment, int rectangleWidth, int lineWidth)
{
    switch (alignment) {
    case AlignLeft:
        return LineMargin;
    case AlignCenter:
        // Each width is halved on its own, so an odd pair lands one pixel right of the exact centre.
        return rectangleWidth / 2 - lineWidth / 2;
    case AlignRight:
        return rectangleWidth - LineMargin - lineWidth;
    default:
        return std::nullopt;
    }
}

qsizetype LineEnd(const QString &text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\n') || text.at(i) == QLatin1Char('\r'))
            return i;
    }
    return text.size();
}

bool KeepFirstLine(QString &input, int &pos)
{
    const qsizetype end = LineEnd(input);
    if (end == input.size())
        return false;
    // The inserted text ends at the cursor; what followed it before the insertion stays.
    const qsizetype rest = std::max<qsizetype>(pos, end);
    input = input.left(end) + input.mid(rest, LineEnd(input, rest) - rest);
    pos = int(end);
    return true;
}

} // namespace pages
