#include "controls/readout.h"

#include "platform/application.h"

#include <QMouseEvent>

TReadout::TReadout(QWidget *parent) : platform::Label(parent) {}

void TReadout::setCaption(const QString &text)
{
    setText(text);
    adjustSize();
    updateAccessibleName();
}

void TReadout::setAccessiblePrefix(const QString &prefix)
{
    if (m_prefix == prefix)
        return;
    m_prefix = prefix;
    updateAccessibleName();
}

void TReadout::updateAccessibleName()
{
    if (!m_prefix.isEmpty())
        setAccessibleName(m_prefix + QLatin1Char(' ') + text());
}

void TReadout::mousePressEvent(QMouseEvent *event)
{
    platform::Guard([&]() {
        if (!m_click.press(event))
            platform::Label::mousePressEvent(event);
    });
}

void TReadout::mouseReleaseEvent(QMouseEvent *event)
{
    platform::Guard([&]() {
        if (m_click.release(event, rect())) {
            event->accept();
            Q_EMIT clicked();
            return;
        }
        platform::Label::mouseReleaseEvent(event);
    });
}
