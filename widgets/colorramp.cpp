#include "widgets/colorramp.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace widgets {

QRgb RampColor(std::span<const RampStop> stops, double t)
{
    if (stops.empty())
        return 0;
    if (!(t > stops.front().at)) // NaN too
        return stops.front().color;
    if (t >= stops.back().at)
        return stops.back().color;
    const auto after = std::upper_bound(stops.begin(), stops.end(), t,
                                        [](double value, const RampStop &stop) { return value < stop.at; });
    const QRgb to = after->color;
    const QRgb from = (after - 1)->color;
    const double span = after->at - (after - 1)->at;
    const double f = span > 0 ? (t - (after - 1)->at) / span : 1.0;
    const auto mix = [f](int a, int b) { return int(std::lround(a + (b - a) * f)); };
    return qRgba(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)), mix(qBlue(from), qBlue(to)),
                 mix(qAlpha(from), qAlpha(to)));
}

void PaintRamp(QPainter &painter, const QRectF &area, Qt::Orientation orientation, bool reversed,
               std::span<const RampStop> stops)
{
    const bool horizontal = orientation == Qt::Horizontal;
    const int length = int(std::ceil(horizontal ? area.width() : area.height()));
    if (length <= 0 || area.isEmpty())
        return;
    QImage line(horizontal ? QSize(length, 1) : QSize(1, length), QImage::Format_ARGB32_Premultiplied);
    auto *pixels = reinterpret_cast<QRgb *>(line.bits());
    const qsizetype step = horizontal ? 1 : line.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (int i = 0; i < length; ++i) {
        const double along = (i + 0.5) / length;
        pixels[i * step] = qPremultiply(RampColor(stops, reversed ? 1.0 - along : along));
    }
    // That line stretched across in a single blit. Qt hands a fill of many lines to its thread pool,
    // starting a thread with its stack and heap for a bar's drawing; a blit it draws itself.
    if (area == QRectF(area.toRect())) {
        painter.drawImage(area, line);
        return;
    }
    // Begun or ended between pixels, it is a texture instead, edged by the painter's antialiasing as a
    // gradient would be.
    QBrush texture(line);
    texture.setTransform(QTransform::fromTranslate(area.left(), area.top()));
    painter.fillRect(area, texture);
}

QImage DiagonalRamp(QSize size, std::span<const RampStop> stops)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    const int width = size.width();
    const int height = size.height();
    // Along the diagonal a pixel's place is the projection of its centre onto it, from 0 to 1.
    const double squared = double(width) * width + double(height) * height;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qPremultiply(RampColor(stops, ((x + 0.5) * width + (y + 0.5) * height) / squared));
    }
    return picture;
}

} // namespace widgets
