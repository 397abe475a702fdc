// The help and About pages' clickable bars and link: no buttons, yet a user can reach them with Tab and
// click them with Space or Enter as well as with the mouse.
#pragma once

#include "widgets/label.h"
#include "widgets/panel.h"

// A coloured bar with a caption that acts when clicked.
class TClickBar : public widgets::TPanel
{
    Q_OBJECT

public:
    explicit TClickBar(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// A label whose text is an address; a click follows it.
class TLinkLabel : public widgets::ClickableLabel
{
    Q_OBJECT

public:
    explicit TLinkLabel(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
