#include "cli/suggest.h"

#include "cli/inputtext.h"

#include <algorithm>
#include <vector>

namespace cli {

int EditDistance(QStringView a, QStringView b)
{
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    // Three rows of the table: two back for a swap, the last and this one.
    std::vector<int> before(size_t(m + 1)), last(size_t(m + 1)), row(size_t(m + 1));
    for (qsizetype j = 0; j <= m; ++j)
        last[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        row[0] = int(i);
        for (qsizetype j = 1; j <= m; ++j) {
            const bool same = a.at(i - 1).toCaseFolded() == b.at(j - 1).toCaseFolded();
            int best =
                std::min({last[size_t(j)] + 1, row[size_t(j - 1)] + 1, last[size_t(j - 1)] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && a.at(i - 1).toCaseFolded() == b.at(j - 2).toCaseFolded() &&
                a.at(i - 2).toCaseFolded() == b.at(j - 1).toCaseFolded())
                best = std::min(best, before[size_t(j - 2)] + 1);
            row[size_t(j)] = best;
        }
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[size_t(m)];
}

QString NearestName(QStringView word, const QStringList &names)
{
    QString nearest;
    int least = 3;
    for (const QString &name : names) {
        const int distance = EditDistance(word, name);
        if (distance < least && 2 * distance <= name.size()) {
            least = distance;
            nearest = name;
        }
    }
    return nearest;
}

QString Suggestion(QStringView word, const QStringList &names, const QString &list)
{
    const QString nearest = NearestName(word, names);
    if (nearest.isEmpty())
        return QLatin1String("; expected ") + list;
    return QLatin1String("; did you mean ") + QuoteInput(nearest) + QLatin1Char('?');
}

} // namespace cli
