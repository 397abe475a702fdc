// The X11 pick: a small window that follows the pointer over every screen and shows the device pixels
// around it enlarged, with the centre pixel framed and named in a notation. It holds the pointer and the
// keyboard while it is shown: a left click, Enter or Space takes the centre pixel, the arrow keys move the
// pointer by a device pixel (ten with Shift), Escape or a right click gives up.
#pragma once

#include "color/notation.h"
#include "color/tcolor.h"

#include <QFont>
#include <QImage>
#include <QWidget>

namespace widgets {

class TMagnifier : public QWidget
{
    Q_OBJECT

public:
    // Pixels on each side of the framed one, and how large one device pixel is drawn, in logical pixels.
    static constexpr int Reach = 7;
    static constexpr int Side = 2 * Reach + 1;
    static constexpr int Zoom = 8;

    // The parent is the window that is to answer while the pick runs: a modal window blocks the input of
    // every window that is not its own, and the grab would then hold the pointer with nobody to take it.
    explicit TMagnifier(TLanguage notation, QWidget *parent = nullptr);
    ~TMagnifier() override;

    // Shows the window and, once it is on the screen, takes the pointer and the keyboard; failed when the
    // server refuses them then or when a modal window would keep the input from it.
    void start();
    // The line under the pixel's text that tells how to pick without a mouse.
    static QString keysHint();

    // The pointer's place in device pixels and the framed pixel's colour and text.
    QPoint hotSpot() const { return m_hotSpot; }
    TColor centreColor() const;
    QString centreText() const;
    // True once the pointer and the keyboard are held, until the pick ends.
    bool holdsPointer() const { return m_holding; }

Q_SIGNALS:
    void picked(TColor color);
    void cancelled();
    void failed(const QString &message);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void takeInput();
    void follow(const QPoint &device);
    void take();
    void fail(const QString &message);
    void finish();

    TLanguage m_notation;
    QFont m_hintFont;
    QImage m_pixels;
    QPoint m_hotSpot{-1, -1};
    bool m_active = false;
    bool m_holding = false;
};

} // namespace widgets
