// A label that shows its text as written: markup-like text ("<font tag></font>") stays visible.
#pragma once

#include "widgets/clicktracker.h"

#include <QFont>
#include <QGlyphRun>
#include <QLabel>
#include <QList>

namespace widgets {

class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);
    Label(const QString &text, QWidget *parent);
};

// A label for one line of text of any length, as big as its text, that its parent may show only in part.
// A long text is measured in pieces cut where the toolkit's own layout of the whole line cuts it, and a piece
// is measured again only when its characters or the face change; each paint lays out and draws only the
// pieces in view, a line in one piece from the glyphs of its measuring. A text the toolkit would cut
// elsewhere (mixed scripts or directions) is one piece.
class TextLine : public Label
{
    Q_OBJECT

public:
    using Label::Label;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // How many pieces were measured since the line was made: a text measured before costs none again.
    qsizetype piecesMeasured() const { return m_piecesMeasured; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Piece
    {
        qsizetype start = 0;
        qsizetype length = 0;
        size_t hash = 0;
        qreal x = 0;
        qreal width = 0;
        qreal ascent = 0;
        qreal descent = 0;
        // Kept for a line in one piece, and for a piece too long to lay out again at every paint.
        QList<QGlyphRun> runs;
    };

    bool isLong() const;
    void layOut() const;
    QList<Piece> cut(const QString &text) const;
    void measure(Piece &piece) const;

    mutable QString m_laidText;
    mutable QString m_laidFace;
    mutable QList<Piece> m_pieces;
    mutable qreal m_width = 0;
    mutable qreal m_ascent = 0;
    mutable qreal m_lineHeight = 0;
    mutable qsizetype m_piecesMeasured = 0;
};

// A label that reports a left click, a press and a release on it; the click goes to no parent.
class ClickableLabel : public Label
{
    Q_OBJECT

public:
    using Label::Label;

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ClickTracker m_click;
};

} // namespace widgets
