/*
 * Gives a panel and a label the keyboard side of a button: Tab reaches them, and an unmodified
 * Space or Return emits the clicked signal that the pages connect to, while other keys go on to
 * the base class. Both classes share the same helpers and run their event code inside
 * platform::Guard. The base class paints first, so that the focus outline lies on top.
 */
#include "help/clickables.h"

#include "platform/application.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

bool isClickKey(const QKeyEvent *event)
{
    return event->modifiers() == Qt::NoModifier &&
           (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

void prepareClickable(QWidget *widget)
{
    widget->setFocusPolicy(Qt::TabFocus);
    widget->setCursor(Qt::PointingHandCursor);
}

// Drawn inside the edge in the caption's colour, so it shows on any face; only once the keyboard has
// moved the focus, as the buttons show theirs.
void paintFocus(QWidget *widget)
{
    if (!widget->hasFocus() || !widget->window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter painter(widget);
    painter.setPen(QPen(widget->palette().color(widget->foregroundRole()), 1, Qt::DotLine));
    // Leaves 3 pixels free on every side, since drawRect reaches one pixel beyond the width it is
    // given: a widget 100 wide gives x 3 and width 93, so pixels 3 to 96.
    painter.drawRect(widget->rect().adjusted(3, 3, -4, -4));
}

} // namespace

TClickBar::TClickBar(QWidget *parent) : widgets::TPanel(parent)
{
    prepareClickable(this);
}

void TClickBar::keyPressEvent(QKeyEvent *event)
{
    platform::Guard([&]() {
        if (!isClickKey(event)) {
            widgets::TPanel::keyPressEvent(event);
            return;
        }
        event->accept();
        Q_EMIT clicked();
    });
}

void TClickBar::paintEvent(QPaintEvent *event)
{
    platform::Guard([&]() {
        widgets::TPanel::paintEvent(event);
        paintFocus(this);
    });
}

TLinkLabel::TLinkLabel(QWidget *parent) : widgets::ClickableLabel(parent)
{
    prepareClickable(this);
}

void TLinkLabel::keyPressEvent(QKeyEvent *event)
{
    platform::Guard([&]() {
        if (!isClickKey(event)) {
            widgets::ClickableLabel::keyPressEvent(event);
            return;
        }
        event->accept();
        Q_EMIT clicked();
    });
}

void TLinkLabel::paintEvent(QPaintEvent *event)
{
    platform::Guard([&]() {
        widgets::ClickableLabel::paintEvent(event);
        paintFocus(this);
    });
}
