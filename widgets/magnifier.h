// The X11 pick: a small window that follows the pointer over every screen and shows the device pixels
// around it enlarged, with the centre pixel framed and named in a notation. It holds the pointer and the
// keyboard while it is shown: a left click takes the centre pixel, Escape or a right click gives up.
#pragma once

#include "colour/notation.h"
#include "colour/tcolor.h"

#include <QImage>
#include <QWidget>

class QTimer;

namespace widgets {

class TMagnifier : public QWidget
{
    Q_OBJECT

public:
    // Pixels on each side of the framed one, and how large one device pixel is drawn, in logical pixels.
    static constexpr int Reach = 7;
    static constexpr int Side = 2 * Reach + 1;
    static constexpr int Zoom = 8;

    explicit TMagnifier(TLanguage notation, QWidget *parent = nullptr);
    ~TMagnifier() override;

    // Shows the window and takes the pointer and the keyboard; false (and failed) when the server refuses.
    void start();

    // The pointer's place in device pixels and the framed pixel's colour and text.
    QPoint hotSpot() const { return m_hotSpot; }
    TColor centreColour() const;
    QString centreText() const;
    // True once the pointer and the keyboard are held, until the pick ends.
    bool holdsPointer() const { return m_holding; }

Q_SIGNALS:
    void picked(TColor colour);
    void cancelled();
    void failed(const QString &message);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void tryGrab();
    void follow(const QPoint &device);
    void finish();

    TLanguage m_notation;
    QImage m_pixels;
    QPoint m_hotSpot{-1, -1};
    QTimer *m_grabRetry = nullptr;
    int m_grabTries = 0;
    bool m_active = false;
    bool m_holding = false;
};

} // namespace widgets
