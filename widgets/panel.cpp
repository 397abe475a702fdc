#include "widgets/panel.h"

#include "platform/application.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace widgets {

namespace {
void drawBevel(QPainter &painter, QRect &rect, Bevel bevel, int width, const QPalette &palette)
{
    if (bevel == Bevel::None)
        return;
    qDrawShadePanel(&painter, rect, palette, bevel == Bevel::Lowered, width);
    rect.adjust(width, width, -width, -width);
}
} // namespace

TPanel::TPanel(QWidget *parent) : QFrame(parent), m_color(palette().color(QPalette::Button)), m_face(m_color)
{
    setFrameShape(QFrame::NoFrame);
    followColor();
}

void TPanel::followColor()
{
    // A panel in an opaque colour covers every pixel it has, so what lies beneath need not be drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent, m_color.alpha() == 255);
    groundChange();
}

QColor TPanel::groundUnder(const QWidget *child) const
{
    if (m_color.alpha() != 255 || frameShape() != QFrame::NoFrame || captionShows() ||
        child->parentWidget() != this || !innerRect().contains(child->geometry()))
        return {};
    return m_color;
}

QRect TPanel::innerRect() const
{
    QRect inner = rect();
    if (m_singleBorder)
        inner.adjust(1, 1, -1, -1);
    for (Bevel bevel : {m_outer, m_inner}) {
        if (bevel != Bevel::None)
            inner.adjust(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);
    }
    return inner;
}

bool TPanel::captionShows() const
{
    if (m_caption.isEmpty())
        return false;
    // Blanks leave no mark unless a line is drawn through or along them.
    const QFont shown = font();
    return !m_caption.trimmed().isEmpty() || shown.underline() || shown.strikeOut() || shown.overline();
}

void TPanel::changeEvent(QEvent *event)
{
    platform::Guard([&]() {
        // A panel in the button-face colour keeps wearing it when the desktop's scheme changes; others keep
        // theirs.
        if (event->type() == QEvent::PaletteChange) {
            const QColor face = palette().color(QPalette::Button);
            if (m_color == m_face && m_color != face) {
                m_color = face;
                followColor();
                update();
            }
            m_face = face;
        }
        QFrame::changeEvent(event);
        // An underlined or struck-out font makes a blank caption show.
        if (event->type() == QEvent::FontChange)
            groundChange();
    });
}

void TPanel::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    followColor();
    // The border and the bevels wear the palette's colours, not this one: only what lies within them
    // changes.
    if (frameShape() == QFrame::NoFrame)
        update(innerRect());
    else
        update();
}

void TPanel::setBevelOuter(Bevel bevel)
{
    if (m_outer == bevel)
        return;
    m_outer = bevel;
    groundChange();
    update();
}

void TPanel::setBevelInner(Bevel bevel)
{
    if (m_inner == bevel)
        return;
    m_inner = bevel;
    groundChange();
    update();
}

void TPanel::setBevelWidth(int width)
{
    if (m_bevelWidth == width)
        return;
    m_bevelWidth = width;
    groundChange();
    update();
}

void TPanel::setSingleBorder(bool single)
{
    if (m_singleBorder == single)
        return;
    m_singleBorder = single;
    groundChange();
    update();
}

void TPanel::setCaption(const QString &caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    groundChange();
    if (accessibleName().isEmpty() && !caption.trimmed().isEmpty())
        setAccessibleName(caption);
    update();
}

void TPanel::paintEvent(QPaintEvent *event)
{
    platform::Guard([&]() {
        // Without a frame the frame's drawing leaves no pixel.
        if (frameShape() != QFrame::NoFrame)
            QFrame::paintEvent(event);
        QPainter painter(this);
        painter.fillRect(event->rect(), m_color);
        QRect edge = rect();
        // A change within the edges, such as a readout's new text, leaves the border and the bevels as they
        // are.
        if (innerRect().contains(event->rect())) {
            edge = innerRect();
        } else {
            if (m_singleBorder) {
                painter.setPen(palette().color(QPalette::WindowText));
                painter.drawRect(edge.adjusted(0, 0, -1, -1));
                edge.adjust(1, 1, -1, -1);
            }
            drawBevel(painter, edge, m_outer, m_bevelWidth, palette());
            drawBevel(painter, edge, m_inner, m_bevelWidth, palette());
        }
        if (captionShows()) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.setFont(font());
            painter.drawText(edge, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
        }
    });
}

void TPanel::mousePressEvent(QMouseEvent *event)
{
    platform::Guard([&]() {
        if (!m_click.press(event))
            QFrame::mousePressEvent(event);
    });
}

void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    platform::Guard([&]() {
        const bool clickedHere = m_click.release(event, rect());
        QFrame::mouseReleaseEvent(event);
        if (clickedHere)
            Q_EMIT clicked();
    });
}

} // namespace widgets
