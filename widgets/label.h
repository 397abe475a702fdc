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
// A long text is laid out once for each text and each face the font resolves to (typing a font's name
// passes many names of one face), and each paint draws only the glyphs in view: a line of a million
// characters repaints as fast as a short one.
class TextLine : public Label
{
    Q_OBJECT

public:
    using Label::Label;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool isLong() const;
    void layOut() const;

    mutable QString m_laidText;
    mutable QString m_laidFace;
    mutable QList<QGlyphRun> m_runs;
    mutable qreal m_width = 0;
    mutable qreal m_lineHeight = 0;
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
