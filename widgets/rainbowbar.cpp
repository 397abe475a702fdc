#include "widgets/rainbowbar.h"

#include "platform/application.h"

#include <QLinearGradient>
#include <QPainter>

namespace widgets {

RainbowBar::RainbowBar(Qt::Orientation orientation, bool reversed, QWidget *parent)
    : QWidget(parent), m_orientation(orientation), m_reversed(reversed)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RainbowBar::paintEvent(QPaintEvent *)
{
    platform::Guard([&]() {
        const QRectF area = rect();
        QLinearGradient gradient(area.topLeft(),
                                 m_orientation == Qt::Horizontal ? area.topRight() : area.bottomLeft());
        const QColor stops[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue};
        for (int i = 0; i < 5; ++i)
            gradient.setColorAt(m_reversed ? 1.0 - i / 4.0 : i / 4.0, stops[i]);
        QPainter painter(this);
        painter.fillRect(area, gradient);
    });
}

} // namespace widgets
