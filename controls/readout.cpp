#include "controls/readout.h"

#include "platform/application.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QStringBuilder>
#include <QStyle>
#include <QtCore/qapplicationstatic.h>
#include <map>
#include <memory>

// What a text's size and layout cost to learn is the most of what writing and drawing it cost, and every
// slider shows the same few hundred texts in the same face: they are learnt once for all readouts of a face.
struct TReadout::Face
{
    QHash<QString, QSize> sizes;
    QHash<QString, QStaticText> laidTexts;
};

namespace {

// Far more than the texts of a channel's readouts, hex and decimal; a table that reaches it starts afresh.
constexpr qsizetype MostTexts = 1024;
// Faces no readout shows any more are dropped once there are this many.
constexpr std::size_t MostFaces = 8;

template<typename Table> void makeRoom(Table &table)
{
    if (table.size() >= MostTexts)
        table.clear();
}

// The faces' tables, kept while the application lives.
class Faces
{
public:
    std::shared_ptr<TReadout::Face> of(const QFont &font)
    {
        const QString key = font.key();
        if (const auto known = m_faces.find(key); known != m_faces.end())
            return known->second;
        if (m_faces.size() >= MostFaces)
            std::erase_if(m_faces, [](const auto &kept) { return kept.second.use_count() == 1; });
        return m_faces.emplace(key, std::make_shared<TReadout::Face>()).first->second;
    }

private:
    std::map<QString, std::shared_ptr<TReadout::Face>> m_faces;
};

} // namespace

Q_APPLICATION_STATIC(Faces, faces)

TReadout::TReadout(QWidget *parent) : widgets::ClickableLabel(parent), m_face(faces->of(font())) {}

void TReadout::setCaption(const QString &text)
{
    setText(text);
    const auto known = m_face->sizes.constFind(text);
    if (known == m_face->sizes.constEnd()) {
        adjustSize();
        makeRoom(m_face->sizes);
        m_face->sizes.insert(text, size());
    } else if (*known != size()) {
        // Only a text of another width moves the strip's pixels around the readout.
        resize(*known);
    }
    updateAccessibleName();
}

void TReadout::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_face = faces->of(font());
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
        auto found = m_face->laidTexts.find(shown);
        if (found == m_face->laidTexts.end()) {
            makeRoom(m_face->laidTexts);
            found = m_face->laidTexts.insert(shown, QStaticText());
        }
        QStaticText &laid = *found;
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
