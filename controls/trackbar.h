// The channel slider's track bar: the keys and clicks of a classic trackbar, and one change
// notification for every move, for every key press (also one that cannot move) and for the end of a drag.
#pragma once

#include <QBasicTimer>
#include <QSlider>

class TTrackBar : public QSlider
{
    Q_OBJECT

public:
    explicit TTrackBar(QWidget *parent);

    // Moves the thumb without a notification; the caller runs its own change sequence.
    void setPositionQuietly(int position);

Q_SIGNALS:
    void changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    QRect thumbRect();
    // One page towards the point held down beside the thumb; false once the thumb has reached it.
    bool stepTowardsPress();
    void stopPaging();

    bool m_quiet = false;
    QBasicTimer m_pageTimer;
    int m_pressX = 0;
    bool m_pageFirstRepeat = false;
};
