#include "colour/colornames.h"
#include "colour/colorparser.h"
#include "colour/notation.h"
#include "support/hexcolor.h"

#include <QColor>
#include <QTest>

namespace {

// -1 for "no colour".
int asHex(const colour::ColorReading &reading)
{
    if (!reading.color)
        return -1;
    return rrggbb(*reading.color);
}

const QString accepted =
    QStringLiteral("#RRGGBB, #RGB, #RRGGBBFF, RRGGBB, rgb(), hsl(), hwb(), color(srgb r g b), "
                   "r,g,b or a colour name such as rebeccapurple");
const QString notAColour = QStringLiteral("is not a colour; expected ") + accepted;
const QString notSrgb = QStringLiteral("is not an sRGB colour; expected ") + accepted;
const QString outOfRange = QStringLiteral("has a channel out of range; expected 0 to 255 for each");
const QString notOpaque = QStringLiteral("is not opaque; expected a colour without transparency");
const QString rgbForm =
    QStringLiteral("is not a colour; expected rgb(r, g, b) or rgb(r g b), each 0 to 255 or 0% to 100%");
const QString hueUnits = QStringLiteral("the hue a number of degrees or with deg, grad, rad or turn");
const QString hslForm =
    QStringLiteral("is not a colour; expected hsl(h, s%, l%) or hsl(h s% l%), ") + hueUnits;
const QString hwbForm = QStringLiteral("is not a colour; expected hwb(h w% b%), ") + hueUnits;
const QString srgbForm =
    QStringLiteral("is not a colour; expected color(srgb r g b), each 0 to 1 or 0% to 100%");
const QString tooLarge =
    QStringLiteral("has a number too large to compute with; expected numbers from -1.79e308 to 1.79e308");
const QString hueTooLarge =
    QStringLiteral("has a hue too large to compute with; expected a hue from -1.79e308 to 1.79e308 degrees");

} // namespace

