#include "platform/timer.h"

#include "platform/application.h"

namespace platform {

Timer::Timer(QObject *owner) : QObject(owner)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this]() {
        if (m_onTimer)
            Guard(m_onTimer);
    });
}

void Timer::setInterval(int milliseconds)
{
    m_timer.setInterval(milliseconds);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_timer.isActive())
        return;
    if (enabled)
        m_timer.start();
    else
        m_timer.stop();
}

} // namespace platform
