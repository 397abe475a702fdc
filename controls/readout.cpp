#include "controls/readout.h"

#include "platform/application.h"

#include <QEvent>
#include <QPainter>
#include <QStaticText>
#include <QStringBuilder>
#include <QStyle>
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

// The texts laid out once for all readouts of a face, for the same reason: laying a text out is the most of
// what drawing it costs.
QHash<QString, QStaticText> &laidTextsFor(const QFont &font)
{
    static std::map<QString, QHash<QString, QStaticText>> tables;
    return tables[font.key()];
}

} // namespace

TReadout::TReadout(QWidget *parent)
    : widgets::ClickableLabel(parent), m_sizes(&fittedSizesFor(font())), m_laidTexts(&laidTextsFor(font()))
{}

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
    if (event->type() == QEvent::FontChange) {
        m_sizes = &fittedSizesFor(font());
        m_laidTexts = &laidTextsFor(font());
    }
    widgets::ClickableLabel::changeEvent(event);
}

void TReadout::setGround(const QColor &ground)
{
    if (m_ground == ground)
        return;
    m_ground = ground;
    setAttribute(Qt::WA_OpaquePaintEvent, m_ground.isValid());
    update();
}

void TReadout::paintEvent(QPaintEvent *event)
{
    platform::Guard([&]() {
        if (!m_ground.isValid()) {
            widgets::ClickableLabel::paintEvent(event);
            return;
        }
        // What a plain-text label draws, on the ground in the same painting: a new text then repaints the
        // readout alone, not the strip beneath it as well.
        QPainter painter(this);
        painter.fillRect(rect(), m_ground);
        // A frame of none draws nothing, yet asks the style for it.
        if (frameShape() != QFrame::NoFrame)
            drawFrame(&painter);
        const QString shown = text();
        if (shown.isEmpty())
            return;
        const int m = margin();
        const QRect area = contentsRect().adjusted(m, m, -m, -m);
        const bool rightToLeft = shown.isRightToLeft();
        if (!isEnabled() || rightToLeft || alignment() != (Qt::AlignLeft | Qt::AlignVCenter)) {
            const int flags =
                int(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment())) |
                (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
            style()->drawItemText(&painter, area, flags, palette(), isEnabled(), shown, foregroundRole());
            return;
        }
        // Where and in what colour the label's own drawing puts one line, left and centred in height, from
        // the text laid out before; the palette is in the colour group of the readout's state.
        painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
        QStaticText &laid = m_laidTexts->operator[](shown);
        if (laid.text().isNull()) {
            laid.setTextFormat(Qt::PlainText);
            laid.setText(shown);
            laid.prepare(QTransform(), font());
        }
        const QFontMetricsF metrics(font());
        painter.drawStaticText(
            QPointF(area.left(), area.top() + (area.height() - (metrics.ascent() + metrics.descent())) / 2),
            laid);
    });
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
        // Built in one piece: it changes with every value the readout shows.
        setAccessibleName(m_prefix % QLatin1Char(' ') % text());
}
