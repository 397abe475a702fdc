// A rectangular container with an optional caption, a background colour and raised or lowered bevels.
#pragma once

#include "widgets/clicktracker.h"

#include <QColor>
#include <QFrame>

namespace widgets {

enum class Bevel
{
    None,
    Raised,
    Lowered
};

class TPanel : public QFrame
{
    Q_OBJECT

public:
    explicit TPanel(QWidget *parent = nullptr);

    QColor Color() const { return m_color; }
    void setColor(const QColor &color);
    Bevel BevelOuter() const { return m_outer; }
    void setBevelOuter(Bevel bevel);
    Bevel BevelInner() const { return m_inner; }
    void setBevelInner(Bevel bevel);
    int BevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int width);
    bool SingleBorder() const { return m_singleBorder; }
    void setSingleBorder(bool single);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // The colour a child may fill itself with to look as it does drawn over the panel: the panel's own,
    // when it is opaque and the child covers only the plain ground within the edges, where no caption is
    // drawn; invalid otherwise. A child that fills itself so spares the panel painting beneath it.
    QColor groundUnder(const QWidget *child) const;

Q_SIGNALS:
    void clicked();

protected:
    // Frees the children in the order given, each pointer cleared once its child is gone, while the panel is
    // still whole: what a child's end sets off (the focus moving on, a last signal) then reaches an owner
    // that is all there, which it would not once Qt frees the children after the panel's destructor.
    template<typename... Children> static void freeInOrder(Children *&...children)
    {
        ((delete children, children = nullptr), ...);
    }

    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The colour, the edges, the caption or the font changed: groundUnder() may give another colour.
    virtual void groundChange() {}

private:
    void followColor();
    // Within the border and the bevels.
    QRect innerRect() const;
    bool captionShows() const;

    QColor m_color;
    // The desktop's button face when m_color was last compared with it.
    QColor m_face;
    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;
    int m_bevelWidth = 1;
    bool m_singleBorder = false;
    ClickTracker m_click;
    QString m_caption;
};

} // namespace widgets
