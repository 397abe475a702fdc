/*
 * Draws an antialiased ellipse and uses the same curve to decide which tool tip events the widget
 * answers. Setters store a changed value and schedule a repaint; painting reads those fields back,
 * and the hit test depends on the widget's size alone.
 */
#include "widgets/shape.h"

#include "platform/application.h"

#include <QHelpEvent>
#include <QPainter>
#include <algorithm>

namespace widgets {

TShape::TShape(QWidget *parent) : QWidget(parent) {}

void TShape::setOutlineColor(const QColor &color)
{
    if (m_outline == color)
        return;
    m_outline = color;
    update();
}

void TShape::setFillColor(const QColor &color)
{
    if (m_fill == color)
        return;
    m_fill = color;
    update();
}

void TShape::setOutlineWidth(int width)
{
    // Clamped before the comparison, so -5 on a shape already at 0 causes no repaint.
    width = std::max(0, width);
    if (m_outlineWidth == width)
        return;
    m_outlineWidth = width;
    update();
}

QRectF TShape::ellipseRect() const
{
    // The pen is centred on the curve; half of it would fall outside the bounds.
    const qreal half = m_outlineWidth / 2.0;
    return QRectF(rect()).adjusted(half, half, -half, -half);
}

bool TShape::containsPoint(const QPoint &point) const
{
    // Uses the full bounds, not ellipseRect(), so the outline counts as inside.
    const QRectF bounds = QRectF(rect());
    if (bounds.isEmpty())
        return false;
    const QPointF centre = bounds.center();
    // Tests the pixel's centre, scaled to a unit circle: in a 100x50 shape, (0, 0) gives -0.99 and
    // -0.98, whose squares sum to about 1.94, outside.
    const qreal dx = (point.x() + 0.5 - centre.x()) / (bounds.width() / 2);
    const qreal dy = (point.y() + 0.5 - centre.y()) / (bounds.height() / 2);
    return dx * dx + dy * dy <= 1.0;
}

bool TShape::event(QEvent *event)
{
    bool handled = false;
    platform::Guard([&]() {
        if (event->type() == QEvent::ToolTip && !containsPoint(static_cast<QHelpEvent *>(event)->pos())) {
            // Ignored, the event travels on to the parent, whose hint is the one under the pointer.
            event->ignore();
            return;
        }
        handled = QWidget::event(event);
    });
    return handled;
}

void TShape::paintEvent(QPaintEvent *)
{
    platform::Guard([&]() {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Qt draws a zero-width pen one pixel wide, so no outline needs NoPen.
        if (m_outlineWidth > 0)
            painter.setPen(QPen(m_outline, m_outlineWidth));
        else
            painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill);
        painter.drawEllipse(ellipseRect());
    });
}

} // namespace widgets
