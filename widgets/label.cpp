#include "widgets/label.h"

#include "platform/application.h"

#include <QFontInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <limits>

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
// From this length on, shaping the text once for its size and again for each paint costs more than keeping
// the glyphs of the one shaping: a line in one piece keeps them.
constexpr qsizetype LongText = 256;
// The toolkit shapes a run of one script and direction in parts of this many characters from the run's
// start: pieces cut where it cuts give the same glyphs in the same places as its layout of the whole line.
constexpr qsizetype PieceLength = 4096;
// A piece longer than this keeps its glyphs for painting rather than being laid out at every paint.
constexpr qsizetype KeptPiece = 4 * PieceLength;

// Pieces of a line that is one run of the toolkit's: all left to right, at one level, in one script beside
// the common characters (digits, blanks, punctuation), with no tab, whose width depends on where it stands.
bool cuttable(const QString &text, const QFont &font)
{
    if (font.capitalization() != QFont::MixedCase)
        return false;
    QChar::Script script = QChar::Script_Common;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\t' || (i % PieceLength == 0 && c.isLowSurrogate()))
            return false;
        if (c.isLowSurrogate())
            continue;
        const char32_t code = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                                  ? QChar::surrogateToUcs4(c, text.at(i + 1))
                                  : c.unicode();
        switch (QChar::direction(code)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return false;
        default:
            break;
        }
        const QChar::Script own = QChar::script(code);
        if (own == QChar::Script_Common || own == QChar::Script_Inherited || own == script)
            continue;
        if (script != QChar::Script_Common)
            return false;
        script = own;
    }
    return true;
}

QTextLayout *makeLayout(QTextLayout &layout, bool whole)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // A piece of a text that runs left to right throughout, whatever its own first letters are.
    if (!whole)
        option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Without a width, the toolkit's glyph runs of a long line take time that grows faster than the line.
    if (line.isValid())
        line.setLineWidth(std::numeric_limits<int>::max() / 256);
    layout.endLayout();
    return &layout;
}

} // namespace

bool TextLine::isLong() const
{
    return text().size() >= LongText && !wordWrap();
}

QList<TextLine::Piece> TextLine::cut(const QString &text) const
{
    const auto piece = [](qsizetype start, qsizetype length) {
        Piece made;
        made.start = start;
        made.length = length;
        return made;
    };
    QList<Piece> pieces;
    const qsizetype size = text.size();
    qsizetype start = 0;
    if (cuttable(text, font())) {
        for (; size - start > PieceLength; start += PieceLength)
            pieces.append(piece(start, PieceLength));
    }
    pieces.append(piece(start, size - start));
    for (Piece &piece : pieces)
        piece.hash = qHash(QStringView(text).mid(piece.start, piece.length));
    return pieces;
}

void TextLine::measure(Piece &piece) const
{
    ++m_piecesMeasured;
    const bool whole = piece.length == m_laidText.size();
    QTextLayout layout(whole ? m_laidText : m_laidText.mid(piece.start, piece.length), font(),
                       const_cast<TextLine *>(this));
    makeLayout(layout, whole);
    const QTextLine line = layout.lineAt(0);
    // The line's end adds what its last glyph overhangs and drops its trailing blanks; a piece's does not.
    // The line's advance leaves out the blanks at its end too: only a piece ending in one walks the cursor.
    const bool last = piece.start + piece.length == m_laidText.size();
    const bool blankEnd = piece.length > 0 && m_laidText.at(piece.start + piece.length - 1).isSpace();
    piece.width = last       ? line.naturalTextWidth()
                  : blankEnd ? line.cursorToX(int(piece.length))
                             : line.horizontalAdvance();
    piece.ascent = line.ascent();
    piece.descent = line.descent();
    if (whole || piece.length > KeptPiece)
        piece.runs = layout.glyphRuns();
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
    const QString oldText = m_laidText;
    QList<Piece> old = m_laidFace == faceKey ? m_pieces : QList<Piece>();
    m_laidText = text();
    m_laidFace = faceKey;
    m_pieces = cut(m_laidText);

    QMultiHash<size_t, qsizetype> known;
    for (qsizetype i = 0; i < old.size(); ++i)
        known.insert(old.at(i).hash, i);
    m_width = 0;
    m_ascent = 0;
    qreal descent = 0;
    for (Piece &piece : m_pieces) {
        const QStringView characters = QStringView(m_laidText).mid(piece.start, piece.length);
        bool found = false;
        for (auto it = known.constFind(piece.hash); it != known.cend() && it.key() == piece.hash; ++it) {
            Piece &before = old[*it];
            if (QStringView(oldText).mid(before.start, before.length) != characters)
                continue;
            piece.width = before.width;
            piece.ascent = before.ascent;
            piece.descent = before.descent;
            piece.runs = std::move(before.runs);
            found = true;
            break;
        }
        if (!found)
            measure(piece);
        piece.x = m_width;
        m_width += piece.width;
        m_ascent = std::max(m_ascent, piece.ascent);
        descent = std::max(descent, piece.descent);
    }
    m_lineHeight = m_laidText.isEmpty() ? 0 : m_ascent + descent;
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
        const auto ends = [](const Piece &piece, qreal x) { return piece.x + piece.width < x; };
        for (auto piece = std::lower_bound(m_pieces.cbegin(), m_pieces.cend(), left, ends);
             piece != m_pieces.cend() && piece->x <= right; ++piece) {
            QList<QGlyphRun> laid = piece->runs;
            if (laid.isEmpty()) {
                QTextLayout layout(m_laidText.mid(piece->start, piece->length), font(), this);
                laid = makeLayout(layout, m_pieces.size() == 1)->glyphRuns();
            }
            // Each piece on the line's one baseline, where the whole line would have put it.
            const QPointF at = origin + QPointF(piece->x, m_ascent - piece->ascent);
            for (const QGlyphRun &run : std::as_const(laid)) {
                const QList<QPointF> positions = run.positions();
                // Right-to-left runs may not go left to right: those are drawn whole.
                if (!std::is_sorted(positions.cbegin(), positions.cend(), byXPosition)) {
                    painter.drawGlyphRun(at, run);
                    continue;
                }
                const auto first =
                    std::lower_bound(positions.cbegin(), positions.cend(), left - piece->x, byX);
                const auto last = std::lower_bound(first, positions.cend(), right - piece->x, byX);
                if (first == last)
                    continue;
                const QList<quint32> glyphs = run.glyphIndexes();
                QGlyphRun visible = run;
                visible.setRawData(glyphs.constData() + (first - positions.cbegin()), &*first,
                                   int(last - first));
                painter.drawGlyphRun(at, visible);
            }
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