class tst_ColorParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void forms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rgb");     // -1: refused
        QTest::addColumn<QString>("why"); // the problem when refused

        // CSS Color 4's own examples.
        QTest::newRow("css: #0f0") << "#0f0" << 0x00FF00 << "";
        QTest::newRow("css: #00ff00") << "#00ff00" << 0x00FF00 << "";
        QTest::newRow("css: #0f0f") << "#0f0f" << 0x00FF00 << "";
        QTest::newRow("css: #00ff00ff") << "#00ff00ff" << 0x00FF00 << "";
        QTest::newRow("css: rgb(0% 100% 0%)") << "rgb(0% 100% 0%)" << 0x00FF00 << "";
        QTest::newRow("css: rgb(0 255 0 / 1)") << "rgb(0 255 0 / 1)" << 0x00FF00 << "";
        QTest::newRow("css: hsl(120deg 100% 50%)") << "hsl(120deg 100% 50%)" << 0x00FF00 << "";
        QTest::newRow("css: hsl(120deg 100% 25%), green") << "hsl(120deg 100% 25%)" << 0x008000 << "";
        QTest::newRow("css: hsl(120deg 100% 75%)") << "hsl(120deg 100% 75%)" << 0x80FF80 << "";
        QTest::newRow("css: hsl(120deg 75% 50%)") << "hsl(120deg 75% 50%)" << 0x20DF20 << "";
        QTest::newRow("css: hsl(120deg 25% 50%)") << "hsl(120deg 25% 50%)" << 0x609F60 << "";
        QTest::newRow("css: hsl(0 0% 50%)") << "hsl(0 0% 50%)" << 0x808080 << "";
        QTest::newRow("css: hwb(120deg 0% 0%)") << "hwb(120deg 0% 0%)" << 0x00FF00 << "";
        QTest::newRow("css: hwb(120 0% 50%)") << "hwb(120 0% 50%)" << 0x008000 << "";
        QTest::newRow("css: hwb(120 60% 20%)") << "hwb(120 60% 20%)" << 0x99CC99 << "";
        QTest::newRow("css: hwb(0 100% 100%) is grey") << "hwb(0 100% 100%)" << 0x808080 << "";
        QTest::newRow("css: rebeccapurple") << "rebeccapurple" << 0x663399 << "";
        QTest::newRow("css: hsl(0.3turn 60% 45% / .7)") << "hsl(0.3turn 60% 45% / .7)" << -1 << notOpaque;

        // #-forms: CSS's alpha comes last; the toolkit's #AARRGGBB reading was a wrong answer.
        QTest::newRow("#RGB doubles each digit") << "#C63" << 0xCC6633 << "";
        QTest::newRow("#RGBA, opaque") << "#C63F" << 0xCC6633 << "";
        QTest::newRow("#RGBA, half") << "#C638" << -1 << notOpaque;
        QTest::newRow("#RRGGBBAA, opaque") << "#C86432FF" << 0xC86432 << "";
        QTest::newRow("#RRGGBBAA, half-transparent red") << "#FF000080" << -1 << notOpaque;
        QTest::newRow("#RRGGBBAA, FF first is no alpha") << "#FFC86432" << -1 << notOpaque;
        QTest::newRow("RRGGBB without #") << "C86432" << 0xC86432 << "";
        QTest::newRow("lower-case digits") << "#c86432" << 0xC86432 << "";

        // rgb(): numbers and percentages, clamped, rounded halves up.
        QTest::newRow("rgb() commas") << "rgb(200, 100, 50)" << 0xC86432 << "";
        QTest::newRow("rgb() spaces") << "rgb(200 100 50)" << 0xC86432 << "";
        QTest::newRow("rgba() is rgb()") << "rgba(200 100 50)" << 0xC86432 << "";
        QTest::newRow("rgba() with alpha 1") << "rgba(200, 100, 50, 1)" << 0xC86432 << "";
        QTest::newRow("rgb() with alpha 100%") << "rgb(200 100 50 / 100%)" << 0xC86432 << "";
        QTest::newRow("alpha above 1 clamps to opaque") << "rgb(200 100 50 / 2)" << 0xC86432 << "";
        QTest::newRow("alpha .5") << "rgba(200, 100, 50, .5)" << -1 << notOpaque;
        QTest::newRow("alpha 99.9%") << "rgb(200 100 50 / 99.9%)" << -1 << notOpaque;
        QTest::newRow("100.0% is 255") << "rgb(100.0%, 0%, 0%)" << 0xFF0000 << "";
        QTest::newRow("50% is 127.5, rounded up") << "rgb(50%, 50%, 50%)" << 0x808080 << "";
        QTest::newRow("127.5 rounds up") << "rgb(127.5 0 0)" << 0x800000 << "";
        QTest::newRow("127.49 rounds down") << "rgb(127.49 0 0)" << 0x7F0000 << "";
        QTest::newRow("-0.5 rounds to 0") << "rgb(-0.5 0 0)" << 0x000000 << "";
        QTest::newRow("out of range clamps") << "rgb(300, -20, 256)" << 0xFF00FF << "";
        QTest::newRow("exponent") << "rgb(1e2 2.5E1 +5)" << 0x641905 << "";
        QTest::newRow("space syntax mixes kinds") << "rgb(100% 0 0)" << 0xFF0000 << "";
        QTest::newRow("none is 0") << "rgb(none 255 none)" << 0x00FF00 << "";
        QTest::newRow("comma syntax mixes no kinds") << "rgb(100%, 0, 0)" << -1 << rgbForm;
        QTest::newRow("comma syntax has no none") << "rgb(none, 0, 0)" << -1 << rgbForm;
        QTest::newRow("commas and spaces") << "rgb(1, 2 3)" << -1 << rgbForm;
        QTest::newRow("two channels") << "rgb(1 2)" << -1 << rgbForm;
        QTest::newRow("four in the space syntax") << "rgb(1 2 3 4)" << -1 << rgbForm;
        QTest::newRow("a unit") << "rgb(1px 2 3)" << -1 << rgbForm;
        QTest::newRow("a bare point") << "rgb(1. 2 3)" << -1 << rgbForm;
        QTest::newRow("an angle") << "rgb(1deg 2 3)" << -1 << rgbForm;
        QTest::newRow("two slashes") << "rgb(1 2 3 / 1 / 1)" << -1 << rgbForm;
        QTest::newRow("unclosed rgb(") << "rgb(1,2,3" << -1 << notAColour;

        // Numbers beyond an int clamp as the small ones do; beyond a double they are refused.
        QTest::newRow("fuzz: 2^31 clamps to 255") << "rgb(2147483648 0 0)" << 0xFF0000 << "";
        QTest::newRow("fuzz: 1e10 clamps to 255") << "rgb(1e10 0 0)" << 0xFF0000 << "";
        QTest::newRow("fuzz: 1e308 each is white") << "rgb(1e308 1e308 1e308)" << 0xFFFFFF << "";
        QTest::newRow("-1e308 clamps to 0") << "rgb(-1e308 255 -2147483649)" << 0x00FF00 << "";
        QTest::newRow("1e308% clamps to 255") << "rgb(1e308% 0% -1e308%)" << 0xFF0000 << "";
        QTest::newRow("1e-400 is 0") << "rgb(1e-400 255 0)" << 0x00FF00 << "";
        QTest::newRow("1e400 is refused") << "rgb(1e400 0 0)" << -1 << tooLarge;
        QTest::newRow("-1e400 is refused") << "rgb(-1e400, 0, 0)" << -1 << tooLarge;
        QTest::newRow("1e400% is refused") << "rgb(1e400% 0% 0%)" << -1 << tooLarge;
        QTest::newRow("an alpha of 1e400 is refused") << "rgb(0 0 0 / 1e400)" << -1 << tooLarge;
        QTest::newRow("an alpha of 1e308 is opaque") << "rgb(0 0 0 / 1e308)" << 0x000000 << "";

        // hsl() and hwb(): hue units and wrap-around.
        QTest::newRow("hsl() commas") << "hsl(20, 60%, 49%)" << 0xC86432 << "";
        QTest::newRow("hsla() is hsl()") << "hsla(120, 100%, 50%, 1)" << 0x00FF00 << "";
        QTest::newRow("hue 480 wraps to 120") << "hsl(480 100% 50%)" << 0x00FF00 << "";
        QTest::newRow("hue -240 wraps to 120") << "hsl(-240 100% 50%)" << 0x00FF00 << "";
        QTest::newRow("hue 360 is 0") << "hsl(360 100% 50%)" << 0xFF0000 << "";
        QTest::newRow("hue in grad") << "hsl(133.333333grad 100% 50%)" << 0x00FF00 << "";
        QTest::newRow("hue in rad") << "hsl(3.14159265rad 100% 50%)" << 0x00FFFF << "";
        QTest::newRow("hue in turn") << "hsl(0.5turn 100% 50%)" << 0x00FFFF << "";
        QTest::newRow("hue in DEG") << "hsl(240DEG 100% 50%)" << 0x0000FF << "";
        QTest::newRow("hue none") << "hsl(none 100% 50%)" << 0xFF0000 << "";
        QTest::newRow("space syntax takes numbers") << "hsl(120 100 50)" << 0x00FF00 << "";
        QTest::newRow("saturation clamps") << "hsl(120 150% 50%)" << 0x00FF00 << "";
        QTest::newRow("lightness 100% is white") << "hsl(120 100% 100%)" << 0xFFFFFF << "";
        QTest::newRow("comma syntax needs percentages") << "hsl(120, 100, 50)" << -1 << hslForm;
        QTest::newRow("a hue in percent") << "hsl(10% 50% 50%)" << -1 << hslForm;
        QTest::newRow("hsl() with two") << "hsl(120 50%)" << -1 << hslForm;
        QTest::newRow("hsl() alpha") << "hsl(120 50% 50% / 0)" << -1 << notOpaque;
        QTest::newRow("hwb() whiteness and blackness above 1 together") << "hwb(0 60% 60%)" << 0x808080 << "";
        QTest::newRow("hwb() hue wraps") << "hwb(-1turn 0% 0%)" << 0xFF0000 << "";
        QTest::newRow("hwb() has no comma syntax") << "hwb(120, 0%, 0%)" << -1 << hwbForm;
        QTest::newRow("hwb() alpha") << "hwb(120 0% 0% / 50%)" << -1 << notOpaque;
        QTest::newRow("fuzz: a hue of 1e308turn is refused")
            << "hsl(1e308turn 100% 50%)" << -1 << hueTooLarge;
        QTest::newRow("a hue of -1e308rad is refused") << "hwb(-1e308rad 0% 0%)" << -1 << hueTooLarge;
        QTest::newRow("a hue of 1e400deg is refused") << "hsl(1e400deg 100% 50%)" << -1 << hueTooLarge;
        QTest::newRow("a hue of 1e400 is refused") << "hsl(1e400 100% 50%)" << -1 << tooLarge;
        QTest::newRow("a lightness of 1e400% is refused") << "hsl(0 100% 1e400%)" << -1 << tooLarge;
        QTest::newRow("a whiteness of 1e400% is refused") << "hwb(0 1e400% 0%)" << -1 << tooLarge;

        // color(): sRGB itself, in gamut; other spaces are refused.
        QTest::newRow("color(srgb)") << "color(srgb 1 0.5 0)" << 0xFF8000 << "";
        QTest::newRow("color(srgb) percentages") << "color(srgb 100% 50% 0%)" << 0xFF8000 << "";
        QTest::newRow("color(srgb) out of gamut") << "color(srgb 1.2 0 0)" << -1 << notSrgb;
        QTest::newRow("color(srgb) with commas") << "color(srgb 1, 0, 0)" << -1 << srgbForm;
        QTest::newRow("color(srgb) of 1e400") << "color(srgb 1e400 0 0)" << -1 << tooLarge;
        QTest::newRow("color(display-p3)") << "color(display-p3 1 0 0)" << -1 << notSrgb;
        QTest::newRow("lab()") << "lab(50% 40 59.5)" << -1 << notSrgb;
        QTest::newRow("lch()") << "lch(52.2% 72.2 50)" << -1 << notSrgb;
        QTest::newRow("oklch()") << "oklch(59.69% 0.156 49.77)" << -1 << notSrgb;
        QTest::newRow("oklab()") << "oklab(0.6 0.1 0.1)" << -1 << notSrgb;

        // Keywords.
        QTest::newRow("name") << "tomato" << 0xFF6347 << "";
        QTest::newRow("name in capitals with a blank") << "Light Blue" << 0xADD8E6 << "";
        QTest::newRow("grey and gray") << "grey" << 0x808080 << "";
        QTest::newRow("transparent") << "transparent" << -1 << notOpaque;
        QTest::newRow("currentcolor")
            << "currentColor" << -1
            << "is the colour of the text around it; expected a colour of its own: " + accepted;
        QTest::newRow("system colour")
            << "CanvasText" << -1 << "is a system colour, which each desktop sets; expected " + accepted;
        QTest::newRow("old system colour")
            << "ButtonFace" << -1 << "is a system colour, which each desktop sets; expected " + accepted;

        // Huemill's own r,g,b stays strict.
        QTest::newRow("r,g,b") << "200,100,50" << 0xC86432 << "";
        QTest::newRow("r, g, b") << "200, 100, 50" << 0xC86432 << "";
        QTest::newRow("leading zeros in a channel") << "007,0,255" << 0x0700FF << "";
        QTest::newRow("r,g,b 256") << "256,0,0" << -1 << outOfRange;
        QTest::newRow("a long number") << "0,99999999999999999999,0" << -1 << outOfRange;
        QTest::newRow("negative") << "-1,0,0" << -1 << outOfRange;
        QTest::newRow("four channels") << "1,2,3,4" << -1 << notAColour;
        QTest::newRow("empty channel") << "1,,3" << -1 << notAColour;
        QTest::newRow("fraction") << "1.5,2,3" << -1 << notAColour;

        // Case and blanks.
        QTest::newRow("blanks around") << "  #C86432\t" << 0xC86432 << "";
        QTest::newRow("capitals and blanks inside") << " HSL( 120DEG  100%  50% ) " << 0x00FF00 << "";
        QTest::newRow("RGB() without blanks") << "RGB(200,100,50)" << 0xC86432 << "";
        QTest::newRow("rgb () with blanks") << "rgb ( 200 ,100, 50 )" << 0xC86432 << "";
        QTest::newRow("name in mixed case") << "RebeccaPurple" << 0x663399 << "";

        // Nothing else.
        QTest::newRow("empty") << "" << -1 << notAColour;
        QTest::newRow("only blanks") << "   " << -1 << notAColour;
        QTest::newRow("# alone") << "#" << -1 << notAColour;
        QTest::newRow("two digits") << "#12" << -1 << notAColour;
        QTest::newRow("five digits") << "#12345" << -1 << notAColour;
        QTest::newRow("seven digits") << "#1234567" << -1 << notAColour;
        QTest::newRow("too many digits") << "#123456789ABCDEF0123" << -1 << notAColour;
        QTest::newRow("not hex") << "#GGHHII" << -1 << notAColour;
        QTest::newRow("blank inside the digits") << "#C8 6432" << -1 << notAColour;
        QTest::newRow("three bare digits are no form") << "C86" << -1 << notAColour;
        QTest::newRow("unknown name") << "notacolour" << -1 << notAColour;
        QTest::newRow("unknown function") << "cmyk(0 0 0 0)" << -1 << notAColour;
        QTest::newRow("two colours") << "#C86432 #000000" << -1 << notAColour;
        QTest::newRow("two lines") << "red\nblue" << -1 << notAColour;
        QTest::newRow("a literal of no known notation") << "0x3264C8" << -1 << notAColour;
    }
    void forms()
    {
        QFETCH(QString, text);
        QFETCH(int, rgb);
        QFETCH(QString, why);
        const colour::ColorReading reading = colour::ReadColor(text);
        QCOMPARE(asHex(reading), rgb);
        QCOMPARE(reading.problem, why);
    }

    // The names and #-forms read as the toolkit's own parser reads them.
    void namesAsTheToolkitReadsThem()
    {
        QStringList toolkitNames = QColor::colorNames();
        QVERIFY(toolkitNames.removeAll(QStringLiteral("transparent")) == 1);
        QStringList cssNames = toolkitNames;
        cssNames.append(QStringLiteral("rebeccapurple"));
        cssNames.sort();
        QCOMPARE(colour::ColorNames(), cssNames);
        QCOMPARE(colour::ColorNames().size(), 148);
        for (const QString &name : toolkitNames) {
            const QColor expected = QColor::fromString(name);
            QCOMPARE(asHex(colour::ReadColor(name)), int(expected.rgb() & 0xFFFFFF));
            QCOMPARE(asHex(colour::ReadColor(name.toUpper())), int(expected.rgb() & 0xFFFFFF));
        }
    }
    void hashFormsAsTheToolkitReadsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("#RGB") << "#A1F";
        QTest::newRow("#RRGGBB") << "#0A32C8";
        QTest::newRow("#RRRGGGBBB") << "#FFFEEE000";
        QTest::newRow("#RRRGGGBBB, halves") << "#7FF800801";
        QTest::newRow("#RRRRGGGGBBBB") << "#123456789ABC";
        QTest::newRow("#RRRRGGGGBBBB, rounding edges") << "#007F00800180";
    }
    void hashFormsAsTheToolkitReadsThem()
    {
        QFETCH(QString, text);
        const QColor expected = QColor::fromString(text);
        QVERIFY(expected.isValid());
        QCOMPARE(asHex(colour::ReadColor(text)), int(expected.rgb() & 0xFFFFFF));
    }
    // The toolkit reads eight digits alpha first; CSS, and so Huemill, alpha last.
    void alphaLastWhereTheToolkitReadsItFirst_data()
    {
        QTest::addColumn<QString>("rgb");
        QTest::newRow("mixed") << "C86432";
        QTest::newRow("black") << "000000";
        QTest::newRow("red") << "FF0000";
        QTest::newRow("lower case") << "0a32c8";
    }
    void alphaLastWhereTheToolkitReadsItFirst()
    {
        QFETCH(QString, rgb);
        const QColor expected = QColor::fromString(QLatin1String("#FF") + rgb);
        QCOMPARE(asHex(colour::ReadColor(QLatin1Char('#') + rgb + QLatin1String("FF"))),
                 int(expected.rgb() & 0xFFFFFF));
        QCOMPARE(asHex(colour::ReadColor(QLatin1Char('#') + rgb + QLatin1String("fe"))), -1);
    }

    // The toolkit knows no hsl() text but the same model: its colour agrees to within its own rounding.
    void hslAsTheToolkitsModel()
    {
        for (int h = 0; h < 360; h += 7) {
            for (int s : {0, 13, 50, 87, 100}) {
                for (int l : {0, 10, 25, 49, 50, 75, 100}) {
                    const QString text = QStringLiteral("hsl(%1 %2% %3%)").arg(h).arg(s).arg(l);
                    const std::optional<TColor> ours = colour::ReadColor(text).color;
                    QVERIFY2(ours, qPrintable(text));
                    const QColor theirs = QColor::fromHslF(h / 360.0f, s / 100.0f, l / 100.0f).toRgb();
                    QVERIFY2(std::abs(ours->red() - theirs.red()) <= 1 &&
                                 std::abs(ours->green() - theirs.green()) <= 1 &&
                                 std::abs(ours->blue() - theirs.blue()) <= 1,
                             qPrintable(text + QLatin1String(" gives ") + theirs.name()));
                }
            }
        }
    }

    void cssFunctionsWritten_data()
    {
        QTest::addColumn<int>("rgb");
        QTest::addColumn<QString>("rgbText");
        QTest::addColumn<QString>("hslText");
        QTest::newRow("mixed") << 0xC86432 << "rgb(200, 100, 50)"
                               << "hsl(20, 60%, 49%)";
        QTest::newRow("black") << 0x000000 << "rgb(0, 0, 0)"
                               << "hsl(0, 0%, 0%)";
        QTest::newRow("white") << 0xFFFFFF << "rgb(255, 255, 255)"
                               << "hsl(0, 0%, 100%)";
        QTest::newRow("grey has hue 0") << 0x808080 << "rgb(128, 128, 128)"
                                        << "hsl(0, 0%, 50%)";
        QTest::newRow("rebeccapurple") << 0x663399 << "rgb(102, 51, 153)"
                                       << "hsl(270, 50%, 40%)";
        QTest::newRow("hue 359.53 needs a decimal, not a wrap to 0") << 0xFF0002 << "rgb(255, 0, 2)"
                                                                     << "hsl(359.5, 100%, 50%)";
        QTest::newRow("blue first, a decimal each") << 0x0A32C8 << "rgb(10, 50, 200)"
                                                    << "hsl(227.4, 90.5%, 41.2%)";
        QTest::newRow("issue: #44CB63 came back as #44CA63") << 0x44CB63 << "rgb(68, 203, 99)"
                                                             << "hsl(134, 56.5%, 53.1%)";
        QTest::newRow("issue: #010101 came back as black") << 0x010101 << "rgb(1, 1, 1)"
                                                           << "hsl(0, 0%, 0.4%)";
        QTest::newRow("almost white") << 0xFEFEFE << "rgb(254, 254, 254)"
                                      << "hsl(0, 0%, 99.6%)";
        QTest::newRow("green first") << 0x20DF20 << "rgb(32, 223, 32)"
                                     << "hsl(120, 75%, 50%)";
    }
    void cssFunctionsWritten()
    {
        QFETCH(int, rgb);
        QFETCH(QString, rgbText);
        QFETCH(QString, hslText);
        QCOMPARE(colour::FormatRgbFunction(hex(rgb)), rgbText);
        QCOMPARE(colour::FormatHslFunction(hex(rgb)), hslText);
        QCOMPARE(asHex(colour::ReadColor(rgbText)), rgb);
        QCOMPARE(asHex(colour::ReadColor(hslText)), rgb);
    }

    void everyTwelveBitChannelAsTheToolkit()
    {
        for (int v = 0; v < 4096; ++v) {
            const QString three = QStringLiteral("%1").arg(v, 3, 16, QLatin1Char('0'));
            const QString text = QLatin1Char('#') + three + three + three;
            QCOMPARE(asHex(colour::ReadColor(text)), int(QColor::fromString(text).rgb() & 0xFFFFFF));
        }
    }

    void literals_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rgb"); // -1: refused
        QTest::newRow("HTML") << int(langHTML) << "#C86432" << 0xC86432;
        QTest::newRow("HTML, lower case") << int(langHTML) << "#c86432" << 0xC86432;
        QTest::newRow("HTML needs six digits") << int(langHTML) << "#C86" << -1;
        QTest::newRow("HTML is no bare number") << int(langHTML) << "C86432" << -1;
        QTest::newRow("Java reads red first") << int(langJava) << "0xC86432" << 0xC86432;
        QTest::newRow("Java 0X") << int(langJava) << "0XC86432" << 0xC86432;
        QTest::newRow("Java 0xFF is blue") << int(langJava) << "0xFF" << 0x0000FF;
        QTest::newRow("C reads blue first") << int(langC) << "0x3264C8" << 0xC86432;
        QTest::newRow("C 0xFF is red") << int(langC) << "0xFF" << 0xFF0000;
        QTest::newRow("C, seven digits") << int(langC) << "0x1000000" << -1;
        QTest::newRow("C, no digits") << int(langC) << "0x" << -1;
        QTest::newRow("C, not hex") << int(langC) << "0x3264G8" << -1;
        QTest::newRow("C is not HTML") << int(langC) << "#C86432" << -1;
        QTest::newRow("VB") << int(langVB) << "&H3264C8&" << 0xC86432;
        QTest::newRow("VB without the closing &") << int(langVB) << "&h3264c8" << 0xC86432;
        QTest::newRow("VB, no digits") << int(langVB) << "&H&" << -1;
        QTest::newRow("VB is not C") << int(langVB) << "0x3264C8" << -1;
        QTest::newRow("Pascal") << int(langPascal) << "$003264C8" << 0xC86432;
        QTest::newRow("Pascal without the zero byte") << int(langPascal) << "$3264C8" << 0xC86432;
        QTest::newRow("Pascal system colour") << int(langPascal) << "$80000008" << -1;
        QTest::newRow("Pascal, nine digits") << int(langPascal) << "$0003264C8" << -1;
        QTest::newRow("blanks around") << int(langPascal) << " $003264C8 " << 0xC86432;
        QTest::newRow("empty") << int(langJava) << "" << -1;
    }
    void literals()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(int, rgb);
        const colour::ColorReading reading = colour::ReadLiteral(TLanguage(language), text);
        QCOMPARE(asHex(reading), rgb);
        QCOMPARE(reading.problem.isEmpty(), rgb >= 0);
        if (rgb < 0)
            QVERIFY2(reading.problem.startsWith(QLatin1String("is not ")), qPrintable(reading.problem));
    }
    void literalMessagesShowTheForm_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("why");
        QTest::newRow("HTML") << int(langHTML) << "is not an HTML literal; expected #RRGGBB, such as #C86432";
        QTest::newRow("Java") << int(langJava)
                              << "is not a Java literal; expected 0xRRGGBB, such as 0xC86432";
        QTest::newRow("C") << int(langC) << "is not a C literal; expected 0xBBGGRR, such as 0x3264C8";
        QTest::newRow("VB") << int(langVB)
                            << "is not a Visual Basic literal; expected &HBBGGRR&, such as &H3264C8&";
        QTest::newRow("Pascal") << int(langPascal)
                                << "is not a Pascal literal; expected $00BBGGRR, such as $003264C8";
    }
    void literalMessagesShowTheForm()
    {
        QFETCH(int, language);
        QFETCH(QString, why);
        QCOMPARE(colour::ReadLiteral(TLanguage(language), u"tomato").problem, why);
    }

    // What format writes, --from reads back: each notation's own byte order.
    void literalsReadWhatFormatWrites_data()
    {
        QTest::addColumn<int>("rgb");
        QTest::newRow("mixed") << 0xC86432;
        QTest::newRow("black") << 0x000000;
        QTest::newRow("white") << 0xFFFFFF;
        QTest::newRow("one byte each") << 0x010203;
        QTest::newRow("red only") << 0xFF0000;
    }
    void literalsReadWhatFormatWrites()
    {
        QFETCH(int, rgb);
        for (const colour::Notation &n : colour::Notations) {
            const QString literal = colour::FormatColor(n.language, hex(rgb));
            QCOMPARE(asHex(colour::ReadLiteral(n.language, literal)), rgb);
            QCOMPARE(asHex(colour::ReadColor(literal, n.language)), rgb);
        }
    }

    // A paste reads the literal of the notation shown, and every CSS form besides.
    void shownNotation_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rgb"); // -1: refused
        QTest::newRow("C shown: C's order") << int(langC) << "0x3264C8" << 0xC86432;
        QTest::newRow("Java shown: Java's order") << int(langJava) << "0x3264C8" << 0x3264C8;
        QTest::newRow("VB shown") << int(langVB) << " &h3264c8& " << 0xC86432;
        QTest::newRow("Pascal shown") << int(langPascal) << "$003264C8" << 0xC86432;
        QTest::newRow("HTML shown: no 0x") << int(langHTML) << "0x3264C8" << -1;
        QTest::newRow("VB shown: no 0x") << int(langVB) << "0x3264C8" << -1;
        QTest::newRow("C shown: a bad C literal") << int(langC) << "0x1000000" << -1;
        QTest::newRow("C shown: CSS still") << int(langC) << "hsl(20 60% 49%)" << 0xC86432;
        QTest::newRow("Pascal shown: names still") << int(langPascal) << "rebeccapurple" << 0x663399;
    }
    void shownNotation()
    {
        QFETCH(int, shown);
        QFETCH(QString, text);
        QFETCH(int, rgb);
        const colour::ColorReading reading = colour::ReadShownColor(text, TLanguage(shown));
        QCOMPARE(asHex(reading), rgb);
        QCOMPARE(reading.problem.isEmpty(), rgb >= 0);
    }

    void languages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language"); // -1: none
        QTest::newRow("html") << "html" << int(langHTML);
        QTest::newRow("HTML") << "HTML" << int(langHTML);
        QTest::newRow("java") << "Java" << int(langJava);
        QTest::newRow("c") << "c" << int(langC);
        QTest::newRow("c++") << "C++" << int(langC);
        QTest::newRow("vb") << "vb" << int(langVB);
        QTest::newRow("pascal") << "pascal" << int(langPascal);
        QTest::newRow("delphi") << "Delphi" << int(langPascal);
        QTest::newRow("all is not one language") << "all" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("css") << "css" << -1;
    }
    void languages()
    {
        QFETCH(QString, name);
        QFETCH(int, language);
        const std::optional<TLanguage> parsed = colour::ParseLanguage(name);
        QCOMPARE(parsed ? int(*parsed) : -1, language);
        if (parsed)
            QCOMPARE(colour::ParseLanguage(colour::LanguageName(*parsed)), parsed);
    }
};

QTEST_APPLESS_MAIN(tst_ColorParser)
#include "tst_colorparser.moc"
