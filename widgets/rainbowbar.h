// A thin picture of the colour spectrum, red through yellow, green and cyan to blue, stretched to fit.
#pragma once

#include <QWidget>

namespace widgets {

class RainbowBar : public QWidget
{
    Q_OBJECT

public:
    // reversed runs from blue to red; a vertical bar runs from top to bottom.
    RainbowBar(Qt::Orientation orientation, bool reversed, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation m_orientation;
    bool m_reversed;
};

} // namespace widgets
