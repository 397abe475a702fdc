#include "platform/fontsize.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace platform {

namespace {
// Half of the height at which Qt's ascent overflows: faces whose ascent reaches twice their size still fit.
constexpr qreal MaxPixels = 8192;
} // namespace

int MaxDrawablePointSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96;
    return std::max(1, int(MaxPixels * 72 / dpi));
}

int DrawablePointSize(int points)
{
    return std::clamp(points, 1, MaxDrawablePointSize());
}

void SetPointSize(QFont &font, int points)
{
    font.setPointSize(DrawablePointSize(points));
}

} // namespace platform
