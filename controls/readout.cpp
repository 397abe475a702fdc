#include "controls/readout.h"

TReadout::TReadout(QWidget *parent) : widgets::ClickableLabel(parent) {}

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
