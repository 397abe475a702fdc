#include "cli/contrast.h"
#include "support/hexcolor.h"

#include <QTest>
#include <cmath>

class tst_Contrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void luminance_data()
    {
        QTest::addColumn<int>("rgb");
        QTest::addColumn<double>("luminance");
        QTest::newRow("black") << 0x000000 << 0.0;
        QTest::newRow("white") << 0xFFFFFF << 1.0;
        QTest::newRow("pure red weighs 0.2126") << 0xFF0000 << 0.2126;
        QTest::newRow("pure green weighs 0.7152") << 0x00FF00 << 0.7152;
        QTest::newRow("pure blue weighs 0.0722") << 0x0000FF << 0.0722;
        QTest::newRow("mid grey is linearised, not halved") << 0x808080 << 0.2158605;
        QTest::newRow("below the knee: straight line") << 0x0A0A0A << (10 / 255.0) / 12.92;
    }
    void luminance()
    {
        QFETCH(int, rgb);
        QFETCH(double, luminance);
        QVERIFY2(std::abs(cli::RelativeLuminance(hex(rgb)) - luminance) < 1e-6,
                 qPrintable(QString::number(cli::RelativeLuminance(hex(rgb)), 'g', 10)));
    }

    // Reference pairs, and pairs just under a threshold that rounding would carry into a pass.
    void pairs_data()
    {
        QTest::addColumn<int>("foreground");
        QTest::addColumn<int>("background");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("normalAA");
        QTest::addColumn<bool>("normalAAA");
        QTest::addColumn<bool>("largeAA");
        QTest::addColumn<bool>("largeAAA");
        QTest::newRow("black on white is 21:1")
            << 0x000000 << 0xFFFFFF << "21.00" << true << true << true << true;
        QTest::newRow("white on black, the same")
            << 0xFFFFFF << 0x000000 << "21.00" << true << true << true << true;
        QTest::newRow("#777 on white, just under 4.5")
            << 0x777777 << 0xFFFFFF << "4.47" << false << false << true << false;
        QTest::newRow("#767676 on white, the first grey for AA")
            << 0x767676 << 0xFFFFFF << "4.54" << true << false << true << true;
        QTest::newRow("#595959 on white, just over 7")
            << 0x595959 << 0xFFFFFF << "7.00" << true << true << true << true;
        QTest::newRow("#5A5A5A on white, under 7")
            << 0x5A5A5A << 0xFFFFFF << "6.89" << true << false << true << true;
        QTest::newRow("#949494 on white, large AA")
            << 0x949494 << 0xFFFFFF << "3.03" << false << false << true << false;
        QTest::newRow("a colour on itself")
            << 0xC86432 << 0xC86432 << "1.00" << false << false << false << false;
        QTest::newRow("4.4999998 is not 4.5")
            << 0x9A6C5A << 0xFFFFFF << "4.49" << false << false << true << false;
        QTest::newRow("6.99998 is not 7") << 0xA3216E << 0xFFFFFF << "6.99" << true << false << true << true;
        QTest::newRow("2.999995 is not 3")
            << 0xB178FF << 0xFFFFFF << "2.99" << false << false << false << false;
        QTest::newRow("#959595 on white, 2.995 is not 3")
            << 0x959595 << 0xFFFFFF << "2.99" << false << false << false << false;
    }
    void pairs()
    {
        QFETCH(int, foreground);
        QFETCH(int, background);
        QFETCH(QString, shown);
        const cli::ContrastVerdict v = cli::JudgeContrast(hex(foreground), hex(background));
        QCOMPARE(cli::FormatRatio(v.ratio), shown);
        QTEST(v.normalAA, "normalAA");
        QTEST(v.normalAAA, "normalAAA");
        QTEST(v.largeAA, "largeAA");
        QTEST(v.largeAAA, "largeAAA");
        QCOMPARE(cli::ContrastRatio(hex(background), hex(foreground)), v.ratio);
    }

    // The figure is cut, and never lands above the ratio even where the product by 100 rounds up.
    void cutToHundredths_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<QString>("shown");
        QTest::newRow("exact") << 4.5 << 450 << "4.50";
        QTest::newRow("4.499") << 4.499 << 449 << "4.49";
        QTest::newRow("4.4999999") << 4.4999999 << 449 << "4.49";
        QTest::newRow("the double just below 4.5") << std::nextafter(4.5, 0.0) << 449 << "4.49";
        QTest::newRow("the double just below 7") << std::nextafter(7.0, 0.0) << 699 << "6.99";
        QTest::newRow("the double below 5.15, whose product by 100 rounds up")
            << std::nextafter(5.15, 0.0) << 514 << "5.14";
        QTest::newRow("4.478 is not rounded to 4.48") << 4.478 << 447 << "4.47";
        QTest::newRow("one") << 1.0 << 100 << "1.00";
        QTest::newRow("a leading zero in the hundredths") << 3.05 << 305 << "3.05";
        QTest::newRow("twenty-one") << 21.0 << 2100 << "21.00";
    }
    void cutToHundredths()
    {
        QFETCH(double, ratio);
        QFETCH(int, hundredths);
        QFETCH(QString, shown);
        QCOMPARE(cli::RatioHundredths(ratio), hundredths);
        QCOMPARE(cli::FormatRatio(ratio), shown);
    }
};

QTEST_APPLESS_MAIN(tst_Contrast)
#include "tst_contrast.moc"
