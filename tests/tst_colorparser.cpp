#include "color/colornames.h"
#include "color/colorparser.h"
#include "color/cssreader.h"
#include "color/notation.h"
#include "support/hexcolor.h"

#include <QColor>
#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// What the reader makes of an oklch() text, and of the same text with a comment after its "(", which takes
// its road through the tokens: the coordinates bit for bit, and the refusal word for word.
void readsAsThroughTheTokens(const QString &text)
{
    const qsizetype open = text.indexOf(QLatin1Char('(')) + 1;
    QVERIFY(open > 0);
    const QString tokened = text.left(open) + QLatin1String("/**/") + text.mid(open);
    const color::CssColorReading quick = color::ReadCssColor(text);
    const color::CssColorReading slow = color::ReadCssColor(tokened);
    QCOMPARE(quick.color.has_value(), slow.color.has_value());
    QCOMPARE(quick.problem, slow.problem);
    if (!quick.color)
        return;
    QCOMPARE(quick.color->space, slow.color->space);
    for (std::size_t i = 0; i < 3; ++i) {
        QVERIFY2(std::memcmp(&quick.color->coords.at(i), &slow.color->coords.at(i), sizeof(double)) == 0,
                 qPrintable(QStringLiteral("%1: %2 against %3")
                                .arg(text)
                                .arg(quick.color->coords.at(i), 0, 'g', 17)
                                .arg(slow.color->coords.at(i), 0, 'g', 17)));
    }
    QCOMPARE(quick.color->missing, slow.color->missing);
    QCOMPARE(quick.color->alpha, slow.color->alpha);
    QCOMPARE(quick.color->alphaMissing, slow.color->alphaMissing);
}

// -1 for "no colour".
int asHex(const color::ColorReading &reading)
{
    if (!reading.color)
        return -1;
    return rrggbb(*reading.color);
}

const QString accepted =
    QStringLiteral("#RRGGBB, #RGB, #RRGGBBFF, RRGGBB, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), "
                   "color(), color-mix(), r,g,b or a colour name such as rebeccapurple");
const QString notAColor = QStringLiteral("is not a colour; expected ") + accepted;
const QString outOfRange = QStringLiteral("has a channel out of range; expected 0 to 255 for each");
const QString notOpaque = QStringLiteral("is not opaque; expected a colour without transparency");
const QString rgbForm =
    QStringLiteral("is not a colour; expected rgb(r, g, b) or rgb(r g b), each 0 to 255 or 0% to 100%");
const QString hueUnits = QStringLiteral("the hue a number of degrees or with deg, grad, rad or turn");
const QString hslForm =
    QStringLiteral("is not a colour; expected hsl(h, s%, l%) or hsl(h s% l%), ") + hueUnits;
const QString hwbForm = QStringLiteral("is not a colour; expected hwb(h w% b%), ") + hueUnits;
const QString colorForm =
    QStringLiteral("is not a colour; expected color(space r g b), the space srgb, srgb-linear, display-p3, "
                   "display-p3-linear, "
                   "a98-rgb, prophoto-rgb, rec2020, xyz, xyz-d50 or xyz-d65, each a number or percentage");
const QString labForm = QStringLiteral(
    "is not a colour; expected lab(L a b), L from 0 to 100 or 0% to 100%, a and b numbers or percentages");
const QString oklchForm =
    QStringLiteral("is not a colour; expected oklch(L C h), L from 0 to 1 or 0% to 100%, C a number or "
                   "percentage, ") +
    hueUnits;
const QString mixForm = QStringLiteral(
    "is not a colour; expected color-mix(in space, colour p%, colour p%, ...), the space srgb, srgb-linear, "
    "display-p3, display-p3-linear, a98-rgb, prophoto-rgb, rec2020, xyz, xyz-d50, xyz-d65, lab, lch, oklab, "
    "oklch, hsl or hwb, "
    "a hue method shorter, longer, increasing or decreasing, each p from 0% to 100%");
