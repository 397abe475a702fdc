#include "color/colornames.h"
#include "color/colorparser.h"
#include "color/cssformat.h"
#include "support/hexcolor.h"

#include <QTest>
#include <cmath>

using color::CssForm;

Q_DECLARE_METATYPE(CssForm)

class tst_CssFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesEachForm_data()
    {
        QTest::addColumn<int>("rgb");
        QTest::addColumn<CssForm>("form");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("exact");
        const int blue = 0x3A7BD5;
        QTest::newRow("hex, lower case") << blue << CssForm::Hex << "#3a7bd5" << true;
        QTest::newRow("no short hex: the full one") << blue << CssForm::ShortHex << "#3a7bd5" << false;
        QTest::newRow("rgb") << blue << CssForm::Rgb << "rgb(58, 123, 213)" << true;
        QTest::newRow("hsl") << blue << CssForm::Hsl << "hsl(215, 65%, 53.14%)" << true;
        QTest::newRow("hwb") << blue << CssForm::Hwb << "hwb(215 22.7% 16.47%)" << true;
        QTest::newRow("lab") << blue << CssForm::Lab << "lab(51 2.6 -53.35)" << true;
        QTest::newRow("lch") << blue << CssForm::Lch << "lch(51 53.4 272.8)" << true;
        QTest::newRow("oklab") << blue << CssForm::Oklab << "oklab(0.586 -0.034 -0.15)" << true;
        QTest::newRow("oklch") << blue << CssForm::Oklch << "oklch(0.586 0.153 257.2)" << true;
        QTest::newRow("display-p3") << blue << CssForm::DisplayP3 << "color(display-p3 0.293 0.476 0.81)"
                                    << true;
        QTest::newRow("nearest name") << blue << CssForm::Name << "royalblue" << false;
        QTest::newRow("red-500 in oklch") << 0xFB2C36 << CssForm::Oklch << "oklch(0.638 0.237 25.4)" << true;
        QTest::newRow("red-500 has no name") << 0xFB2C36 << CssForm::Name << "red" << false;
        QTest::newRow("short hex") << 0x336699 << CssForm::ShortHex << "#369" << true;
        QTest::newRow("short hex of white") << 0xFFFFFF << CssForm::ShortHex << "#fff" << true;
        QTest::newRow("black in oklch") << 0x000000 << CssForm::Oklch << "oklch(0 0 0)" << true;
        QTest::newRow("white in lab") << 0xFFFFFF << CssForm::Lab << "lab(100 0 0)" << true;
        QTest::newRow("white in oklab") << 0xFFFFFF << CssForm::Oklab << "oklab(1 0 0)" << true;
        QTest::newRow("black in hwb") << 0x000000 << CssForm::Hwb << "hwb(0 0% 100%)" << true;
        // A grey's hue is whatever the rounding of the conversions leaves: it is written 0.
        QTest::newRow("grey's hue in lch") << 0x808080 << CssForm::Lch << "lch(53.6 0 0)" << true;
        QTest::newRow("grey's hue in oklch") << 0x777777 << CssForm::Oklch << "oklch(0.57 0 0)" << true;
        QTest::newRow("grey in display-p3")
            << 0x808080 << CssForm::DisplayP3 << "color(display-p3 0.502 0.502 0.502)" << true;
        // Rounded any shorter, red is outside sRGB, which the reader would map back to red all the same.
        QTest::newRow("red at the gamut's edge in display-p3")
            << 0xFF0000 << CssForm::DisplayP3 << "color(display-p3 0.917 0.2 0.139)" << true;
        QTest::newRow("red at the gamut's edge in oklch")
            << 0xFF0000 << CssForm::Oklch << "oklch(0.628 0.258 29.2)" << true;
        QTest::newRow("a name of its own") << 0x4682B4 << CssForm::Name << "steelblue" << true;
        QTest::newRow("of two names, the first") << 0x808080 << CssForm::Name << "gray" << true;
        QTest::newRow("a grey's nearest name") << 0x777777 << CssForm::Name << "gray" << false;
    }
    void writesEachForm()
    {
        QFETCH(int, rgb);
        QFETCH(CssForm, form);
        QFETCH(QString, text);
        QFETCH(bool, exact);
        const color::WrittenColor written = color::WriteCssForm(form, hex(rgb));
        QCOMPARE(written.text, text);
        QCOMPARE(written.exact, exact);
        const color::ColorReading back = color::ReadColor(text);
        QVERIFY(back.color);
        QCOMPARE(rrggbb(*back.color) == rgb, form == CssForm::Name ? exact : true);
        QVERIFY(!back.mappedBy);
    }

    // The numbers --json gives are those the text rounds, in the text's units.
    void numbersAreInTheTextsUnits_data()
    {
        QTest::addColumn<CssForm>("form");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<double>("third");
        QTest::newRow("rgb from 0 to 255") << CssForm::Rgb << 58.0 << 123.0 << 213.0;
        QTest::newRow("hsl's percentages") << CssForm::Hsl << 214.84 << 64.85 << 53.14;
        QTest::newRow("hwb's percentages") << CssForm::Hwb << 214.84 << 22.75 << 16.47;
        QTest::newRow("oklch") << CssForm::Oklch << 0.5862 << 0.1533 << 257.23;
        QTest::newRow("display-p3 from 0 to 1") << CssForm::DisplayP3 << 0.293 << 0.476 << 0.81;
    }
    void numbersAreInTheTextsUnits()
    {
        QFETCH(CssForm, form);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(double, third);
        const std::optional<color::Coords> numbers = color::CssFormNumbers(form, hex(0x3A7BD5));
        QVERIFY(numbers);
        const color::Coords expected{first, second, third};
        for (std::size_t i = 0; i < 3; ++i)
            QVERIFY2(std::abs(numbers->at(i) - expected.at(i)) < 0.006,
                     qPrintable(QString::number(numbers->at(i))));
        QVERIFY(!color::CssFormNumbers(CssForm::Hex, hex(0x3A7BD5)));
        QVERIFY(!color::CssFormNumbers(CssForm::Name, hex(0x3A7BD5)));
    }

    // On a sample across the cube, no name lies nearer in OKLab than the one chosen.
    void nearestNameIsTheNearest()
    {
        struct Entry
        {
            QString name;
            TColor color;
            color::Coords oklab;
        };
        std::vector<Entry> entries;
        for (const QString &name : color::ColorNames()) {
            const TColor c = *color::NamedColorValue(name);
            entries.push_back({name, c,
                               color::ConvertColor(color::ColorSpace::Srgb, color::ColorSpace::Oklab,
                                                   {c.red() / 255.0, c.green() / 255.0, c.blue() / 255.0})});
        }
        for (int rgb = 0; rgb <= 0xFFFFFF; rgb += 4099) {
            const TColor color = hex(rgb);
            const color::Coords oklab =
                color::ConvertColor(color::ColorSpace::Srgb, color::ColorSpace::Oklab,
                                    {color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0});
            const color::NearestName nearest = color::NearestColorName(color);
            QCOMPARE(color::NamedColorValue(nearest.name), nearest.color);
            QVERIFY(std::abs(color::DeltaEOK(oklab,
                                             color::FromSrgbColor(nearest.color, color::ColorSpace::Oklab)) -
                             nearest.deltaEOK) < 1e-12);
            for (const Entry &e : entries) {
                QVERIFY2(color::DeltaEOK(oklab, e.oklab) >= nearest.deltaEOK - 1e-12,
                         qPrintable(QStringLiteral("%1 is nearer to #%2 than %3")
                                        .arg(e.name)
                                        .arg(rgb, 6, 16, QLatin1Char('0'))
                                        .arg(nearest.name)));
            }
        }
    }
};

QTEST_APPLESS_MAIN(tst_CssFormat)
#include "tst_cssformat.moc"
