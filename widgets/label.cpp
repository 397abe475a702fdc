#include "widgets/label.h"

#include "platform/application.h"

#include <QFontInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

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

namespace {
// Below this, the toolkit's own painting lays the text out fast enough at every paint.
constexpr qsizetype LongText = 2000;
} // namespace

bool TextLine::isLong() const
{
    return text().size() >= LongText && !wordWrap();
}

void TextLine::layOut() const
{
    const QFont shown = font();
    const QFontInfo face(shown);
    const QString faceKey = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                                .arg(face.family(), face.styleName())
                                .arg(face.pixelSize())
                                .arg(face.weight())
                                .arg(face.italic())
                                .arg(shown.kerning())
                                .arg(shown.letterSpacing())
                                .arg(shown.stretch())
                                .arg(int(shown.capitalization()));
    if (m_laidText == text() && m_laidFace == faceKey)
        return;
    m_laidText = text();
    m_laidFace = faceKey;
    QTextLayout layout(m_laidText, shown, const_cast<TextLine *>(this));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    m_lineHeight = line.isValid() ? line.height() : 0;
    m_width = line.isValid() ? line.naturalTextWidth() : 0;
    m_runs = layout.glyphRuns();
}

QSize TextLine::sizeHint() const
{
    if (!isLong())
        return Label::sizeHint();
    layOut();
    const QMargins margins = contentsMargins();
    return QSize(qCeil(m_width) + margins.left() + margins.right(),
                 qCeil(m_lineHeight) + margins.top() + margins.bottom());
}

QSize TextLine::minimumSizeHint() const
{
    return isLong() ? sizeHint() : Label::minimumSizeHint();
}

void TextLine::paintEvent(QPaintEvent *event)
{
    platform::Guard([&]() {
        if (!isLong()) {
            Label::paintEvent(event);
            return;
        }
        layOut();
        QPainter painter(this);
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        const QRect area = contentsRect();
        // Where the toolkit's painting puts a line that fills the label: at the left, centred in height.
        const QPointF origin(area.left(), area.top() + (area.height() - m_lineHeight) / 2);
        // A glyph reaches at most this far left of where it starts, or right of where the next one does.
        const qreal reach = fontMetrics().maxWidth() + fontMetrics().height();
        // The paint asks for what the parents cut off too: only what they show is drawn.
        QRect shown = event->rect();
        for (const QWidget *widget = this; widget->parentWidget(); widget = widget->parentWidget())
            shown &= widget->parentWidget()->rect().translated(-mapTo(widget->parentWidget(), QPoint()));
        const qreal left = shown.left() - origin.x() - reach;
        const qreal right = shown.right() + 1 - origin.x() + reach;
        const auto byX = [](const QPointF &position, qreal x) { return position.x() < x; };
        const auto byXPosition = [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); };
        for (const QGlyphRun &run : std::as_const(m_runs)) {
            const QList<QPointF> positions = run.positions();
            // Right-to-left runs may not go left to right: those are drawn whole.
            if (!std::is_sorted(positions.cbegin(), positions.cend(), byXPosition)) {
                painter.drawGlyphRun(origin, run);
                continue;
            }
            const auto first = std::lower_bound(positions.cbegin(), positions.cend(), left, byX);
            const auto last = std::lower_bound(first, positions.cend(), right, byX);
            if (first == last)
                continue;
            const QList<quint32> glyphs = run.glyphIndexes();
            QGlyphRun visible = run;
            visible.setRawData(glyphs.constData() + (first - positions.cbegin()), &*first, int(last - first));
            painter.drawGlyphRun(origin, visible);
        }
    });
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
