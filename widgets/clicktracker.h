// A left click as a widget that is no button sees it: a press, then a release inside the widget.
#pragma once

#include <QMouseEvent>
#include <QRect>

namespace widgets {

class ClickTracker
{
public:
    // True when the press starts a click; the event is then accepted, so it goes to no parent.
    bool press(QMouseEvent *event)
    {
        if (event->button() != Qt::LeftButton)
            return false;
        m_pressed = true;
        event->accept();
        return true;
    }

    // True when the release ends a click that began here, inside area.
    bool release(const QMouseEvent *event, const QRect &area)
    {
        const bool wasPressed = m_pressed;
        m_pressed = false;
        return wasPressed && event->button() == Qt::LeftButton && area.contains(event->position().toPoint());
    }

private:
    bool m_pressed = false;
};

} // namespace widgets
