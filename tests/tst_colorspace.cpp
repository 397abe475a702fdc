#include "color/colorspace.h"
#include "support/hexcolor.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <cstring>
#include <limits>

using color::ColorSpace;
using color::Coords;

Q_DECLARE_METATYPE(ColorSpace)
Q_DECLARE_METATYPE(Coords)

namespace {

constexpr std::array<ColorSpace, color::ColorSpaceCount> AllSpaces{
    ColorSpace::Srgb,   ColorSpace::SrgbLinear,  ColorSpace::DisplayP3, ColorSpace::DisplayP3Linear,
    ColorSpace::A98Rgb, ColorSpace::ProphotoRgb, ColorSpace::Rec2020,   ColorSpace::XyzD50,
    ColorSpace::XyzD65, ColorSpace::Lab,         ColorSpace::Lch,       ColorSpace::Oklab,
    ColorSpace::Oklch,  ColorSpace::Hsl,         ColorSpace::Hwb};

QString show(const Coords &c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c[0], 0, 'g', 12).arg(c[1], 0, 'g', 12).arg(c[2], 0, 'g', 12);
}

bool near(const Coords &a, const Coords &b, double tolerance)
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (!(std::abs(a.at(i) - b.at(i)) <= tolerance))
            return false;
    }
    return true;
}

} // namespace

