// The web platform's own conformance cases for CSS colour values (tests/data/wpt-css-color.tsv), read by
// ReadColor: valid ones read, invalid ones refused with a reason, computed ones giving the computed colour
// within half an 8-bit step once both are mapped into sRGB.
#include "color/colorparser.h"
#include "color/colorspace.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

using color::ColorSpace;

namespace {

const QString notOpaque = QStringLiteral("is not opaque; expected a colour without transparency");

// Cases the web platform has and Huemill has not: the colour of the text around, system colours, the
// scheme's light or dark, lengths that need a font or a container, custom properties and an element's place
// among its siblings. Huemill must refuse them, and say why.
bool notApplicable(const QString &text)
{
    static const QRegularExpression words(
        QStringLiteral("currentcolor|light-dark\\(|contrast-color\\(|\\d(em|px|cqw)\\b|\\bvar\\(|"
                       "\\bsibling-(index|count)\\(|\\b(canvas|canvastext|activetext|linktext|visitedtext|"
                       "buttonface|buttontext|buttonborder|field|fieldtext|graytext|highlight|highlighttext|"
                       "mark|marktext|selecteditem|selecteditemtext|accentcolor|accentcolortext)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return words.match(text).hasMatch();
}

// Cases Huemill answers otherwise than the file, each with why: written for an older text of CSS Color
// (stale), resting on digits the file rounds away (rounding), or on a browser's own epsilon (threshold).
struct Apart
{
    QRegularExpression pattern;
    bool read; // what Huemill makes of it
    const char *why;
    // The rows of some forms and kinds alone, as the table names them ("form kind"), where the same text
    // elsewhere is answered as its file says.
    QRegularExpression rows{};
};
const char *const OlderNamesRelative =
    "stale: written when rgba() and hsla() had no relative form; CSS Color 5 now gives them the one of rgb() "
    "and hsl(), as color-valid-relative-color.html reads them";

const std::vector<Apart> &apartCases()
{
    static const std::vector<Apart> cases = {
        {QRegularExpression(QStringLiteral("specified hue")), false,
         "stale: CSS Color 4 dropped the specified hue method; shorter, longer, increasing and decreasing "
         "remain"},
        {QRegularExpression(QStringLiteral("^color\\(xyz(-d50|-d65)? 0% 0 0\\)$")), true,
         "stale: CSS Color 4 now takes percentages in color()'s xyz spaces, 100% being 1"},
        {QRegularExpression(QStringLiteral("^(hsl|hwb)\\(from rebeccapurple h (10% 10|10 10%)\\)$")), true,
         "stale: CSS Color 4 lets hsl() and hwb() take numbers and percentages side by side, as "
         "color-valid-hsl.html reads hsl(120 30% 50); the relative form takes them the same way"},
        {QRegularExpression(QStringLiteral("^color-mix\\(in (hsl|hwb), (lab\\(0 104.3|lch\\(0 116) ")), true,
         "stale: written when a lightness of 0 made lab()'s a and b powerless, which CSS Color 4 dropped; "
         "relative-color-out-of-gamut.html keeps the same colour's a and b"},
        {QRegularExpression(QStringLiteral("^(rgba|hsla)\\(from rebeccapurple ")), true, OlderNamesRelative,
         QRegularExpression(QStringLiteral("^invalid relative invalid$"))},
        // The same, of a transparent colour, which Huemill refuses for that.
        {QRegularExpression(QStringLiteral("^(rgba|hsla)\\(from rgb\\(10%, 20%, 30%, 40%\\) ")), false,
         OlderNamesRelative, QRegularExpression(QStringLiteral("^invalid relative invalid$"))},
        {QRegularExpression(QStringLiteral("^color\\([a-z0-9-]+( [^ /]+){0,2}( / [^ ]+)?\\)$")), false,
         "stale: written when color() took fewer than three components, the rest 0; CSS Color 4 now asks "
         "for all three, as color-invalid-color-function.html has it",
         QRegularExpression(QStringLiteral("^(color\\(\\)|computed) computed$"))},
        {QRegularExpression(QStringLiteral("^color\\([a-z0-9-]+ 50% -(160 160|200 200)\\)$")), true,
         "stale: written when color() clamped each component into 0 to 1; CSS Color 4 keeps them and maps "
         "the colour into the gamut, as color-computed-color-function.html has it",
         QRegularExpression(QStringLiteral("^computed computed$"))},
        {QRegularExpression(
             QStringLiteral("^color-mix\\((in [a-z0-9-]+( [a-z]+ hue)?, )?([^,]+ 0%, *)*[^,]+ 0%\\)$")),
         false,
         "refused: as the file wants it, a mix of no colour being fully transparent; Huemill names the "
         "cause, "
         "that it mixes 0% of each colour"},
        {QRegularExpression(QStringLiteral("^hsl\\(0 0% 49.999999%\\)$")), true,
         "rounding: the grey is 127.4999974 of 255, which rounds to 127; the file's 128 is what "
         "single-precision "
         "storage makes of it"},
        {QRegularExpression(QStringLiteral("from oklab\\(1 0.365 -0.16\\)")), true,
         "rounding: an oklab() lightness of 1 is white by CSS's mapping, as Huemill reads it; the file's "
         "five "
         "decimals of sRGB put it a hair below lightness 1, where the mapping keeps some colour"},
        {QRegularExpression(QStringLiteral("^color-mix\\((in oklab, )?white 10%, blue\\)$")), true,
         "rounding: the file writes the mix to three decimals, oklab(0.507 -0.029 -0.28), which is #0642FF; "
         "the mix itself, oklab(0.50681 -0.02925 -0.28035), is #0541FF, as the file's oklch() of it says"},
        {QRegularExpression(QStringLiteral("^(hsla?\\(from rgb\\(20%, 40%, 60%, 80%\\) h alpha l / s\\)|"
                                           "hwb\\(from rgb\\(20%, 40%, 60%, 80%\\) h alpha w / b\\))$")),
         true,
         "rounding: color-valid-relative-color.html writes the red as 0.4 and 0.01, where "
         "color-computed-relative-color.html has the same colours' 0.3968 and 0.008, as Huemill reads them",
         QRegularExpression(QStringLiteral("^relative valid$"))},
        {QRegularExpression(QStringLiteral(
             "((hwb\\(180 49.999% 50%\\)|lch\\(20 0.0015 180\\)|oklch\\(0.2 0.000004 180\\))"
             "( h calc\\(s \\* 1000\\) l\\)|, hsl\\(11 33 44\\)\\))|"
             "^color-mix\\(in hwb, (hsl\\(180 0.001% 50%\\)|hsl\\(from hwb\\(180 (99.999% none|none "
             "99.999%)\\) "
             "h s l\\)|lch\\(20 0.0015 180\\)|oklch\\(0.8 0.000004 180\\)), hwb\\(11 33 44\\)\\))$")),
         true,
         "threshold: a grey within a browser's own epsilon of saturation 0, or of whiteness and blackness "
         "filling 100%; the file has its hue become powerless on conversion to hsl or hwb, CSS's text sets "
         "no such threshold and Huemill keeps the saturation and the hue"},
        {QRegularExpression(QStringLiteral(
             "^(lch\\(from (hsl\\(180 0.0011?% 50%\\)|hwb\\(180 (99.999% 0%|49.999% 50%)\\)|"
             "oklch\\(0.2 0.0000041? 180\\))|oklch\\(from (hsl\\(180 0.0011?% 50%\\)|hwb\\(180 99.999% 0%\\)|"
             "lch\\(20 0.0015 180\\))) l calc\\(c \\* 1000\\) h\\)$|"
             "^color-mix\\(in oklch, lch\\(20 0.0015 180\\), oklch\\(0.11 0.33 0.44\\)\\)$")),
         true,
         "threshold: a near grey whose chroma in lch() or oklch() is below a browser's own epsilon; the file "
         "has that chroma become 0 on conversion, where CSS Color 4 makes only the hue powerless and keeps "
         "the chroma, as Huemill does, which calc(c * 1000) or a mix then shows"},
    };
    return cases;
}

std::optional<ColorSpace> spaceNamed(const QString &name)
{
    static const std::pair<const char *, ColorSpace> names[] = {
        {"srgb", ColorSpace::Srgb},
        {"srgb-linear", ColorSpace::SrgbLinear},
        {"display-p3", ColorSpace::DisplayP3},
        {"display-p3-linear", ColorSpace::DisplayP3Linear},
        {"a98-rgb", ColorSpace::A98Rgb},
        {"prophoto-rgb", ColorSpace::ProphotoRgb},
        {"rec2020", ColorSpace::Rec2020},
        {"xyz", ColorSpace::XyzD65},
        {"xyz-d65", ColorSpace::XyzD65},
        {"xyz-d50", ColorSpace::XyzD50},
        {"lab", ColorSpace::Lab},
        {"lch", ColorSpace::Lch},
        {"oklab", ColorSpace::Oklab},
        {"oklch", ColorSpace::Oklch},
        {"hsl", ColorSpace::Hsl},
        {"hwb", ColorSpace::Hwb}};
    for (const auto &[n, space] : names) {
        if (name == QLatin1String(n))
            return space;
    }
    return std::nullopt;
}

// What a case's expected text asks of the reading.
struct Expected
{
    enum Kind
    {
        Refused,
        Read,
        Transparent,
        Color
    } kind = Read;
    // For a colour: each sRGB channel from 0 to 255, unrounded, after CSS's mapping.
    std::array<double, 3> rgb{};
};

// A computed or serialized value as the cases write it: "rgb(89, 166, 89)", "rgba(0, 0, 0, 0.5)",
// "color(srgb 0.4 0.2 0.6 / 0.8)", "hsl(none 0% 80%)", "lab(100 0 10 / 0.5)". A value left as calc() is only
// known to be a colour.
Expected parseExpected(const QString &text)
{
    if (text == QLatin1String("invalid"))
        return {Expected::Refused, {}};
    if (text == QLatin1String("read"))
        return {Expected::Read, {}};
    if (text == QLatin1String("transparent"))
        return {Expected::Transparent, {}};
    static const QRegularExpression function(QStringLiteral("^([a-z]+)\\((.*)\\)$"));
    const auto match = function.match(text);
    if (!match.hasMatch())
        qFatal("an expected value of an unknown form: %s", qPrintable(text));
    const QString name = match.captured(1);
    QString args = match.captured(2);
    QString alpha;
    QStringList parts;
    if (name.startsWith(QLatin1String("rgb"))) {
        parts = args.split(QStringLiteral(", "));
        if (parts.size() == 4)
            alpha = parts.takeLast();
    } else {
        const auto slash = args.lastIndexOf(QStringLiteral(" / "));
        if (slash >= 0 && !args.mid(slash).contains(QLatin1Char(')'))) {
            alpha = args.mid(slash + 3);
            args.truncate(slash);
        }
        parts = args.split(QLatin1Char(' '));
    }
    // NaN in a top-level calculation is censored to 0.
    if (alpha == QLatin1String("none") || alpha == QLatin1String("calc(NaN)") ||
        (!alpha.isEmpty() && alpha.toDouble() < 1))
        return {Expected::Transparent, {}};
    if (args.contains(QLatin1String("calc(")))
        return {Expected::Read, {}};
    std::optional<ColorSpace> space =
        name.startsWith(QLatin1String("rgb")) ? std::optional(ColorSpace::Srgb) : spaceNamed(name);
    if (name == QLatin1String("color"))
        space = spaceNamed(parts.takeFirst());
    if (!space || parts.size() != 3)
        qFatal("an expected value of an unknown form: %s", qPrintable(text));
    color::Coords coords{};
    for (int i = 0; i < 3; ++i) {
        QString part = parts[i];
        const bool percent = part.endsWith(QLatin1Char('%'));
        if (percent)
            part.chop(1);
        bool ok = true;
        coords[i] = part == QLatin1String("none") ? 0 : part.toDouble(&ok);
        if (!ok)
            qFatal("an expected value of an unknown form: %s", qPrintable(text));
        // color-computed.html writes oklab()'s and oklch()'s lightness as a percentage, 100% being 1.
        if (percent && i == 0 && (space == ColorSpace::Oklab || space == ColorSpace::Oklch))
            coords[i] /= 100;
    }
    Expected expected{Expected::Color, {}};
    // The sRGB forms' numbers are taken as they are; any other space goes through the conversion and the
    // mapping, which the cross-check against the reference library holds to account.
    if (name.startsWith(QLatin1String("rgb"))) {
        expected.rgb = {coords[0], coords[1], coords[2]};
    } else if (space == ColorSpace::Srgb &&
               std::all_of(coords.begin(), coords.end(), [](double v) { return v >= 0 && v <= 1; })) {
        expected.rgb = {coords[0] * 255, coords[1] * 255, coords[2] * 255};
    } else {
        const auto mapped = color::MapIntoSrgb(*space, coords);
        expected.rgb = {mapped[0] * 255, mapped[1] * 255, mapped[2] * 255};
    }
    return expected;
}

QString unescaped(QString text)
{
    return text.replace(QLatin1String("\\n"), QLatin1String("\n"));
}

} // namespace

class tst_WptColors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cases_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QFile file(QStringLiteral(HUEMILL_WPT_CASES));
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
        bool header = true;
        int rows = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).chopped(1);
            if (line.startsWith(QLatin1Char('#')))
                continue;
            if (header) {
                header = false;
                continue;
            }
            const QStringList columns = line.split(QLatin1Char('\t'));
            QCOMPARE(columns.size(), 4);
            const QString name = QStringLiteral("%1 %2: %3").arg(columns[0], columns[1], columns[2]);
            QTest::newRow(qPrintable(name))
                << columns[0] << columns[1] << unescaped(columns[2]) << columns[3];
            ++rows;
        }
        // A file cut short by a bad merge must not pass as a short list.
        QVERIFY2(rows > 5000, qPrintable(QString::number(rows)));
        m_rows = rows;
    }
    void cases()
    {
        QFETCH(QString, form);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        ++m_ran;
        const color::ColorReading reading = color::ReadColor(text);
        const QString outcome = reading.color ? QStringLiteral("read") : reading.problem;

        const QString row = form + QLatin1Char(' ') + kind;
        for (const Apart &apart : apartCases()) {
            if (!apart.rows.match(row).hasMatch())
                continue;
            if (apart.pattern.match(text).hasMatch()) {
                QVERIFY2(bool(reading.color) == apart.read, qPrintable(outcome));
                QVERIFY(reading.color || reading.problem.contains(QLatin1String("expected")));
                ++m_apart[apart.why];
                return;
            }
        }
        if (notApplicable(text)) {
            ++m_notApplicable;
            QVERIFY2(!reading.color, "read a colour that depends on what Huemill has not");
            QVERIFY2(reading.problem.contains(QLatin1String("expected")), qPrintable(reading.problem));
            return;
        }
        // Huemill's own reading of nine hex digits, the toolkit's #RRRGGGBBB.
        if (text == QLatin1String("#123456789")) {
            QVERIFY(reading.color);
            ++m_notApplicable;
            return;
        }

        const Expected want = parseExpected(expected);
        switch (want.kind) {
        case Expected::Refused:
            QVERIFY2(!reading.color, "an invalid text read as a colour");
            // The refusal says what is wrong and what is read instead.
            QVERIFY2(reading.problem.contains(QLatin1String("; expected ")), qPrintable(reading.problem));
            break;
        case Expected::Transparent:
            QCOMPARE(outcome, notOpaque);
            ++m_transparent;
            break;
        case Expected::Read:
            QVERIFY2(reading.color, qPrintable(outcome));
            break;
        case Expected::Color: {
            QVERIFY2(reading.color, qPrintable(outcome));
            const int ours[3] = {reading.color->red(), reading.color->green(), reading.color->blue()};
            for (int c = 0; c < 3; ++c) {
                // The cases' decimals are rounded to a few places: a hair beyond half a step is theirs.
                QVERIFY2(std::abs(ours[c] - want.rgb[c]) <= 0.5 + 0.01,
                         qPrintable(QStringLiteral("%1 (%2): channel %3 is %4, expected %5")
                                        .arg(text, kind)
                                        .arg(c)
                                        .arg(ours[c])
                                        .arg(want.rgb[c])));
            }
            break;
        }
        }
        ++m_passed;
    }
    void cleanupTestCase()
    {
        std::printf("web-platform-tests cases: %d as the file says, %d of them refused as not opaque; %d not "
                    "applicable\n",
                    m_passed, m_transparent, m_notApplicable);
        std::map<std::string, int> byCategory;
        for (const auto &[why, count] : m_apart)
            byCategory[why.substr(0, why.find(':'))] += count;
        for (const auto &[category, count] : byCategory)
            std::printf("%d %s\n", count, category.c_str());
        for (const auto &[why, count] : m_apart)
            std::printf("  %d %s\n", count, why.c_str());
        // Over the whole table, an entry that no case comes to any more is one to drop.
        if (m_ran == m_rows) {
            for (const Apart &apart : apartCases())
                QVERIFY2(m_apart.count(apart.why) > 0, apart.pattern.pattern().toUtf8().constData());
        }
    }

private:
    int m_rows = 0;
    int m_ran = 0;
    int m_passed = 0;
    int m_transparent = 0;
    int m_notApplicable = 0;
    std::map<std::string, int> m_apart;
};

QTEST_APPLESS_MAIN(tst_WptColors)
#include "tst_wptcolors.moc"
