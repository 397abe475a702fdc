#include "widgets/rainbowbar.h"

#include "platform/application.h"

#include "widgets/colorramp.h"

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
        static constexpr RampStop stops[] = {
            {0.0, 0xffff0000}, {0.25, 0xffffff00}, {0.5, 0xff00ff00}, {0.75, 0xff00ffff}, {1.0, 0xff0000ff}};
        QPainter painter(this);
        PaintRamp(painter, QRectF(rect()), m_orientation, m_reversed, stops);
    });
}

} // namespace widgets
