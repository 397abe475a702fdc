// What a window shows on its screen now, against the same window drawn afresh. Changes that repaint only
// what changed must leave the screen as a full painting of the new state would.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

// The window's pixels as its screen holds them: what earlier paints left, not a new painting.
inline QImage shownPixels(QWidget *window)
{
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The window painted whole, from its background up.
inline QImage freshPixels(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The first pixel where two pictures differ, for a failure's message; "none" when they are alike.
inline QString firstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(b.pixel(x, y), 8, 16, QLatin1Char('0'));
        }
    }
    return QStringLiteral("none");
}
