// Font sizes as the user types them, made drawable. Qt refuses sizes below one point, and its font metrics
// overflow once a glyph grows towards 16384 pixels, so every whole number maps into the range between.
#pragma once

#include <QFont>

namespace platform {

// The largest size in points whose metrics stay sound on the primary screen (at least 1).
int MaxDrawablePointSize();
// points clamped to 1 .. MaxDrawablePointSize().
int DrawablePointSize(int points);
// Gives the font the drawable size nearest to points.
void SetPointSize(QFont &font, int points);

} // namespace platform
