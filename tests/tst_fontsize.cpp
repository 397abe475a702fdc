// Font sizes made drawable: every whole number maps to a size that Qt loads with sound metrics.
#include "platform/fontsize.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTest>
#include <limits>

class tst_FontSize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawableSize_data();
    void drawableSize();
    void everyFaceLoadsWithSoundMetricsAtTheLargestSize_data();
    void everyFaceLoadsWithSoundMetricsAtTheLargestSize();
};

void tst_FontSize::drawableSize_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("drawn"); // 0: the largest drawable size
    QTest::newRow("smallest integer") << std::numeric_limits<int>::min() << 1;
    QTest::newRow("negative") << -12 << 1;
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("ordinary") << 20 << 20;
    QTest::newRow("large but sound") << 1000 << 1000;
    QTest::newRow("two million") << 2000000 << 0;
    QTest::newRow("largest integer") << std::numeric_limits<int>::max() << 0;
}

void tst_FontSize::drawableSize()
{
    QFETCH(int, points);
    QFETCH(int, drawn);
    const int largest = platform::MaxDrawablePointSize();
    // Room for any size a reader could want on screen.
    QVERIFY2(largest >= 1000, qPrintable(QString::number(largest)));
    if (drawn == 0)
        drawn = largest;
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QFont font(QStringLiteral("Liberation Serif"), 12);
    platform::SetPointSize(font, points);
    QCOMPARE(platform::DrawablePointSize(points), drawn);
    QCOMPARE(font.pointSize(), drawn);
}

void tst_FontSize::everyFaceLoadsWithSoundMetricsAtTheLargestSize_data()
{
    QTest::addColumn<QString>("family");
    const QStringList families = QFontDatabase::families();
    QVERIFY(!families.isEmpty());
    for (const QString &family : families)
        QTest::newRow(qPrintable(family)) << family;
}

void tst_FontSize::everyFaceLoadsWithSoundMetricsAtTheLargestSize()
{
    QFETCH(QString, family);
    QFont font(family);
    platform::SetPointSize(font, std::numeric_limits<int>::max());
    const int pixels = QFontInfo(font).pixelSize();
    // A face Qt cannot load at a size comes back as a small box font with no pixel size.
    QVERIFY2(pixels >= platform::MaxDrawablePointSize(), qPrintable(QString::number(pixels)));
    const QFontMetrics metrics(font);
    QVERIFY2(metrics.ascent() > pixels / 2, qPrintable(QString::number(metrics.ascent())));
    QVERIFY(metrics.descent() >= 0);
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("Velloran")) > pixels);
}

QTEST_MAIN(tst_FontSize)
#include "tst_fontsize.moc"