class tst_ColorSpace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // CSS Color 4 writes the same colours in lab(), lch() and oklch(), with their sRGB in percent.
    void workedExamples_data()
    {
        QTest::addColumn<ColorSpace>("space");
        QTest::addColumn<Coords>("coords");
        QTest::addColumn<Coords>("srgbPercent");
        QTest::addColumn<double>("tolerance"); // in percent: the examples' own rounding
        const Coords first{49.06, 13.87, 15.9};
        const Coords second{77.61, 36.34, 2.45};
        const Coords third{61.65, 57.51, 9.28};
        QTest::newRow("lab(29.2345% 39.3825 20.0664)")
            << ColorSpace::Lab << Coords{29.2345, 39.3825, 20.0664} << first << 0.02;
        QTest::newRow("lch(29.2345% 44.2 27)")
            << ColorSpace::Lch << Coords{29.2345, 44.2, 27} << first << 0.02;
        QTest::newRow("oklch(40.101% 0.12332 21.555)")
            << ColorSpace::Oklch << Coords{0.40101, 0.12332, 21.555} << first << 0.02;
        QTest::newRow("lab(52.2345% 40.1645 59.9971)")
            << ColorSpace::Lab << Coords{52.2345, 40.1645, 59.9971} << second << 0.02;
        QTest::newRow("lch(52.2345% 72.2 56.2)")
            << ColorSpace::Lch << Coords{52.2345, 72.2, 56.2} << second << 0.02;
        QTest::newRow("oklch(59.686% 0.15619 49.7694)")
            << ColorSpace::Oklch << Coords{0.59686, 0.15619, 49.7694} << second << 0.1;
        QTest::newRow("lab(60.2345% -5.3654 58.956)")
            << ColorSpace::Lab << Coords{60.2345, -5.3654, 58.956} << third << 0.02;
        QTest::newRow("lch(60.2345% 59.2 95.2)")
            << ColorSpace::Lch << Coords{60.2345, 59.2, 95.2} << third << 0.02;
        QTest::newRow("oklch(0.65125 0.13138 104.097)")
            << ColorSpace::Oklch << Coords{0.65125, 0.13138, 104.097} << third << 0.1;
    }
    void workedExamples()
    {
        QFETCH(ColorSpace, space);
        QFETCH(Coords, coords);
        QFETCH(Coords, srgbPercent);
        QFETCH(double, tolerance);
        Coords rgb = color::ConvertColor(space, ColorSpace::Srgb, coords);
        for (double &v : rgb)
            v *= 100;
        QVERIFY2(near(rgb, srgbPercent, tolerance), qPrintable(show(rgb)));
    }

    // Values published apart from CSS's sample code: OKLab's own paper, the CIE whites.
    void publishedValues_data()
    {
        QTest::addColumn<int>("rgb");
        QTest::addColumn<ColorSpace>("space");
        QTest::addColumn<Coords>("expected");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("red in OKLab")
            << 0xFF0000 << ColorSpace::Oklab << Coords{0.627955, 0.224863, 0.125846} << 1e-6;
        QTest::newRow("white in OKLab") << 0xFFFFFF << ColorSpace::Oklab << Coords{1, 0, 0} << 1e-4;
        QTest::newRow("white in XYZ D65")
            << 0xFFFFFF << ColorSpace::XyzD65 << Coords{0.3127 / 0.3290, 1, (1 - 0.3127 - 0.3290) / 0.3290}
            << 1e-9;
        QTest::newRow("white in XYZ D50, through Bradford")
            << 0xFFFFFF << ColorSpace::XyzD50 << Coords{0.3457 / 0.3585, 1, (1 - 0.3457 - 0.3585) / 0.3585}
            << 1e-6;
        QTest::newRow("white in Lab") << 0xFFFFFF << ColorSpace::Lab << Coords{100, 0, 0} << 1e-4;
        QTest::newRow("red in Lab") << 0xFF0000 << ColorSpace::Lab << Coords{54.29, 80.80, 69.89} << 0.01;
        QTest::newRow("white in display-p3") << 0xFFFFFF << ColorSpace::DisplayP3 << Coords{1, 1, 1} << 1e-9;
        QTest::newRow("white in rec2020") << 0xFFFFFF << ColorSpace::Rec2020 << Coords{1, 1, 1} << 1e-9;
        QTest::newRow("white in prophoto-rgb")
            << 0xFFFFFF << ColorSpace::ProphotoRgb << Coords{1, 1, 1} << 1e-9;
        QTest::newRow("white in a98-rgb") << 0xFFFFFF << ColorSpace::A98Rgb << Coords{1, 1, 1} << 1e-9;
        QTest::newRow("rebeccapurple in hsl") << 0x663399 << ColorSpace::Hsl << Coords{270, 50, 40} << 1e-9;
        QTest::newRow("rebeccapurple in hwb") << 0x663399 << ColorSpace::Hwb << Coords{270, 20, 40} << 1e-9;
        QTest::newRow("mid grey in srgb-linear")
            << 0x808080 << ColorSpace::SrgbLinear << Coords{0.2158605, 0.2158605, 0.2158605} << 1e-7;
        // Display P3 shares sRGB's white and transfer curve: a grey is the same in both linear forms.
        QTest::newRow("mid grey in display-p3-linear")
            << 0x808080 << ColorSpace::DisplayP3Linear << Coords{0.2158605, 0.2158605, 0.2158605} << 1e-7;
    }
    void publishedValues()
    {
        QFETCH(int, rgb);
        QFETCH(ColorSpace, space);
        QFETCH(Coords, expected);
        QFETCH(double, tolerance);
        const Coords c = color::FromSrgbColor(hex(rgb), space);
        QVERIFY2(near(c, expected, tolerance), qPrintable(show(c)));
    }

    // Every space to every other and back: each pair of matrices and transfer functions is the other's
    // inverse.
    void roundTrips_data()
    {
        QTest::addColumn<Coords>("srgb");
        QTest::newRow("mixed") << Coords{0.78, 0.39, 0.2};
        QTest::newRow("dark, in the linear part of each curve") << Coords{0.002, 0.01, 0.03};
        QTest::newRow("saturated blue") << Coords{0.05, 0.1, 0.95};
        QTest::newRow("outside sRGB") << Coords{1.1, -0.2, 0.5};
    }
    void roundTrips()
    {
        QFETCH(Coords, srgb);
        for (ColorSpace from : AllSpaces) {
            const Coords start = color::ConvertColor(ColorSpace::Srgb, from, srgb);
            for (ColorSpace to : AllSpaces) {
                const Coords there = color::ConvertColor(from, to, start);
                const Coords back = color::ConvertColor(to, from, there);
                QVERIFY2(near(back, start, 1e-7), qPrintable(QStringLiteral("%1 to %2: %3 came back as %4")
                                                                 .arg(int(from))
                                                                 .arg(int(to))
                                                                 .arg(show(start), show(back))));
            }
        }
    }

    // Out of sRGB: the published results of CSS's mapping, and what the mapping promises of any.
    void mapping_data()
    {
        QTest::addColumn<ColorSpace>("space");
        QTest::addColumn<Coords>("coords");
        QTest::addColumn<int>("expected"); // -1: no published result
        QTest::newRow("hsl(30 200% 25%), the reference's #AC5300")
            << ColorSpace::Hsl << Coords{30, 200, 25} << 0xAC5300;
        QTest::newRow("display-p3 red") << ColorSpace::DisplayP3 << Coords{1, 0, 0} << -1;
        QTest::newRow("rec2020 green") << ColorSpace::Rec2020 << Coords{0, 1, 0} << -1;
        QTest::newRow("oklch(0.7 0.4 150)") << ColorSpace::Oklch << Coords{0.7, 0.4, 150} << -1;
        QTest::newRow("lab(50 120 -120)") << ColorSpace::Lab << Coords{50, 120, -120} << -1;
        QTest::newRow("a dark blue beyond sRGB") << ColorSpace::Oklch << Coords{0.2, 0.3, 264} << -1;
        QTest::newRow("lightness 1 is white") << ColorSpace::Oklch << Coords{1, 0.3, 30} << 0xFFFFFF;
        QTest::newRow("lightness above 1 is white") << ColorSpace::Oklab << Coords{1.2, 0.1, 0.1} << 0xFFFFFF;
        QTest::newRow("lightness 0 is black") << ColorSpace::Oklch << Coords{0, 0.3, 30} << 0x000000;
    }
    void mapping()
    {
        QFETCH(ColorSpace, space);
        QFETCH(Coords, coords);
        QFETCH(int, expected);
        const Coords direct = color::ConvertColor(space, ColorSpace::Srgb, coords);
        const Coords mapped = color::MapIntoSrgb(space, coords);
        for (double v : mapped)
            QVERIFY2(v >= 0 && v <= 1, qPrintable(show(mapped)));
        const color::SrgbColor color = color::ToSrgbColor(space, coords);
        QVERIFY(color.mappedBy);
        if (expected >= 0)
            QCOMPARE(QString::number(rrggbb(color.color), 16), QString::number(expected, 16));
        const Coords origin = color::ConvertColor(space, ColorSpace::Oklch, coords);
        if (origin[0] >= 1 || origin[0] <= 0)
            return;
        // Not clipping alone: the hue and lightness stay nearer the origin's than the clipped colour's do.
        const Coords clipped{std::clamp(direct[0], 0.0, 1.0), std::clamp(direct[1], 0.0, 1.0),
                             std::clamp(direct[2], 0.0, 1.0)};
        const Coords mappedLch = color::ConvertColor(ColorSpace::Srgb, ColorSpace::Oklch, mapped);
        const Coords clippedLch = color::ConvertColor(ColorSpace::Srgb, ColorSpace::Oklch, clipped);
        const auto hueOff = [&](const Coords &c) {
            const double d = std::fmod(std::abs(c[2] - origin[2]), 360.0);
            return std::min(d, 360 - d);
        };
        QVERIFY2(hueOff(mappedLch) <= hueOff(clippedLch) + 1e-6,
                 qPrintable(show(mappedLch) + QLatin1String(" against ") + show(clippedLch)));
        QVERIFY2(mappedLch[1] < origin[1], qPrintable(show(mappedLch)));
        // The last step clips a colour of reduced chroma by less than the just-noticeable difference.
        const Coords reduced{origin[0], mappedLch[1], origin[2]};
        QVERIFY(color::DeltaEOK(color::ConvertColor(ColorSpace::Oklch, ColorSpace::Oklab, reduced),
                                color::ConvertColor(ColorSpace::Srgb, ColorSpace::Oklab, mapped)) < 0.03);
    }

    // A framework's red-500, oklch(63.7% 0.237 25.331), is inside sRGB: its published fallback is #fb2c36.
    void insideSrgbIsNotMapped()
    {
        const color::SrgbColor color = color::ToSrgbColor(ColorSpace::Oklch, {0.637, 0.237, 25.331});
        QVERIFY(!color.mappedBy);
        QCOMPARE(QString::number(rrggbb(color.color), 16), QStringLiteral("fb2c36"));
    }

    // A colour of sRGB comes back from any space as itself, and is not called mapped.
    void srgbColorsAreNotMapped()
    {
        for (ColorSpace space : AllSpaces) {
            for (int r = 0; r < 256; r += 51) {
                for (int g = 0; g < 256; g += 15) {
                    for (int b = 0; b < 256; b += 17) {
                        const TColor color = TColor::fromRgb(r, g, b);
                        const color::SrgbColor back =
                            color::ToSrgbColor(space, color::FromSrgbColor(color, space));
                        QVERIFY2(
                            back.color == color && !back.mappedBy,
                            qPrintable(
                                QStringLiteral("%1 in space %2").arg(rrggbb(color), 6, 16).arg(int(space))));
                    }
                }
            }
        }
    }

    // The cube root is the library's, bit for bit: over every exponent's range, both signs, and the values
    // it leaves to the library.
    void cubeRootIsTheLibrarys()
    {
        QRandomGenerator random(23);
        QList<double> values{0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             8.0,
                             0.125,
                             1e-310,
                             -1e-310,
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
        for (int i = 0; i < 1000000; ++i) {
            values.append(random.bounded(2.0) - 0.5);
            values.append(std::ldexp(random.bounded(1.0) + 0.5, int(random.bounded(2040)) - 1020) *
                          (random.bounded(2) ? 1 : -1));
        }
        int failures = 0;
        for (const double v : values) {
            const double ours = color::CubeRoot(v);
            const double library = std::cbrt(v);
            if (std::memcmp(&ours, &library, sizeof ours) != 0 &&
                !(std::isnan(ours) && std::isnan(library)) && ++failures <= 5)
                qWarning("cbrt(%.17g): %.17g, the library's %.17g", v, ours, library);
        }
        QCOMPARE(failures, 0);
    }

    // oklch() takes a road of its own into sRGB, its conversions shared and the encoding of a colour far
    // outside left out; it gives what the general road gives, step for step: the same colour, and the
    // same distance moved to the last bit, over a broad sample and at the edges of the gamut and the
    // lightness.
    void oklchAsTheGeneralRoad()
    {
        const auto general = [](const color::Coords &lch) {
            const color::Coords direct = color::ConvertColor(ColorSpace::Oklch, ColorSpace::Srgb, lch);
            const bool inside = std::all_of(direct.begin(), direct.end(),
                                            [](double v) { return v >= -1e-6 && v <= 1 + 1e-6; });
            const color::Coords rgb = inside ? direct : color::MapIntoSrgb(ColorSpace::Oklch, lch);
            const auto byte = [](double v) {
                return int(std::floor(std::clamp(v, 0.0, 1.0) * 255 + 0.5 + 1e-9));
            };
            std::optional<double> moved;
            if (!inside) {
                moved = color::DeltaEOK(color::ConvertColor(ColorSpace::Oklch, ColorSpace::Oklab, lch),
                                        color::ConvertColor(ColorSpace::Srgb, ColorSpace::Oklab, rgb));
                if (*moved < 0.0005)
                    moved.reset();
            }
            return std::pair{TColor::fromRgb(byte(rgb[0]), byte(rgb[1]), byte(rgb[2])), moved};
        };
        QRandomGenerator random(29);
        QList<color::Coords> colors{{0, 0.2, 30}, {1, 0.2, 30}, {1, 0, 0}, {0, 0, 0}, {0.5, 0, 0}};
        for (int i = 0; i < 300000; ++i)
            colors.append({random.bounded(1.0), random.bounded(0.45), random.bounded(360.0)});
        // Near white and black, and near sRGB's edge, where a channel's encoding alone tells in or out.
        for (int i = 0; i < 100000; ++i) {
            colors.append({1 - random.bounded(1e-3), random.bounded(0.05), random.bounded(360.0)});
            colors.append({random.bounded(1e-3), random.bounded(0.05), random.bounded(360.0)});
            const TColor edge = TColor::fromRgb(int(random.bounded(2)) * 255, int(random.bounded(256)),
                                                int(random.bounded(2)) * 255);
            color::Coords lch = color::FromSrgbColor(edge, ColorSpace::Oklch);
            lch[1] *= 1 + (random.bounded(2e-5) - 1e-5);
            colors.append(lch);
        }
        int failures = 0;
        for (const color::Coords &lch : colors) {
            const color::SrgbColor ours = color::ToSrgbColor(ColorSpace::Oklch, lch);
            const auto [color, moved] = general(lch);
            const bool same = ours.color == color && ours.mappedBy.has_value() == moved.has_value() &&
                              (!moved || std::memcmp(&*ours.mappedBy, &*moved, sizeof(double)) == 0);
            if (!same && ++failures <= 5)
                qWarning("oklch(%.17g %.17g %.17g): %06x %.17g, the general road %06x %.17g", lch[0], lch[1],
                         lch[2], rrggbb(ours.color), ours.mappedBy.value_or(-1), rrggbb(color),
                         moved.value_or(-1));
        }
        QCOMPARE(failures, 0);
    }
};

QTEST_APPLESS_MAIN(tst_ColorSpace)
#include "tst_colorspace.moc"
