#include "color/colorspace.h"
#include "color/contrast.h"
#include "support/hexcolor.h"

#include <QRandomGenerator>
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
        QVERIFY2(std::abs(color::RelativeLuminance(hex(rgb)) - luminance) < 1e-6,
                 qPrintable(QString::number(color::RelativeLuminance(hex(rgb)), 'g', 10)));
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
        const color::ContrastVerdict v = color::JudgeContrast(hex(foreground), hex(background));
        QCOMPARE(color::FormatRatio(v.ratio), shown);
        QTEST(v.normalAA, "normalAA");
        QTEST(v.normalAAA, "normalAAA");
        QTEST(v.largeAA, "largeAA");
        QTEST(v.largeAAA, "largeAAA");
        QCOMPARE(color::ContrastRatio(hex(background), hex(foreground)), v.ratio);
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
        QCOMPARE(color::RatioHundredths(ratio), hundredths);
        QCOMPARE(color::FormatRatio(ratio), shown);
    }

    // APCA's own reference figures for its examples, and pairs where the two methods part.
    void apca_data()
    {
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("background");
        QTest::addColumn<double>("lc");
        QTest::newRow("#888 on #fff") << 0x888888 << 0xFFFFFF << 63.056469930209424;
        QTest::newRow("#fff on #888, lighter text: negative") << 0xFFFFFF << 0x888888 << -68.54146436644962;
        QTest::newRow("#000 on #aaa") << 0x000000 << 0xAAAAAA << 58.146262578561334;
        QTest::newRow("#aaa on #000") << 0xAAAAAA << 0x000000 << -56.24113336839742;
        QTest::newRow("#123 on #def") << 0x112233 << 0xDDEEFF << 91.66830811481631;
        QTest::newRow("#def on #123") << 0xDDEEFF << 0x112233 << -93.06770049484275;
        QTest::newRow("#123 on #444, near black: the soft clamp") << 0x112233 << 0x444444 << 8.32326136957393;
        QTest::newRow("#444 on #123") << 0x444444 << 0x112233 << -7.526878460278154;
        QTest::newRow("black on white") << 0x000000 << 0xFFFFFF << 106.04067321268862;
        QTest::newRow("white on black") << 0xFFFFFF << 0x000000 << -107.88473318309848;
        QTest::newRow("black on #757575: passes AA, reads poorly")
            << 0x000000 << 0x757575 << 32.04957237813437;
        QTest::newRow("#757575 on black") << 0x757575 << 0x000000 << -29.64770218157148;
        QTest::newRow("white on #3A7BD5") << 0xFFFFFF << 0x3A7BD5 << -74.27638933045476;
        QTest::newRow("#202122 on #3A7BD5") << 0x202122 << 0x3A7BD5 << 32.36172982204394;
        QTest::newRow("a colour on itself") << 0x3A7BD5 << 0x3A7BD5 << 0.0;
        QTest::newRow("below the low clip, dark on light: 0") << 0x777777 << 0x808080 << 0.0;
        QTest::newRow("below the low clip, light on dark: 0") << 0x808080 << 0x777777 << 0.0;
    }
    void apca()
    {
        QFETCH(int, text);
        QFETCH(int, background);
        QFETCH(double, lc);
        const double got = color::ApcaContrast(hex(text), hex(background));
        QVERIFY2(std::abs(got - lc) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
    }

    // Lc is shown rounded, as APCA's own figures are, with its sign and never as -0.0.
    void formatLc_data()
    {
        QTest::addColumn<double>("lc");
        QTest::addColumn<QString>("shown");
        QTest::newRow("#888 on #fff") << 63.056469930209424 << "63.1";
        QTest::newRow("white on #3A7BD5") << -74.27638933045476 << "-74.3";
        QTest::newRow("black on #757575") << 32.04957237813437 << "32.0";
        QTest::newRow("nothing") << 0.0 << "0.0";
        QTest::newRow("a hair below nothing") << -0.04 << "0.0";
    }
    void formatLc()
    {
        QFETCH(double, lc);
        QTEST(color::FormatLc(lc), "shown");
    }

    // Pairs where WCAG 2 and APCA disagree; the ratio is cut, not rounded.
    void methodsDisagree_data()
    {
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("background");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<bool>("aa");
        QTest::addColumn<bool>("apcaLarge");
        QTest::newRow("black on #757575") << 0x000000 << 0x757575 << "4.55" << true << false;
        QTest::newRow("white on #3A7BD5") << 0xFFFFFF << 0x3A7BD5 << "4.22" << false << true;
        QTest::newRow("#202122 on #3A7BD5") << 0x202122 << 0x3A7BD5 << "3.82" << false << false;
    }
    void methodsDisagree()
    {
        QFETCH(int, text);
        QFETCH(int, background);
        QFETCH(QString, ratio);
        QCOMPARE(color::FormatRatio(color::ContrastRatio(hex(text), hex(background))), ratio);
        QTEST(color::PassesTarget(hex(text), hex(background), color::ContrastTarget::Aa), "aa");
        QTEST(color::PassesTarget(hex(text), hex(background), color::ContrastTarget::ApcaLarge), "apcaLarge");
    }

    void sizes_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("large");
        QTest::addColumn<color::ApcaLevel>("level");
        using L = color::ApcaLevel;
        QTest::newRow("12 pt: 16 px, body text") << 12.0 << false << false << L::BodyText;
        QTest::newRow("11.9 pt bold, under 16 px bold") << 11.9 << true << false << L::BodyText;
        QTest::newRow("12 pt bold: 16 px bold, content text") << 12.0 << true << false << L::ContentText;
        QTest::newRow("13.9 pt bold, not WCAG's large") << 13.9 << true << false << L::ContentText;
        QTest::newRow("14 pt bold, WCAG's large") << 14.0 << true << true << L::ContentText;
        QTest::newRow("14 pt normal is not large") << 14.0 << false << false << L::BodyText;
        QTest::newRow("17.9 pt, under 24 px") << 17.9 << false << false << L::BodyText;
        QTest::newRow("18 pt: 24 px, content text") << 18.0 << false << true << L::ContentText;
        QTest::newRow("17.9 pt bold, under 24 px bold") << 17.9 << true << true << L::ContentText;
        QTest::newRow("18 pt bold: 24 px bold, large text") << 18.0 << true << true << L::LargeText;
        QTest::newRow("26.9 pt, under 36 px") << 26.9 << false << true << L::ContentText;
        QTest::newRow("27 pt: 36 px, large text") << 27.0 << false << true << L::LargeText;
    }
    void sizes()
    {
        QFETCH(double, points);
        QFETCH(bool, bold);
        const color::TextSize size{points, bold};
        QTEST(color::IsLargeText(size), "large");
        QTEST(color::ApcaLevelFor(size), "level");
    }

    // Each target at its threshold, and the sizes where AA and AAA ask for less.
    void targets_data()
    {
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("background");
        QTest::addColumn<color::ContrastTarget>("target");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("passes");
        using T = color::ContrastTarget;
        QTest::newRow("#767676 on white: AA") << 0x767676 << 0xFFFFFF << T::Aa << 12.0 << true;
        QTest::newRow("#777 on white: not AA") << 0x777777 << 0xFFFFFF << T::Aa << 12.0 << false;
        QTest::newRow("#777 on white: AA when large") << 0x777777 << 0xFFFFFF << T::Aa << 18.0 << true;
        QTest::newRow("#595959 on white: AAA") << 0x595959 << 0xFFFFFF << T::Aaa << 12.0 << true;
        QTest::newRow("#5A5A5A on white: not AAA") << 0x5A5A5A << 0xFFFFFF << T::Aaa << 12.0 << false;
        QTest::newRow("#767676 on white: AAA when large") << 0x767676 << 0xFFFFFF << T::Aaa << 18.0 << true;
        QTest::newRow("#888 on #fff, Lc 63: not body text")
            << 0x888888 << 0xFFFFFF << T::ApcaBody << 12.0 << false;
        QTest::newRow("#888 on #fff, Lc 63: large text")
            << 0x888888 << 0xFFFFFF << T::ApcaLarge << 12.0 << true;
        QTest::newRow("#123 on #def, Lc 92: body text")
            << 0x112233 << 0xDDEEFF << T::ApcaBody << 12.0 << true;
        QTest::newRow("light on dark counts by its size, Lc -74.3: not body")
            << 0xFFFFFF << 0x3A7BD5 << T::ApcaBody << 12.0 << false;
        QTest::newRow("light on dark, Lc -56: large") << 0xAAAAAA << 0x000000 << T::ApcaLarge << 12.0 << true;
    }
    void targets()
    {
        QFETCH(int, text);
        QFETCH(int, background);
        QFETCH(color::ContrastTarget, target);
        QFETCH(double, points);
        QTEST(color::PassesTarget(hex(text), hex(background), target, {points, false}), "passes");
    }

    // Pairs whose nearest passing colour is known: greys stay grey, and a pair that passes is left alone.
    void fixKnown_data()
    {
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("background");
        QTest::addColumn<color::ContrastTarget>("target");
        QTest::addColumn<color::FixMove>("move");
        QTest::addColumn<int>("fixed");
        using T = color::ContrastTarget;
        using M = color::FixMove;
        QTest::newRow("#777 on white, AA: one step darker")
            << 0x777777 << 0xFFFFFF << T::Aa << M::Text << 0x767676;
        QTest::newRow("#777 on white, AAA") << 0x777777 << 0xFFFFFF << T::Aaa << M::Text << 0x595959;
        QTest::newRow("white on #777, AA, the background moves")
            << 0xFFFFFF << 0x777777 << T::Aa << M::Background << 0x767676;
        QTest::newRow("black on #757575 passes AA already")
            << 0x000000 << 0x757575 << T::Aa << M::Background << 0x757575;
        QTest::newRow("black on white passes already")
            << 0x000000 << 0xFFFFFF << T::Aaa << M::Text << 0x000000;
    }
    void fixKnown()
    {
        QFETCH(int, text);
        QFETCH(int, background);
        QFETCH(color::ContrastTarget, target);
        QFETCH(color::FixMove, move);
        QFETCH(int, fixed);
        const std::optional<TColor> got = color::FixContrast(hex(text), hex(background), target, move);
        QVERIFY(got);
        QCOMPARE(QString::number(rrggbb(*got), 16), QString::number(fixed, 16));
    }

    // Where no lightness of the moved colour passes; the whole line is walked to show it.
    void fixNone_data()
    {
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("background");
        QTest::addColumn<color::ContrastTarget>("target");
        QTest::addColumn<color::FixMove>("move");
        using T = color::ContrastTarget;
        using M = color::FixMove;
        QTest::newRow("AAA on mid grey: 4.68 at best") << 0x777777 << 0x777777 << T::Aaa << M::Text;
        QTest::newRow("AAA on mid blue") << 0xFFFFFF << 0x3A7BD5 << T::Aaa << M::Text;
        QTest::newRow("APCA body text on #888: Lc -68.5 at best")
            << 0x0000FF << 0x888888 << T::ApcaBody << M::Text;
        QTest::newRow("a mid grey text: no background gives AAA")
            << 0x777777 << 0x00FF00 << T::Aaa << M::Background;
    }
    void fixNone()
    {
        QFETCH(int, text);
        QFETCH(int, background);
        QFETCH(color::ContrastTarget, target);
        QFETCH(color::FixMove, move);
        QVERIFY(!color::FixContrast(hex(text), hex(background), target, move));
        QVERIFY(!color::FixLightness(hex(text), hex(background), target, move));
        const TColor moved = hex(move == color::FixMove::Text ? text : background);
        const color::Coords lch = color::FromSrgbColor(moved, color::ColorSpace::Oklch);
        for (int i = 0; i <= 10000; ++i) {
            const TColor candidate =
                color::ToSrgbColor(color::ColorSpace::Oklch, {i / 1e4, lch[1], lch[2]}).color;
            QVERIFY(!(move == color::FixMove::Text ? color::PassesTarget(candidate, hex(background), target)
                                                   : color::PassesTarget(hex(text), candidate, target)));
        }
    }

    // Random failing pairs: the fix passes, and a walk along the lightness line, finer than the fix's own
    // steps, finds no colour that passes nearer.
    void fixIsNearest_data()
    {
        QTest::addColumn<quint32>("seed");
        for (const quint32 seed : {1u, 2u, 3u, 20240611u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void fixIsNearest()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        const color::ContrastTarget targets[] = {color::ContrastTarget::Aa, color::ContrastTarget::Aaa,
                                                 color::ContrastTarget::ApcaBody,
                                                 color::ContrastTarget::ApcaLarge};
        const color::TextSize sizes[] = {{12, false}, {18, false}, {14, true}};
        int fixes = 0;
        int none = 0;
        while (fixes + none < 300) {
            const TColor text(std::int32_t(random.bounded(0x1000000u)));
            const TColor background(std::int32_t(random.bounded(0x1000000u)));
            const color::ContrastTarget target = targets[random.bounded(4)];
            const color::TextSize size = sizes[random.bounded(3)];
            const color::FixMove move = random.bounded(2) ? color::FixMove::Text : color::FixMove::Background;
            if (color::PassesTarget(text, background, target, size))
                continue;
            const auto passes = [&](TColor candidate) {
                return move == color::FixMove::Text ? color::PassesTarget(candidate, background, target, size)
                                                    : color::PassesTarget(text, candidate, target, size);
            };
            const QString pair =
                QStringLiteral("%1 on %2, %3, moving the %4")
                    .arg(rrggbb(text), 6, 16, QLatin1Char('0'))
                    .arg(rrggbb(background), 6, 16, QLatin1Char('0'))
                    .arg(color::ContrastTargetName(target))
                    .arg(QLatin1String(move == color::FixMove::Text ? "text" : "background"));
            const TColor moved = move == color::FixMove::Text ? text : background;
            const color::Coords lch = color::FromSrgbColor(moved, color::ColorSpace::Oklch);
            const std::optional<TColor> fixed = color::FixContrast(text, background, target, move, size);
            const std::optional<double> lightness = color::FixLightness(text, background, target, move, size);
            QVERIFY2(fixed.has_value() == lightness.has_value(), qPrintable(pair));
            const double reach = lightness ? std::abs(*lightness - lch[0]) : 2.0;
            if (fixed) {
                ++fixes;
                QVERIFY2(passes(*fixed), qPrintable(pair));
                QCOMPARE(*fixed, color::ColorAtLightness(moved, *lightness));
            } else {
                ++none;
            }
            for (int k = 1; k * 1e-4 < reach - 1e-9; ++k) {
                for (const double l : {lch[0] + k * 1e-4, lch[0] - k * 1e-4}) {
                    if (l < 0 || l > 1)
                        continue;
                    const TColor candidate =
                        color::ToSrgbColor(color::ColorSpace::Oklch, {l, lch[1], lch[2]}).color;
                    QVERIFY2(!passes(candidate),
                             qPrintable(pair + QStringLiteral(": L %1 passes, nearer than %2")
                                                   .arg(l)
                                                   .arg(lightness ? *lightness : -1)));
                }
            }
        }
        // Both outcomes are drawn, so neither path goes unchecked.
        QVERIFY(fixes > 0);
        QVERIFY(none > 0);
    }
};

QTEST_APPLESS_MAIN(tst_Contrast)
#include "tst_contrast.moc"
