// A timer whose ticks arrive as messages on the GUI thread, every interval milliseconds.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject *owner = nullptr);

    int Interval() const { return m_timer.interval(); }
    void setInterval(int milliseconds);
    bool Enabled() const { return m_timer.isActive(); }
    void setEnabled(bool enabled);
    // Runs on every tick, under the application's error handling.
    void setOnTimer(std::function<void()> handler) { m_onTimer = std::move(handler); }

private:
    QTimer m_timer;
    std::function<void()> m_onTimer;
};

} // namespace platform
