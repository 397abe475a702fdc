#include "controls/readout.h"

#include <QEvent>
#include <map>

namespace {

// The sizes readouts take for their texts, one table per face, measured once for all readouts: every slider
// shows the same few hundred texts in the same face, and measuring one is the most of what writing it costs.
TReadout::FittedSizes &fittedSizesFor(const QFont &font)
{
    // A map, so that a table stays where it is while others are added.
    static std::map<QString, TReadout::FittedSizes> tables;
    return tables[font.key()];
}

} // namespace

TReadout::TReadout(QWidget *parent) : widgets::ClickableLabel(parent), m_sizes(&fittedSizesFor(font())) {}

void TReadout::setCaption(const QString &text)
{
    setText(text);
    const auto known = m_sizes->constFind(text);
    if (known == m_sizes->constEnd()) {
        adjustSize();
        m_sizes->insert(text, size());
    } else if (*known != size()) {
        // Only a text of another width moves the strip's pixels around the readout.
        resize(*known);
    }
    updateAccessibleName();
}

void TReadout::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_sizes = &fittedSizesFor(font());
    widgets::ClickableLabel::changeEvent(event);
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
