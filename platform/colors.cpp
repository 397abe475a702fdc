/*
 * Converts plain colours directly and looks system colours up in the palette at each call, so a
 * changed palette shows in the next conversion.
 */
#include "platform/colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

QColor ToQColor(TColor color)
{
    if (!color.isSystemColor())
        return QColor(color.red(), color.green(), color.blue());
    const QPalette palette = QGuiApplication::palette();
    // The low byte selects the system colour; unlisted numbers fall back to window text.
    switch (color.value() & 0xFF) {
    case 5: // window background
        return palette.color(QPalette::Base);
    case 8: // window text
        return palette.color(QPalette::WindowText);
    case 15: // button face
        return palette.color(QPalette::Button);
    default:
        return palette.color(QPalette::WindowText);
    }
}

} // namespace platform
