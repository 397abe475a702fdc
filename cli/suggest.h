// The right word for a mistyped one: the nearest of the valid names by edit distance, when it is near enough
// that the user most likely meant it.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace cli {

// Insertions, deletions, substitutions and swaps of two neighbours, each one step; case is ignored.
int EditDistance(QStringView a, QStringView b);

// The first of names at the least distance from word, or an empty string when even that one is too far: more
// than two steps, or a step for every two characters of the name.
QString NearestName(QStringView word, const QStringList &names);

// The end of a message about word: "; did you mean 'format'?" with the nearest name, or "; expected " and the
// whole list when none is near.
QString Suggestion(QStringView word, const QStringList &names, const QString &list);

} // namespace cli
