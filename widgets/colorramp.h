// Colour ramps drawn from their stops. A QLinearGradient would draw the same, but Qt keeps a 12 KiB table
// for every set of stops it has filled, for the program's whole life, and these are drawn once or seldom.
#pragma once

#include <QColor>
#include <QRect>
#include <span>

class QImage;
class QPainter;

namespace widgets {

struct RampStop
{
    double at; // from 0 to 1, in increasing order
    QRgb color;
};

// The colour at t on the way through the stops, straight between neighbours in red, green, blue and alpha,
// as a QLinearGradient with pad spread gives it: before the first stop its colour, after the last the last's.
QRgb RampColor(std::span<const RampStop> stops, double t);

// Fills area with the stops running along orientation from its left or top edge (from its right or bottom
// edge when reversed), each column or row in the colour at its centre; a fraction of a pixel at its edges
// as the painter's antialiasing draws it.
void PaintRamp(QPainter &painter, const QRectF &area, Qt::Orientation orientation, bool reversed,
               std::span<const RampStop> stops);

// A picture of size with the stops running from its top left corner to its bottom right, each pixel in
// the colour at its centre.
QImage DiagonalRamp(QSize size, std::span<const RampStop> stops);

} // namespace widgets
