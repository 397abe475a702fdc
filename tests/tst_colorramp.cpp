// The colour ramps drawn from their stops without Qt's gradient tables: the colour at each place, and the
// pictures as Qt's own linear gradients draw them.
#include "widgets/colorramp.h"
#include "widgets/rainbowbar.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <limits>

namespace {

constexpr widgets::RampStop Rainbow[] = {
    {0.0, 0xffff0000}, {0.25, 0xffffff00}, {0.5, 0xff00ff00}, {0.75, 0xff00ffff}, {1.0, 0xff0000ff}};

QLinearGradient gradientOf(std::span<const widgets::RampStop> stops, QPointF from, QPointF to)
{
    QLinearGradient gradient(from, to);
    for (const widgets::RampStop &stop : stops)
        gradient.setColorAt(stop.at, QColor::fromRgba(stop.color));
    return gradient;
}

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The largest difference in any channel of any pixel.
int farthest(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

} // namespace

class tst_ColorRamp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colorAtAPlace_data();
    void colorAtAPlace();
    void paintsAsQtsGradient_data();
    void paintsAsQtsGradient();
    void diagonalAsQtsGradient();
    void rainbowBarRunsFromRedToBlueOrBack_data();
    void rainbowBarRunsFromRedToBlueOrBack();
};

void tst_ColorRamp::colorAtAPlace_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<QRgb>("color");
    QTest::newRow("before the first stop") << -0.5 << QRgb(0xffff0000);
    QTest::newRow("at the first stop") << 0.0 << QRgb(0xffff0000);
    QTest::newRow("halfway to the second") << 0.125 << QRgb(0xffff8000);
    QTest::newRow("at a middle stop") << 0.5 << QRgb(0xff00ff00);
    QTest::newRow("a quarter past it") << 0.5625 << QRgb(0xff00ff40);
    QTest::newRow("at the last stop") << 1.0 << QRgb(0xff0000ff);
    QTest::newRow("after the last stop") << 7.0 << QRgb(0xff0000ff);
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QRgb(0xffff0000);
}

void tst_ColorRamp::colorAtAPlace()
{
    QFETCH(double, t);
    QFETCH(QRgb, color);
    QCOMPARE(QString::number(widgets::RampColor(Rainbow, t), 16), QString::number(color, 16));
}

void tst_ColorRamp::paintsAsQtsGradient_data()
{
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("antialiased");
    QTest::newRow("a long horizontal bar") << QRectF(0, 0, 520, 6) << Qt::Horizontal << false << false;
    QTest::newRow("reversed") << QRectF(0, 0, 520, 6) << Qt::Horizontal << true << false;
    QTest::newRow("a vertical bar") << QRectF(0, 0, 6, 397) << Qt::Vertical << false << false;
    QTest::newRow("vertical, reversed") << QRectF(0, 0, 6, 397) << Qt::Vertical << true << false;
    QTest::newRow("a short bar on half pixels, smoothed")
        << QRectF(1, 13.5, 14, 2) << Qt::Horizontal << false << true;
}

void tst_ColorRamp::paintsAsQtsGradient()
{
    QFETCH(QRectF, area);
    QFETCH(Qt::Orientation, orientation);
    QFETCH(bool, reversed);
    QFETCH(bool, antialiased);
    const QSize size(int(std::ceil(area.right())) + 1, int(std::ceil(area.bottom())) + 1);
    QImage ours = blank(size);
    {
        QPainter painter(&ours);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        widgets::PaintRamp(painter, area, orientation, reversed, Rainbow);
    }
    QPointF from = area.topLeft();
    QPointF to = orientation == Qt::Horizontal ? area.topRight() : area.bottomLeft();
    if (reversed)
        std::swap(from, to);
    QImage qts = blank(size);
    {
        QPainter painter(&qts);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        painter.fillRect(area, gradientOf(Rainbow, from, to));
    }
    // Qt reads its colours from a table of 1024 steps, rounded: up to 3 in a channel apart, unseen.
    QVERIFY2(farthest(ours, qts) <= 3, qPrintable(QString::number(farthest(ours, qts))));
}

void tst_ColorRamp::diagonalAsQtsGradient()
{
    constexpr widgets::RampStop logo[] = {{0.0, 0xffcc0000}, {0.5, 0xff008000}, {1.0, 0xff000099}};
    const QImage ours = widgets::DiagonalRamp(QSize(65, 65), logo);
    QImage qts = blank(QSize(65, 65));
    QPainter(&qts).fillRect(QRect(0, 0, 65, 65), gradientOf(logo, QPointF(0, 0), QPointF(65, 65)));
    QCOMPARE(ours.size(), QSize(65, 65));
    QVERIFY2(farthest(ours, qts) <= 3, qPrintable(QString::number(farthest(ours, qts))));
}

void tst_ColorRamp::rainbowBarRunsFromRedToBlueOrBack_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<QPoint>("firstEnd");
    QTest::addColumn<QPoint>("otherEnd");
    QTest::newRow("horizontal") << Qt::Horizontal << false << QPoint(0, 2) << QPoint(299, 2);
    QTest::newRow("horizontal, reversed") << Qt::Horizontal << true << QPoint(299, 2) << QPoint(0, 2);
    QTest::newRow("vertical") << Qt::Vertical << false << QPoint(2, 0) << QPoint(2, 299);
    QTest::newRow("vertical, reversed") << Qt::Vertical << true << QPoint(2, 299) << QPoint(2, 0);
}

void tst_ColorRamp::rainbowBarRunsFromRedToBlueOrBack()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(bool, reversed);
    QFETCH(QPoint, firstEnd);
    QFETCH(QPoint, otherEnd);
    widgets::RainbowBar bar(orientation, reversed, nullptr);
    bar.resize(orientation == Qt::Horizontal ? QSize(300, 5) : QSize(5, 300));
    const QImage shown = bar.grab().toImage();
    const QPoint middle(shown.width() / 2, shown.height() / 2);
    // The end pixels' centres lie half a pixel inside the ramp: within a step of pure red and blue.
    QVERIFY(qRed(shown.pixel(firstEnd)) == 255 && qGreen(shown.pixel(firstEnd)) <= 4 &&
            qBlue(shown.pixel(firstEnd)) == 0);
    QVERIFY(qBlue(shown.pixel(otherEnd)) == 255 && qGreen(shown.pixel(otherEnd)) <= 4 &&
            qRed(shown.pixel(otherEnd)) == 0);
    QCOMPARE(QColor(shown.pixel(middle)).green(), 255);
    QVERIFY(QColor(shown.pixel(middle)).red() <= 2 && QColor(shown.pixel(middle)).blue() <= 2);
}

QTEST_MAIN(tst_ColorRamp)
#include "tst_colorramp.moc"
