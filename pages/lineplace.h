// The arithmetic of the preview's two text lines, free of widgets: where a line stands in the rectangle,
// and what a one-line box keeps of a text with line breaks.
#pragma once

#include <QString>
#include <optional>

namespace pages {

// The items of a line's alignment group, in their order.
enum LineAlignment
{
    AlignLeft = 0,
    AlignCenter = 1,
    AlignRight = 2
};

// A left- or right-aligned line keeps this far from the rectangle's edge.
constexpr int LineMargin = 10;

// The Left of a line lineWidth wide in a rectangle rectangleWidth wide; none when no item is selected.
std::optional<int> LineLeft(int alignment, int rectangleWidth, int lineWidth);

// The index of the first line break at or after from, or the text's size when there is none.
qsizetype LineEnd(const QString &text, qsizetype from = 0);

// input holds a text inserted before pos: keeps its first line and the rest of the line that followed the
// insertion, with pos at the end of the kept first line. False, and nothing changed, for a single line.
bool KeepFirstLine(QString &input, int &pos);

} // namespace pages