const QString functions = QStringLiteral(
    "is not a colour; expected rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix() or "
    "alpha()");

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
        QTest::newRow("css: a final ) missing at the end is closed") << "rgb(1,2,3" << 0x010203 << "";
        QTest::newRow("css: every ) missing at the end is closed")
            << "color-mix(in srgb, rgb(255 0 0), blue" << 0x800080 << "";
        QTest::newRow("a ) missing before more text") << "rgb(1,2,3 red" << -1 << rgbForm;
        QTest::newRow("css: newlines and CRs are blanks") << "rgb(1\n2\r\n3\f)" << 0x010203 << "";
        QTest::newRow("css: a colour across a wrapped line") << "hsl(120deg\n100%\n50%)" << 0x00FF00 << "";
        QTest::newRow("css: tokens apart without a blank") << "hwb(267 3%79%)" << 0x1C0836 << "";
        QTest::newRow("css: a sign parts numbers") << "rgb(1-2+3)" << 0x010003 << "";
        QTest::newRow("css: comments") << "rgb(/* R */0, /* G */51, /* B */255)" << 0x0033FF << "";
        QTest::newRow("css: an escape in the name") << "r\\gb(00, 51, 102)" << 0x003366 << "";
        QTest::newRow("css: a hex escape in the name") << "\\72 gb(00, 51, 102)" << 0x003366 << "";
        QTest::newRow("css: calc() in rgb()") << "rgb(calc(255) 0 0)" << 0xFF0000 << "";
        QTest::newRow("css: calc() in the comma syntax")
            << "rgb(calc(100 + 55), 0, calc(10 * 2))" << 0x9B0014 << "";
        QTest::newRow("css: calc() of percentages") << "rgb(calc(50% + 50%) 0% 0%)" << 0xFF0000 << "";
        QTest::newRow("calc() mixes no numbers with percentages")
            << "rgb(calc(50% + 10) 0 0)" << -1 << rgbForm;
        QTest::newRow("calc() needs blanks around +") << "rgb(calc(1+2) 0 0)" << -1 << rgbForm;
        QTest::newRow("calc() divides by numbers only") << "rgb(calc(10 / 10%) 0 0)" << -1 << rgbForm;
        QTest::newRow("calc(): * before +, parentheses first")
            << "rgb(calc((1 + 2) * 3 + 4 / 2) 0 0)" << 0x0B0000 << "";
        QTest::newRow("calc() of NaN is 0") << "rgb(calc(NaN) 255 0)" << 0x00FF00 << "";
        QTest::newRow("calc() of infinity clamps")
            << "rgb(calc(infinity) 0 calc(-infinity))" << 0xFF0000 << "";
        QTest::newRow("calc() of 1 / 0 clamps") << "rgb(calc(1 / 0) 0 0)" << 0xFF0000 << "";
        QTest::newRow("calc() in a hue, in turns")
            << "hsl(calc(0.25turn + 30deg) 100% 50%)" << 0x00FF00 << "";
        QTest::newRow("unicode digits are no digits") << "rgb(\uFF11 0 0)" << -1 << rgbForm;

        // Numbers beyond a double clamp to the largest, as CSS's own reading clamps them.
        QTest::newRow("fuzz: 2^31 clamps to 255") << "rgb(2147483648 0 0)" << 0xFF0000 << "";
        QTest::newRow("fuzz: 1e10 clamps to 255") << "rgb(1e10 0 0)" << 0xFF0000 << "";
        QTest::newRow("fuzz: 1e308 each is white") << "rgb(1e308 1e308 1e308)" << 0xFFFFFF << "";
        QTest::newRow("-1e308 clamps to 0") << "rgb(-1e308 255 -2147483649)" << 0x00FF00 << "";
        QTest::newRow("1e308% clamps to 255") << "rgb(1e308% 0% -1e308%)" << 0xFF0000 << "";
        QTest::newRow("1e-400 is 0") << "rgb(1e-400 255 0)" << 0x00FF00 << "";
        QTest::newRow("fuzz: 1e400 clamps to 255") << "rgb(1e400 0 0)" << 0xFF0000 << "";
        QTest::newRow("-1e400 clamps to 0") << "rgb(-1e400, 255, 0)" << 0x00FF00 << "";
        QTest::newRow("1e400% clamps to 255") << "rgb(1e400% 0% 0%)" << 0xFF0000 << "";
        QTest::newRow("an alpha of 1e400 is opaque") << "rgb(0 0 0 / 1e400)" << 0x000000 << "";
        QTest::newRow("a mantissa of 400 digits")
            << "rgb(" + QString(400, QLatin1Char('9')) + " 0 0)" << 0xFF0000 << "";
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
        // CSS Color 4 clamps only a negative saturation; beyond 100% a colour leaves sRGB and is mapped.
        // The mapped results are the reference implementation's.
        QTest::newRow("a negative saturation is 0") << "hsl(120 -50% 50%)" << 0x808080 << "";
        QTest::newRow("issue: saturation 200%, mapped") << "hsl(30 200% 25%)" << 0xAC5300 << "";
        QTest::newRow("saturation 150%, mapped to white") << "hsl(120 150% 50%)" << 0xFFFFFF << "";
        QTest::newRow("lightness 100% is white") << "hsl(120 100% 100%)" << 0xFFFFFF << "";
        QTest::newRow("comma syntax needs percentages") << "hsl(120, 100, 50)" << -1 << hslForm;
        QTest::newRow("a hue in percent") << "hsl(10% 50% 50%)" << -1 << hslForm;
        QTest::newRow("hsl() with two") << "hsl(120 50%)" << -1 << hslForm;
        QTest::newRow("hsl() alpha") << "hsl(120 50% 50% / 0)" << -1 << notOpaque;
        QTest::newRow("hwb() whiteness and blackness above 1 together") << "hwb(0 60% 60%)" << 0x808080 << "";
        QTest::newRow("hwb() hue wraps") << "hwb(-1turn 0% 0%)" << 0xFF0000 << "";
        QTest::newRow("hwb() has no comma syntax") << "hwb(120, 0%, 0%)" << -1 << hwbForm;
        QTest::newRow("hwb() alpha") << "hwb(120 0% 0% / 50%)" << -1 << notOpaque;
        QTest::newRow("a lightness of 1e400% is white") << "hsl(0 100% 1e400%)" << 0xFFFFFF << "";
        QTest::newRow("a whiteness of 1e400% is white") << "hwb(0 1e400% 0%)" << 0xFFFFFF << "";

        // color() and the other spaces; the results are the reference implementation's.
        QTest::newRow("color(srgb)") << "color(srgb 1 0.5 0)" << 0xFF8000 << "";
        QTest::newRow("color(srgb) percentages") << "color(srgb 100% 50% 0%)" << 0xFF8000 << "";
        QTest::newRow("color(srgb) out of gamut, mapped") << "color(srgb 1.2 0 0)" << 0xFF6956 << "";
        QTest::newRow("color(srgb) with commas") << "color(srgb 1, 0, 0)" << -1 << colorForm;
        QTest::newRow("color(srgb) of 1e400 is lighter than white")
            << "color(srgb 1e400 0 0)" << 0xFFFFFF << "";
        QTest::newRow("css: the old color() with two components") << "color(srgb 1 0)" << -1 << colorForm;
        QTest::newRow("color() of no known space") << "color(cmyk 1 0 0)" << -1 << colorForm;
        QTest::newRow("color(display-p3), mapped") << "color(display-p3 1 0 0)" << 0xFF0B0C << "";
        QTest::newRow("color(DISPLAY-P3) in capitals") << "COLOR(DISPLAY-P3 1 0 0)" << 0xFF0B0C << "";
        QTest::newRow("color(xyz) is D65") << "color(xyz 0.9505 1 1.089)" << 0xFFFFFF << "";
        QTest::newRow("color(xyz-d50) white") << "color(xyz-d50 0.9643 1 0.8251)" << 0xFFFFFF << "";
        QTest::newRow("color(srgb-linear)") << "color(srgb-linear 0.2158605 0 1)" << 0x8000FF << "";
        QTest::newRow("color() none") << "color(rec2020 none 0 none)" << 0x000000 << "";
        QTest::newRow("color() an angle") << "color(srgb 1deg 0 0)" << -1 << colorForm;
        QTest::newRow("lab()") << "lab(50% 40 59.5)" << 0xBF5700 << "";
        QTest::newRow("lab() percentages: a and b at 125") << "lab(50 32% 47.6%)" << 0xBF5700 << "";
        QTest::newRow("lab() lightness below 0 is 0") << "lab(-10 0 0)" << 0x000000 << "";
        QTest::newRow("lab() with a hue") << "lab(50 40deg 0)" << -1 << labForm;
        QTest::newRow("lab() has no comma syntax") << "lab(50, 40, 59.5)" << -1 << labForm;
        QTest::newRow("lch()") << "lch(52.2% 72.2 50)" << 0xCD561A << "";
        QTest::newRow("oklch()") << "oklch(59.69% 0.156 49.77)" << 0xC65D07 << "";
        QTest::newRow("oklch() chroma in percent, 100% is 0.4")
            << "oklch(59.69% 39% 49.77)" << 0xC65D07 << "";
        QTest::newRow("oklch() hue in turns") << "oklch(0.5969 0.156 0.13825turn)" << 0xC65D07 << "";
        QTest::newRow("oklch() hue none") << "oklch(0.5 none none)" << 0x636363 << "";
        QTest::newRow("oklch() a hue in percent") << "oklch(0.5 0.1 10%)" << -1 << oklchForm;
        QTest::newRow("issue: a framework's red-500") << "oklch(63.7% 0.237 25.331)" << 0xFB2C36 << "";
        QTest::newRow("oklab()") << "oklab(0.6 0.1 0.1)" << 0xC3602E << "";
        QTest::newRow("oklab() alpha") << "oklab(0.6 0.1 0.1 / 0.5)" << -1 << notOpaque;
        QTest::newRow("device-cmyk()")
            << "device-cmyk(0 0 0 1)" << -1
            << "is a printer's colour, which has no one sRGB colour; expected a screen's colour";

        // Relative colours of CSS Color 5.
        QTest::newRow("css5: rgb(from) with calc()") << "rgb(from red r g calc(b + 20))" << 0xFF0014 << "";
        QTest::newRow("css5: the channels alone are the colour")
            << "hsl(from #C86432 h s l)" << 0xC86432 << "";
        QTest::newRow("css5: oklch(from) lighter") << "oklch(from #000 calc(l + 0.5) c h)" << 0x636363 << "";
        QTest::newRow("css5: color(from) swaps channels")
            << "color(from #C86432 srgb b g r)" << 0x3264C8 << "";
        QTest::newRow("css5: the alpha keyword") << "rgb(from #C86432 r g b / alpha)" << 0xC86432 << "";
        QTest::newRow("css5: a relative of a relative")
            << "rgb(from rgb(from blue b g r) g r b)" << 0x00FF00 << "";
        QTest::newRow("css5: from a transparent colour, its alpha")
            << "rgb(from transparent 255 0 0)" << -1 << notOpaque;
        QTest::newRow("css5: from a transparent colour, made opaque")
            << "rgb(from transparent 255 0 0 / 1)" << 0xFF0000 << "";
        QTest::newRow("a channel keyword of another space") << "rgb(from red h s l)" << -1 << rgbForm;
        QTest::newRow("channel keywords outside a relative colour") << "rgb(r g b)" << -1 << rgbForm;
        QTest::newRow("from needs a colour") << "rgb(from 1 2 3)" << -1 << rgbForm;

        // color-mix() of CSS Color 5; the results are the reference implementation's.
        QTest::newRow("css5: color-mix() in srgb") << "color-mix(in srgb, red, blue)" << 0x800080 << "";
        QTest::newRow("css5: color-mix() of one colour, in hsl")
            << "color-mix(in hsl, red 100%)" << 0xFF0000 << "";
        QTest::newRow("css5: one colour at 50% is half transparent")
            << "color-mix(in srgb, red 50%)" << -1 << notOpaque;
        QTest::newRow("css5: percentages that add to 100%")
            << "color-mix(in srgb, red 25%, blue)" << 0x4000BF << "";
        QTest::newRow("css5: a percentage before its colour")
            << "color-mix(in srgb, 25% red, blue 75%)" << 0x4000BF << "";
        QTest::newRow("a percentage of 150%") << "color-mix(in srgb, red 50%, blue 150%)" << -1 << mixForm;
        QTest::newRow("css5: percentages above 100% in all, scaled")
            << "color-mix(in srgb, red 60%, blue 60%)" << 0x800080 << "";
        QTest::newRow("css5: percentages below 100% in all leave it transparent")
            << "color-mix(in srgb, red 30%, blue 30%)" << -1 << notOpaque;
        QTest::newRow("css5: 0% each")
            << "color-mix(in srgb, red 0%, blue 0%)" << -1
            << "mixes 0% of each colour; expected percentages whose sum is above 0%";
        QTest::newRow("css5: a missing component takes the other's")
            << "color-mix(in srgb, rgb(none 0 0), rgb(255 0 255))" << 0xFF0080 << "";
        QTest::newRow("css5: in hsl, the shorter hue")
            << "color-mix(in hsl, hsl(350 100% 50%), hsl(50 100% 50%))" << 0xFF5500 << "";
        QTest::newRow("css5: in hsl, the longer hue")
            << "color-mix(in hsl longer hue, hsl(350 100% 50%), hsl(50 100% 50%))" << 0x00AAFF << "";
        QTest::newRow("css5: in hsl, increasing")
            << "color-mix(in hsl increasing hue, hsl(50 100% 50%), hsl(10 100% 50%))" << 0x0080FF << "";
        QTest::newRow("css5: in hsl, decreasing")
            << "color-mix(in hsl decreasing hue, hsl(10 100% 50%), hsl(50 100% 50%))" << 0x0080FF << "";
        QTest::newRow("css5: white's hue is powerless in a mix")
            << "color-mix(in hsl, white, hsl(240 100% 50%))" << 0x9F9FDF << "";
        QTest::newRow("css5: the space left out is oklab") << "color-mix(red, red)" << 0xFF0000 << "";
        QTest::newRow("css5: transparent mixed in premultiplied")
            << "color-mix(in srgb, transparent, red 100%)" << 0xFF0000 << "";
        QTest::newRow("css5: mixes of relatives of mixes")
            << "color-mix(in oklab, rgb(from color-mix(in srgb, red, blue) b g r), color-mix(in lch, #fff, "
               "#fff))"
            << 0xC38CC0 << "";
        QTest::newRow("a hue method in a space without hue")
            << "color-mix(in srgb longer hue, red, blue)" << -1 << mixForm;
        QTest::newRow("a percentage above 100%") << "color-mix(in srgb, red 120%, blue)" << -1 << mixForm;
        QTest::newRow("no space") << "color-mix(in, red, blue)" << -1 << mixForm;
        QTest::newRow("nested too deep") << QString(QStringLiteral("rgb(from ")).repeated(40) + "red" +
                                                QString(QStringLiteral(" r g b)")).repeated(40)
                                         << -1 << "nests functions more than 32 deep; expected at most 32";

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
        QTest::newRow("four channels") << "1,2,3,4" << -1 << notAColor;
        QTest::newRow("empty channel") << "1,,3" << -1 << notAColor;
        QTest::newRow("fraction") << "1.5,2,3" << -1 << notAColor;

        // Case and blanks.
        QTest::newRow("blanks around") << "  #C86432\t" << 0xC86432 << "";
        QTest::newRow("capitals and blanks inside") << " HSL( 120DEG  100%  50% ) " << 0x00FF00 << "";
        QTest::newRow("RGB() without blanks") << "RGB(200,100,50)" << 0xC86432 << "";
        QTest::newRow("rgb () with blanks") << "rgb ( 200 ,100, 50 )" << 0xC86432 << "";
        QTest::newRow("name in mixed case") << "RebeccaPurple" << 0x663399 << "";

        // Nothing else.
        QTest::newRow("empty") << "" << -1 << notAColor;
        QTest::newRow("only blanks") << "   " << -1 << notAColor;
        QTest::newRow("# alone") << "#" << -1 << notAColor;
        QTest::newRow("two digits") << "#12" << -1 << notAColor;
        QTest::newRow("five digits") << "#12345" << -1 << notAColor;
        QTest::newRow("seven digits") << "#1234567" << -1 << notAColor;
        QTest::newRow("too many digits") << "#123456789ABCDEF0123" << -1 << notAColor;
        QTest::newRow("not hex") << "#GGHHII" << -1 << notAColor;
        QTest::newRow("blank inside the digits") << "#C8 6432" << -1 << notAColor;
        QTest::newRow("three bare digits are no form") << "C86" << -1 << notAColor;
        QTest::newRow("unknown name") << "notacolour" << -1 << notAColor;
        QTest::newRow("unknown function") << "cmyk(0 0 0 0)" << -1 << functions;
        QTest::newRow("two colours") << "#C86432 #000000" << -1 << notAColor;
        QTest::newRow("two lines") << "red\nblue" << -1 << notAColor;
        QTest::newRow("a literal of no known notation") << "0x3264C8" << -1 << notAColor;
    }
    void forms()
    {
        QFETCH(QString, text);
        QFETCH(int, rgb);
        QFETCH(QString, why);
        const color::ColorReading reading = color::ReadColor(text);
        QCOMPARE(asHex(reading), rgb);
        QCOMPARE(reading.problem, why);
    }

    // A hue beyond a double in degrees is the largest double's, whose remainder of 360 is a hue like any.
    void hugeHueIsTheLargestNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("degrees");
        QTest::newRow("fuzz: 1e308turn") << "hsl(1e308turn 100% 50%)" << std::numeric_limits<double>::max();
        QTest::newRow("1e400deg") << "hsl(1e400deg 100% 50%)" << std::numeric_limits<double>::max();
        QTest::newRow("1e400") << "hsl(1e400 100% 50%)" << std::numeric_limits<double>::max();
        QTest::newRow("-1e308rad") << "hsl(-1e308rad 100% 50%)" << -std::numeric_limits<double>::max();
    }
    void hugeHueIsTheLargestNumbers()
    {
        QFETCH(QString, text);
        QFETCH(double, degrees);
        const double hue = std::fmod(degrees, 360.0) + (degrees < 0 ? 360 : 0);
        const QColor expected = QColor::fromHslF(float(hue / 360), 1, 0.5f).toRgb();
        const color::ColorReading reading = color::ReadColor(text);
        QVERIFY2(reading.color, qPrintable(reading.problem));
        QVERIFY2(std::abs(reading.color->red() - expected.red()) <= 1 &&
                     std::abs(reading.color->green() - expected.green()) <= 1 &&
                     std::abs(reading.color->blue() - expected.blue()) <= 1,
                 qPrintable(expected.name()));
    }

    // A colour outside sRGB says how far the mapping moved it; one inside, that nothing was moved.
    void mappedIsReported_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("least"); // the deltaEOK, at least; 0: not mapped
        QTest::addColumn<double>("most");
        QTest::newRow("display-p3 red") << "color(display-p3 1 0 0)" << 0.04 << 0.06;
        QTest::newRow("hsl() beyond 100%") << "hsl(30 200% 25%)" << 0.05 << 0.09;
        QTest::newRow("an oklch() inside sRGB") << "oklch(63.7% 0.237 25.331)" << 0.0 << 0.0;
        QTest::newRow("display-p3 white is sRGB's") << "color(display-p3 1 1 1)" << 0.0 << 0.0;
        QTest::newRow("rgb() beyond 255 clamps, as CSS clamps it") << "rgb(300 0 0)" << 0.0 << 0.0;
        QTest::newRow("a hex colour") << "#C86432" << 0.0 << 0.0;
        QTest::newRow("outside by less than the rounding") << "lab(50% 40 59.5)" << 0.0 << 0.0;
    }
    void mappedIsReported()
    {
        QFETCH(QString, text);
        QFETCH(double, least);
        QFETCH(double, most);
        const color::ColorReading reading = color::ReadColor(text);
        QVERIFY(reading.color);
        QCOMPARE(reading.mappedBy.has_value(), least > 0);
        if (reading.mappedBy)
            QVERIFY2(*reading.mappedBy >= least && *reading.mappedBy <= most,
                     qPrintable(QString::number(*reading.mappedBy)));
    }

    // oklch() in its plain form is read before the tokens; it, and every text near it, reads as the tokens
    // read it.
    void plainOklchAsTheTokens_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : {"oklch(0.5 0.2 30)",
                                 "oklch(62.55% 0.1858 316.85deg)",
                                 "OKLCH(50% 0.1 20DEG)",
                                 "okLch(.5 .2 .3)",
                                 "  oklch( 0.5\t0.2  30 )  ",
                                 "oklch(0 0 0)",
                                 "oklch(1 0.4 359.99)",
                                 "oklch(100% 0 360)",
                                 "oklch(150% 0.2 30)",
                                 "oklch(2 0.2 30)",
                                 "oklch(0.5 0.2 720.5)",
                                 "oklch(0.5 0.2 1234567.125deg)",
                                 "oklch(0.5 99999999999999 30)",
                                 "oklch(0.5 0.123456789012345 30)",
                                 "oklch(0.5 0.1234567890123456 30)",
                                 "oklch(0.000000000000001 0.2 30)",
                                 "oklch(0.5 0.2 30",
                                 "oklch(0.5 0.2 30))",
                                 "oklch(0.5 0.2 30) x",
                                 "oklch(0.5 0.2)",
                                 "oklch(0.5 0.2 30 40)",
                                 "oklch(0.5 0.2 30 / 0.5)",
                                 "oklch(0.5 0.2 30 / 1)",
                                 "oklch(0.5 20% 30)",
                                 "oklch(0.5 0.2 30%)",
                                 "oklch(50%% 0.2 30)",
                                 "oklch(0.5% 0.2 30)",
                                 "oklch(0.5 0.2 30rad)",
                                 "oklch(0.5 0.2 0.5turn)",
                                 "oklch(0.5 0.2 30de)",
                                 "oklch(0.5 0.2 30degs)",
                                 "oklch(0.5 0.2 30deg\\)",
                                 "oklch(1e-1 0.2 30)",
                                 "oklch(1E2% 0.2 30)",
                                 "oklch(0.5 0.2 3e1deg)",
                                 "oklch(+0.5 0.2 30)",
                                 "oklch(-0.5 0.2 30)",
                                 "oklch(0.5 -0.2 30)",
                                 "oklch(0.5 0.2 -30)",
                                 "oklch(0.5. 0.2 30)",
                                 "oklch(5. 0.2 30)",
                                 "oklch(0.5 0..2 30)",
                                 "oklch(0.5 0.2.3 30)",
                                 "oklch(0.5 0.2 30 )",
                                 "oklch(0.5 0.2 30deg )",
                                 "oklch(0.5 0.2 30 deg)",
                                 "oklch(0.5,0.2,30)",
                                 "oklch(0.5 , 0.2 , 30)",
                                 "oklch(0.5%0.2 30)",
                                 "oklch(none 0.2 30)",
                                 "oklch(0.5 0.2 none)",
                                 "oklch(calc(0.5) 0.2 30)",
                                 "oklch(from red l c h)",
                                 "oklchx(0.5 0.2 30)",
                                 "oklch\\(0.5 0.2 30)",
                                 "oklab(0.5 0.2 30)",
                                 "oklch(0.5 0.2 30)\n"}) {
            QTest::newRow(QByteArray(text).replace('\n', "\\n").constData()) << QString::fromLatin1(text);
        }
    }
    void plainOklchAsTheTokens()
    {
        QFETCH(QString, text);
        readsAsThroughTheTokens(text);
    }

    // A broad sample of the forms scripts write, with the number of decimals and the units varied.
    void plainOklchSampleAsTheTokens()
    {
        QRandomGenerator random(17);
        for (int i = 0; i < 100000; ++i) {
            const int decimals = int(random.bounded(7));
            const QString l = random.bounded(2) ? QString::number(random.bounded(110.0), 'f', decimals) + '%'
                                                : QString::number(random.bounded(1.1), 'f', decimals);
            const QString c = QString::number(random.bounded(0.5), 'f', int(random.bounded(1, 8)));
            const QString h = QString::number(random.bounded(830.0) - 30, 'f', int(random.bounded(5))) +
                              (random.bounded(2) ? QLatin1String("deg") : QLatin1String(""));
            readsAsThroughTheTokens(QStringLiteral("oklch(%1 %2 %3)").arg(l, c, h));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Texts of a megabyte each, built to make a parser work hard: each is read or refused, without a crash,
    // and the sanitizers watch the memory.
    void megabyteTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        constexpr int Size = 1 << 20;
        const auto repeated = [](const char *piece, int count) {
            return QString::fromLatin1(piece).repeated(count);
        };
        QTest::newRow("fuzz: calc() nested a million deep")
            << repeated("calc(", Size / 5) + QLatin1String("1") << false;
        QTest::newRow("fuzz: parentheses nested deep")
            << QLatin1String("rgb(calc(") + repeated("(", Size) << false;
        QTest::newRow("fuzz: color-mix() nested deep")
            << repeated("color-mix(in srgb, red, ", Size / 24) + QLatin1String("blue") << false;
        QTest::newRow("fuzz: a calc() a megabyte long")
            << QLatin1String("rgb(calc(0") + repeated(" + 0", Size / 4) + QLatin1String(") 0 0)") << true;
        QTest::newRow("fuzz: a product a megabyte long")
            << QLatin1String("rgb(calc(1") + repeated(" * 1", Size / 4) + QLatin1String(") 0 0)") << true;
        QTest::newRow("fuzz: a number a megabyte long")
            << QLatin1String("rgb(") + repeated("9", Size) + QLatin1String(" 0 0)") << true;
        QTest::newRow("fuzz: zeros a megabyte long, then 1")
            << QLatin1String("rgb(0.") + repeated("0", Size) + QLatin1String("1 0 0)") << true;
        QTest::newRow("fuzz: an exponent a megabyte long")
            << QLatin1String("rgb(1e") + repeated("9", Size) + QLatin1String(" 0 0)") << true;
        QTest::newRow("fuzz: a megabyte of blanks and comments")
            << QLatin1String("rgb(") + repeated(" /**/\n", Size / 6) + QLatin1String("1 2 3)") << true;
        QTest::newRow("fuzz: an unclosed comment")
            << QLatin1String("rgb(1 2 3 /*") + repeated("x", Size) << true;
        QTest::newRow("fuzz: a name of escapes")
            << QLatin1String("rgb(") + repeated("\\41", Size / 3) << false;
        QTest::newRow("fuzz: a megabyte of components")
            << QLatin1String("rgb(") + repeated("1 ", Size / 2) << false;
        QTest::newRow("fuzz: NaN and infinity words")
            << QStringLiteral("oklch(calc(NaN * infinity) calc(-infinity / infinity) calc(e * pi))") << true;
        QTest::newRow("fuzz: unicode digits")
            << QString::fromUtf8("rgb(\u0661\u0662 \u0663 \u00B2)") << false;
        QTest::newRow("fuzz: full-width digits")
            << QString::fromUtf8("rgb(\uFF11\uFF12 \uFF13 \uFF14)") << false;
        QTest::newRow("fuzz: infinities meeting in a megabyte calc()")
            << QLatin1String("hsl(calc(infinity") + repeated(" - infinity", Size / 11) +
                   QLatin1String(") 100% 50%)")
            << true;
        QTest::newRow("fuzz: relative colours nested deep")
            << repeated("rgb(from ", Size / 9) + QLatin1String("red") << false;
        QTest::newRow("fuzz: one-colour color-mix() nested deep")
            << repeated("color-mix(in hsl, ", Size / 18) + QLatin1String("red") << false;
        QTest::newRow("fuzz: math functions nested deep")
            << repeated("sin(", Size / 4) + QLatin1String("1") << false;
        QTest::newRow("fuzz: a min() of a megabyte of arguments")
            << QLatin1String("rgb(min(255") + repeated(", 255", Size / 5) + QLatin1String(") 0 0)") << true;
        QTest::newRow("fuzz: a color-mix() of a megabyte of colours")
            << QLatin1String("color-mix(in oklch") + repeated(", red", Size / 5) + QLatin1String(")") << true;
        QTest::newRow("fuzz: math functions of infinities and NaN")
            << QStringLiteral("oklch(clamp(-infinity, calc(infinity / 0), infinity) hypot(infinity, 1) "
                              "atan2(sqrt(-1), pow(10, 400)))")
            << true;
        // CSS takes a NaN at the top of a calculation as 0: an alpha of 0 is transparent.
        QTest::newRow("fuzz: an alpha of NaN") << QStringLiteral("rgb(1 2 3 / sqrt(-1))") << false;
        QTest::newRow("fuzz: a lone surrogate in a name")
            << QLatin1String("rgb(") + QChar(0xD800) + "1 2 3)" << false;
    }
    void megabyteTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        const color::ColorReading reading = color::ReadColor(text);
        QCOMPARE(reading.color.has_value(), read);
        QCOMPARE(reading.problem.isEmpty(), read);
    }

    // The names and #-forms read as the toolkit's own parser reads them.
    void namesAsTheToolkitReadsThem()
    {
        QStringList toolkitNames = QColor::colorNames();
        QVERIFY(toolkitNames.removeAll(QStringLiteral("transparent")) == 1);
        QStringList cssNames = toolkitNames;
        cssNames.append(QStringLiteral("rebeccapurple"));
        cssNames.sort();
        QCOMPARE(color::ColorNames(), cssNames);
        QCOMPARE(color::ColorNames().size(), 148);
        for (const QString &name : toolkitNames) {
            const QColor expected = QColor::fromString(name);
            QCOMPARE(asHex(color::ReadColor(name)), int(expected.rgb() & 0xFFFFFF));
            QCOMPARE(asHex(color::ReadColor(name.toUpper())), int(expected.rgb() & 0xFFFFFF));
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
        QCOMPARE(asHex(color::ReadColor(text)), int(expected.rgb() & 0xFFFFFF));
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
        QCOMPARE(asHex(color::ReadColor(QLatin1Char('#') + rgb + QLatin1String("FF"))),
                 int(expected.rgb() & 0xFFFFFF));
        QCOMPARE(asHex(color::ReadColor(QLatin1Char('#') + rgb + QLatin1String("fe"))), -1);
    }

    // The toolkit knows no hsl() text but the same model: its colour agrees to within its own rounding.
    void hslAsTheToolkitsModel()
    {
        for (int h = 0; h < 360; h += 7) {
            for (int s : {0, 13, 50, 87, 100}) {
                for (int l : {0, 10, 25, 49, 50, 75, 100}) {
                    const QString text = QStringLiteral("hsl(%1 %2% %3%)").arg(h).arg(s).arg(l);
                    const std::optional<TColor> ours = color::ReadColor(text).color;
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
        QCOMPARE(color::FormatRgbFunction(hex(rgb)), rgbText);
        QCOMPARE(color::FormatHslFunction(hex(rgb)), hslText);
        QCOMPARE(asHex(color::ReadColor(rgbText)), rgb);
        QCOMPARE(asHex(color::ReadColor(hslText)), rgb);
    }

    void everyTwelveBitChannelAsTheToolkit()
    {
        for (int v = 0; v < 4096; ++v) {
            const QString three = QStringLiteral("%1").arg(v, 3, 16, QLatin1Char('0'));
            const QString text = QLatin1Char('#') + three + three + three;
            QCOMPARE(asHex(color::ReadColor(text)), int(QColor::fromString(text).rgb() & 0xFFFFFF));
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
        const color::ColorReading reading = color::ReadLiteral(TLanguage(language), text);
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
        QCOMPARE(color::ReadLiteral(TLanguage(language), u"tomato").problem, why);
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
        for (const color::Notation &n : color::Notations) {
            const QString literal = color::FormatColor(n.language, hex(rgb));
            QCOMPARE(asHex(color::ReadLiteral(n.language, literal)), rgb);
            QCOMPARE(asHex(color::ReadColor(literal, n.language)), rgb);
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
        const color::ColorReading reading = color::ReadShownColor(text, TLanguage(shown));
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
        const std::optional<TLanguage> parsed = color::ParseLanguage(name);
        QCOMPARE(parsed ? int(*parsed) : -1, language);
        if (parsed)
            QCOMPARE(color::ParseLanguage(color::LanguageName(*parsed)), parsed);
    }
};

QTEST_APPLESS_MAIN(tst_ColorParser)
#include "tst_colorparser.moc"
