// An ellipse filling its bounds, with an outline and a fill colour. Its hint (tool tip) is offered only on
// the ellipse itself: a pointer outside the curve sees the hint of whatever lies under the shape.
#pragma once

#include <QColor>
#include <QWidget>

namespace widgets {

class TShape : public QWidget
{
    Q_OBJECT

public:
    explicit TShape(QWidget *parent = nullptr);

    QColor OutlineColor() const { return m_outline; }
    void setOutlineColor(const QColor &color);
    QColor FillColor() const { return m_fill; }
    void setFillColor(const QColor &color);
    int OutlineWidth() const { return m_outlineWidth; }
    void setOutlineWidth(int width);

    // True when point (in the shape's coordinates) lies on or inside the ellipse.
    bool containsPoint(const QPoint &point) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF ellipseRect() const;

    QColor m_outline = Qt::black;
    QColor m_fill = Qt::white;
    int m_outlineWidth = 1;
};

} // namespace widgets
