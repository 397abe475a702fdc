// The channel slider's track bar: the keys, clicks and wheel of a classic trackbar, and one change
// notification for every move, for every key press (also one that cannot move) and for the end of each
// gesture: a key's release, a drag's end, the release after paging by a click, a wheel step. The gestures
// themselves are told too, from the first press to the last release or the loss of the focus.
#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QList>
#include <QPalette>
#include <QSlider>
#include <optional>

class TTrackBar : public QSlider
{
    Q_OBJECT

public:
    explicit TTrackBar(QWidget *parent);

    // Moves the thumb without a notification; the caller runs its own change sequence.
    void setPositionQuietly(int position);
    // A colour to fill the bar's place with before it is drawn, that of what lies beneath it; invalid to
    // draw over what lies beneath, which then paints first.
    void setGround(const QColor &ground);
    // A palette to draw with whenever the bar's own has the same colours. Copies of one palette share its
    // cache key, by which the style keeps the pictures it drew, and every widget's own palette has a key of
    // its own: bars that draw with copies of one palette have their groove and handle drawn once for all.
    void setSharedPalette(const QPalette &palette);

Q_SIGNALS:
    void changed();
    // A drag, a paging press or keys held; or one wheel turn, which continues the burst of the turns just
    // before it on this bar.
    void gestureStarted(bool continuesBurst);
    void gestureFinished();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Moves to target and reports it; a move that the ends stop is reported all the same.
    void moveTo(int target);
    QRect thumbRect();
    // One page towards the point held down beside the thumb; false once the thumb has reached it.
    bool stepTowardsPress();
    void startGesture(bool continuesBurst = false);
    void finishGesture();

    bool m_quiet = false;
    QColor m_ground;
    std::optional<QPalette> m_sharedPalette;
    QList<int> m_keysHeld;
    bool m_paging = false;
    QBasicTimer m_pageTimer;
    int m_pressX = 0;
    int m_pageDirection = 0;
    bool m_pageFirstRepeat = false;
    int m_wheelRest = 0;
    bool m_inGesture = false;
    // When the last turn of the wheel came, while no other gesture followed it.
    std::optional<quint64> m_lastTurn;
};
