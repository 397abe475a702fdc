#include "widgets/label.h"

#include "platform/application.h"

namespace widgets {

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

Label::Label(const QString &text, QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // No fixed accessible name: a screen reader reads the text the label shows now, not the first one.
    setText(text);
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    platform::Guard([&]() {
        if (!m_click.press(event))
            Label::mousePressEvent(event);
    });
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    platform::Guard([&]() {
        if (m_click.release(event, rect())) {
            event->accept();
            Q_EMIT clicked();
            return;
        }
        Label::mouseReleaseEvent(event);
    });
}

} // namespace widgets
